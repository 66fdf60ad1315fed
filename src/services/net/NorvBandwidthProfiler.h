#pragma once

#include "services/ds/LookupArray.h"

namespace tavrenn {

class NorvLoadItem;

/// Counts the loader's files, bytes and time. Failed and cancelled transfers are left out.
class NorvBandwidthProfiler {
public:
    void monitor(Ref<NorvLoadItem> item);
    void completeMonitor(const NorvLoadItem& item);
    void cancelMonitor(const NorvLoadItem& item);

    std::size_t filesLoading() const { return _inFlight.size(); }
    std::size_t filesLoaded() const { return _filesLoaded; }
    std::size_t filesTotal() const { return filesLoaded() + filesLoading(); }
    std::size_t maxFilesLoading() const { return _maxFilesLoading; }

    std::size_t bytesLoaded() const;
    std::size_t bytesTotal() const;

    /// In seconds, summed over the completed transfers.
    double totalLoadTime() const { return _loadMillis / 1000; }
    /// In kibibytes a second.
    double averageDownloadSpeed() const;

private:
    LookupArray<NorvLoadItem> _inFlight;
    std::size_t _filesLoaded = 0;
    std::size_t _maxFilesLoading = 0;
    std::size_t _completedBytes = 0;
    double _loadMillis = 0;
};

} // namespace tavrenn
