/*
 * Downloads the track through the load service and reports the outcome to its own listeners.
 */
#include "services/sound/NorvStreamingSound.h"

#include "services/net/NorvLoadItems.h"

namespace tavrenn {

void NorvStreamingSound::load() {
    const auto item = make<NorvLoadSound>(_url, NorvLoadPriorities::BACKGROUND_MUSIC_PRIORITY);
    item->addEventListener(NorvLoadEvent::LOAD_COMPLETE, this, [this](const NorvLoadEvent& event) {
        // Set before the event goes on, so that listeners already find the sound in place.
        setSound(event.targetAs<NorvLoadSound>()->sound());
        forwardEvent(event);
    });
    item->addEventListener(NorvLoadErrorEvent::LOAD_ERROR, this,
                           [this](const NorvLoadErrorEvent& event) { forwardEvent(event); });
    NorvLoadService::getInstance().load(item);
}

} // namespace tavrenn
