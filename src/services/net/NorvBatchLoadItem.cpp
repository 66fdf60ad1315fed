/*
 * Presents several load items as one. `init` listens to each item, and each ending, whether
 * success, error or cancellation, is counted once. When the count reaches the number of items, a
 * single `LOAD_COMPLETE` goes out, so completion does not mean that everything succeeded: failed
 * items are listed apart and their payloads stay empty.
 */
#include "services/net/NorvBatchLoadItem.h"

#include "platform/core/SerialNumber.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace tavrenn {
namespace {

template <class Result>
Result sumOf(const std::vector<Ref<NorvLoadItem>>& items, Result (NorvLoadItem::*figure)() const) {
    Result sum = 0;
    for (const Ref<NorvLoadItem>& item : items) {
        sum += (*item.*figure)();
    }
    return sum;
}

/// Walks a copy: listeners may dispose the batch on the way.
void forEach(std::vector<Ref<NorvLoadItem>> items, void (NorvLoadItem::*operation)()) {
    // The copied references also keep the items alive if the batch lets go of them.
    for (const Ref<NorvLoadItem>& item : items) {
        (*item.*operation)();
    }
}

} // namespace

// Sizes are taken from `_items`, as the parameter has been moved from. Members are initialised in
// order of declaration, so `_items` must be declared before the other two.
NorvBatchLoadItem::NorvBatchLoadItem(std::vector<Ref<NorvLoadItem>> items)
    : _items(std::move(items)), _payloads(_items.size()), _numTotal(_items.size()) {
    if (_items.empty()) {
        throw std::invalid_argument(
            "The load item batch list was null or was empty! "
            "TumoBatchLoadItem requires a loadItems array with length > 0!");
    }
}

void NorvBatchLoadItem::init() {
    _id = SerialNumber<NorvBatchLoadItem>::next();
    for (const Ref<NorvLoadItem>& item : _items) {
        item->addEventListener(NorvLoadEvent::LOAD_PROGRESS, this, &NorvBatchLoadItem::onProgress);
        item->addEventListener(NorvLoadEvent::LOAD_COMPLETE, this, &NorvBatchLoadItem::onComplete);
        item->addEventListener(NorvLoadErrorEvent::LOAD_ERROR, this, &NorvBatchLoadItem::onError);
        item->addEventListener(NorvLoadErrorEvent::LOAD_SECURITY_ERROR, this,
                               &NorvBatchLoadItem::onError);
        item->addEventListener(NorvLoadItemEvent::LOAD_CANCEL, this, &NorvBatchLoadItem::onCancel);
    }
    // Also resets the priority of every item, whatever it was before.
    setPriority(0);
}

void NorvBatchLoadItem::load() {
    forEach(_items, &NorvLoadItem::load);
}

void NorvBatchLoadItem::cancel() {
    forEach(_items, &NorvLoadItem::cancel);
}

void NorvBatchLoadItem::dispose() {
    // Keeps the batch alive until the end, should a listener drop the last other reference while
    // the items are disposed.
    const auto held = refOf(this);
    forEach(_items, &NorvLoadItem::dispose);
    _items.clear();
    _payloads.clear();
    _failed.clear();
}

void NorvBatchLoadItem::setPriority(int priority) {
    _priority = priority;
    for (const Ref<NorvLoadItem>& item : _items) {
        item->setPriority(priority);
    }
}

std::size_t NorvBatchLoadItem::bytesLoaded() const {
    return sumOf(_items, &NorvLoadItem::bytesLoaded);
}

std::size_t NorvBatchLoadItem::bytesTotal() const {
    return sumOf(_items, &NorvLoadItem::bytesTotal);
}

std::string NorvBatchLoadItem::toString() const {
    return fmt::format("TumoBatchLoadItem-{}: {{numLoaded: {}, numTotal:{}}}", _id, _numLoaded,
                       _numTotal);
}

void NorvBatchLoadItem::onProgress() {
    // Items at 1, 0.5 and 0 give 0.5. The constructor refuses an empty list, so the divisor is
    // never zero.
    const double progress = sumOf(_items, &NorvLoadItem::progress) / static_cast<double>(_numTotal);
    dispatchEvent(NorvLoadEvent(NorvLoadEvent::LOAD_PROGRESS, "", progress));
}

void NorvBatchLoadItem::onComplete(const Event& event) {
    const Ref<NorvLoadItem> item = countEnded(event);
    // The payload goes to its item's position, so payloads follow the order of the items, not of
    // arrival. After `dispose` the item is not found and nothing is stored.
    if (const auto place = std::find(_items.begin(), _items.end(), item); place != _items.end()) {
        _payloads[place - _items.begin()] = item->data();
    }
    completeIfDone();
}

void NorvBatchLoadItem::onError(const NorvLoadErrorEvent& event) {
    // Recorded before the event is forwarded, so listeners already find the item among the failed;
    // completion comes after both.
    _failed.push_back(countEnded(event));
    forwardEvent(event);
    completeIfDone();
    event.log();
}

void NorvBatchLoadItem::onCancel(const Event& event) {
    _failed.push_back(countEnded(event));
    forwardEvent(event);
    completeIfDone();
}

Ref<NorvLoadItem> NorvBatchLoadItem::countEnded(const Event& event) {
    auto* item = event.targetAs<NorvLoadItem>();
    // With its listeners gone, an item that reports again cannot be counted twice.
    item->removeEventListeners(this);
    ++_numLoaded;
    return refOf(item);
}

void NorvBatchLoadItem::completeIfDone() {
    // The flag is set before the event is sent, so a listener that leads back here cannot cause a
    // second completion.
    if (_numLoaded == _numTotal && !std::exchange(_isComplete, true)) {
        dispatchEvent(NorvLoadEvent(NorvLoadEvent::LOAD_COMPLETE, "", 1));
    }
}

} // namespace tavrenn
