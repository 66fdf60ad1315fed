/*
 * Runs the registered animations from one frame listener. Entries are weak, and those that leave
 * are only blanked, so that indices hold while a walk is under way. The next walk sweeps out
 * blanked and expired entries before it renders the rest.
 */
#include "engine/iso/render/SpriteSheetRenderManager.h"

#include "platform/time/Loop.h"

#include <algorithm>

namespace tavrenn {

SpriteSheetRenderManager::Entry* SpriteSheetRenderManager::find(const IRender* animation) {
    const auto place = std::ranges::find_if(_entries, [animation](const Entry& entry) {
        // An expired entry must not match, because a new animation may have been given the address
        // of a dead one.
        return entry.address == animation && !entry.animation.expired();
    });
    return place == _entries.end() ? nullptr : &*place;
}

void SpriteSheetRenderManager::addIRender(const Ref<IRender>& animation) {
    if (find(animation.get()) == nullptr) {
        _entries.push_back({animation.get(), animation});
    }
}

void SpriteSheetRenderManager::deleIRender(const IRender* animation) {
    if (Entry* entry = find(animation)) {
        *entry = {};
    }
}

void SpriteSheetRenderManager::start() {
    addFrameListener(this, &SpriteSheetRenderManager::walk);
}

void SpriteSheetRenderManager::stop() {
    removeFrameListener(this, &SpriteSheetRenderManager::walk);
}

void SpriteSheetRenderManager::dispose() {
    std::ranges::fill(_entries, Entry());
}

void SpriteSheetRenderManager::walk() {
    std::erase_if(_entries, [](const Entry& entry) { return entry.animation.expired(); });
    // The count is fixed before the loop: with 5 entries, one that joins meanwhile gets index 5
    // and is not reached.
    for (std::size_t index = 0, count = _entries.size(); index < count; ++index) {
        if (const Ref<IRender> animation = _entries[index].animation.lock()) {
            animation->render();
        }
    }
}

} // namespace tavrenn
