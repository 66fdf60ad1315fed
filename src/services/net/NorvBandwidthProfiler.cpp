/*
 * Keeps running totals for completed transfers and asks those in flight for their current figures.
 * A transfer enters through `monitor` and leaves through `completeMonitor` or `cancelMonitor`;
 * only the former adds to the totals.
 */
#include "services/net/NorvBandwidthProfiler.h"

#include "services/net/NorvLoadItem.h"

namespace tavrenn {

void NorvBandwidthProfiler::monitor(Ref<NorvLoadItem> item) {
    // An item of the same id is replaced, not counted twice.
    _inFlight.addItem(std::move(item));
    _maxFilesLoading = std::max(_maxFilesLoading, filesLoading());
}

void NorvBandwidthProfiler::completeMonitor(const NorvLoadItem& item) {
    ++_filesLoaded;
    _completedBytes += item.bytesLoaded();
    _loadMillis += item.endTime() - item.startTime();
    // Comes last, because the list may hold the last reference to the item.
    _inFlight.removeItem(item);
}

void NorvBandwidthProfiler::cancelMonitor(const NorvLoadItem& item) {
    _inFlight.removeItem(item);
}

std::size_t NorvBandwidthProfiler::bytesLoaded() const {
    std::size_t bytes = _completedBytes;
    for (const Ref<NorvLoadItem>& item : _inFlight.getAll()) {
        bytes += item->bytesLoaded();
    }
    return bytes;
}

std::size_t NorvBandwidthProfiler::bytesTotal() const {
    std::size_t bytes = _completedBytes;
    for (const Ref<NorvLoadItem>& item : _inFlight.getAll()) {
        // An item with 500 bytes loaded and a total of 0 counts as 500, so the total never falls
        // below what has loaded.
        bytes += std::max(item->bytesTotal(), item->bytesLoaded());
    }
    return bytes;
}

double NorvBandwidthProfiler::averageDownloadSpeed() const {
    return _loadMillis > 0 ? static_cast<double>(bytesLoaded() >> 10) / totalLoadTime() : 0;
}

} // namespace tavrenn
