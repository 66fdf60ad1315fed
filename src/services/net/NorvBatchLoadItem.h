#pragma once

#include "services/net/NorvLoadItem.h"

namespace tavrenn {

/// Several items that load as requests of their own. The batch passes on their errors and cancels,
/// and sends `LOAD_COMPLETE` when each has ended one way or the other.
class NorvBatchLoadItem : public EventDispatcher, public IDisposable {
public:
    /// Throws when there are no items. The batch's priority, 0 at first, replaces theirs.
    explicit NorvBatchLoadItem(std::vector<Ref<NorvLoadItem>> items);

    /// Starts every transfer at once, past the loader.
    void load();
    void cancel();
    void dispose() override;

    unsigned id() const { return _id; }
    int priority() const { return _priority; }
    void setPriority(int priority);

    const std::vector<Ref<NorvLoadItem>>& getBatch() const { return _items; }
    /// The payloads by the items' positions; that of a failed item stays empty.
    const std::vector<LoadPayload>& data() const { return _payloads; }
    const std::vector<Ref<NorvLoadItem>>& failedItems() const { return _failed; }

    std::size_t numLoaded() const { return _numLoaded; }
    std::size_t numTotal() const { return _numTotal; }
    std::size_t bytesLoaded() const;
    std::size_t bytesTotal() const;

    std::string toString() const;

private:
    void init() override;
    void onProgress();
    void onComplete(const Event& event);
    void onError(const NorvLoadErrorEvent& event);
    void onCancel(const Event& event);
    Ref<NorvLoadItem> countEnded(const Event& event);
    void completeIfDone();

    std::vector<Ref<NorvLoadItem>> _items;
    std::vector<LoadPayload> _payloads;
    std::vector<Ref<NorvLoadItem>> _failed;
    std::size_t _numLoaded = 0;
    std::size_t _numTotal;
    unsigned _id = 0;
    int _priority = 0;
    bool _isComplete = false;
};

} // namespace tavrenn
