/*
 * Keeps the list of libraries an animation needs and waits for batches of them to load. awaitBatch
 * subscribes, and a batch leaves the waiting list once it has loaded or failed; the load that
 * empties the list makes the action update and report readiness.
 */
#include "engine/iso/actions/IsoAction.h"

#include "engine/iso/entities/IsoMovableEntity.h"
#include "services/events/NorvReadyEvent.h"
#include "services/net/NorvBatchLoadItem.h"
#include "services/net/NorvLoadItems.h"
#include "services/utils/GameLog.h"

#include <algorithm>

namespace tavrenn {

IsoAction::IsoAction(IsoMovableEntity* owner) : _owner(weakOf(owner)) {}

void IsoAction::addToLoadQueue(const std::string& url) {
    const Ref<IsoMovableEntity> entity = owner();
    if (!entity || std::ranges::find(_queue, url, &NorvLoadItem::url) != _queue.end()) {
        return;
    }
    const int priority = entity->isCharacter() ? NorvLoadPriorities::CHARACTER_PRIORITY
                                               : NorvLoadPriorities::MAP_PRIORITY;
    _queue.push_back(make<NorvLoadLibrary>(url, priority, NorvLoadLibrary::Domain::Own));
}

void IsoAction::load() {
    dispatchEvent(NorvReadyEvent());
}

void IsoAction::awaitBatch(const Ref<NorvBatchLoadItem>& batch) {
    _batches.push_back(batch);
    batch->addEventListener(NorvLoadEvent::LOAD_COMPLETE, this, &IsoAction::onLoad);
    batch->addEventListener(NorvLoadErrorEvent::LOAD_ERROR, this, &IsoAction::onError);
}

void IsoAction::forget(EventDispatcher& batch) {
    batch.removeEventListeners(this);
    std::erase_if(_batches, [&batch](const auto& listed) { return listed.get() == &batch; });
}

void IsoAction::onLoad(const NorvLoadEvent& event) {
    forget(*event.currentTarget());
    if (!isLoading()) {
        // Before the ready event, so that its listeners find the new frames in place.
        update();
        forwardEvent(event);
        dispatchEvent(NorvReadyEvent());
    }
}

// A failure that empties the list sends no ready event; if another batch is still pending, its
// success does.
void IsoAction::onError(const NorvLoadErrorEvent& event) {
    GameLog::print("Action load error: ", event.url);
    forget(*event.currentTarget());
    forwardEvent(event);
}

// stop comes first, so that its listeners can still reach the owner, which is let go last.
void IsoAction::dispose() {
    stop();
    for (const Ref<NorvBatchLoadItem>& batch : std::exchange(_batches, {})) {
        batch->removeEventListeners(this);
    }
    _queue.clear();
    _owner.reset();
}

} // namespace tavrenn
