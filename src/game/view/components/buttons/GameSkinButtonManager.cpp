/*
 * Keeps a registry that ties existing clips to actions and listens to their clicks on their
 * behalf. Clips are held weakly, so registering one does not keep it alive. A click looks up its
 * clip in the registry, so a clip must be listened to only while it has an entry there.
 */
#include "game/view/components/buttons/GameSkinButtonManager.h"

#include "game/util/ControlLooks.h"
#include "game/view/components/Skins.h"
#include "game/view/components/buttons/AbstractButton.h"
#include "platform/text/TextField.h"

namespace tavrenn {

void GameSkinButtonManager::registerButton(const Ref<Container>& clip, std::string hoverLabel,
                                           Callback action, std::string_view caption) {
    // Null is ruled out before the search, because an entry whose clip has gone also yields null
    // and would match it.
    if (!clip || find(clip.get())) {
        return;
    }
    // Entries of clips that have gone are cleared here, at each new registration.
    std::erase_if(_registry, [](const Registration& entry) { return entry.clip.expired(); });
    _registry.push_back({clip, std::move(hoverLabel), std::move(action)});

    Skins::showState(*clip, true);
    // With its children deaf to the pointer, the clip takes clicks as a whole.
    clip->setMouseChildren(false);
    const auto field = as<TextField>(clip->getChildByName("ButtonText"));
    if (field && !caption.empty()) {
        field->setText(caption);
    }
    listenTo(*clip, true);
}

void GameSkinButtonManager::setHoverLabel(const Container& clip, std::string hoverLabel) {
    if (Registration* entry = find(&clip)) {
        entry->hoverLabel = std::move(hoverLabel);
    }
}

void GameSkinButtonManager::enabledButton(Container& clip, bool enabled) {
    if (find(&clip)) {
        listenTo(clip, enabled);
        GameUtils::setEnabledLook(clip, enabled);
    }
}

void GameSkinButtonManager::removeRegisterBtutton(Container& clip) {
    // Disabling comes first, since it works only on a clip that is still in the registry.
    enabledButton(clip, false);
    std::erase_if(_registry,
                  [&](const Registration& entry) { return entry.clip.lock().get() == &clip; });
}

GameSkinButtonManager::Registration* GameSkinButtonManager::find(const Container* clip) {
    for (Registration& entry : _registry) {
        if (entry.clip.lock().get() == clip) {
            return &entry;
        }
    }
    return nullptr;
}

void GameSkinButtonManager::listenTo(Container& clip, bool listens) {
    // Switching off removes the listener but keeps the entry, so the clip can be enabled again
    // with the same action.
    clip.setButtonMode(listens);
    clip.setMouseEnabled(listens);
    if (listens) {
        clip.addEventListener(MouseEvent::CLICK, this, &GameSkinButtonManager::onClick);
    } else {
        clip.removeEventListeners(this);
    }
}

void GameSkinButtonManager::onClick(MouseEvent& event) {
    event.stopImmediatePropagation();
    // A copy, as the action may change the registry.
    if (const Callback action = find(event.currentTargetAs<Container>())->action) {
        action();
    }
    playButtonClick();
}

} // namespace tavrenn
