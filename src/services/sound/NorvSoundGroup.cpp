/*
 * Passes each volume change on to all the sounds it holds, which decide themselves how to take it.
 * Sounds are found by address, not by id.
 */
#include "services/sound/NorvSoundGroup.h"

#include "services/sound/NorvEmbeddedSound.h"

#include <algorithm>

namespace tavrenn {

void NorvSoundGroup::setVolume(double volume) {
    _volume = volume;
    for (const Ref<NorvEmbeddedSound>& item : _items) {
        item->followGroupVolume(volume);
    }
}

bool NorvSoundGroup::remove(const NorvEmbeddedSound& item) {
    const auto found = find(item);
    if (found == _items.end()) {
        return false;
    }
    // Only the first match goes: a sound added twice needs two removals.
    _items.erase(found);
    return true;
}

bool NorvSoundGroup::contains(const NorvEmbeddedSound& item) const {
    return find(item) != _items.end();
}

NorvSoundGroup::Items::const_iterator NorvSoundGroup::find(const NorvEmbeddedSound& item) const {
    return std::find_if(_items.begin(), _items.end(),
                        [&](const auto& held) { return held.get() == &item; });
}

} // namespace tavrenn
