#pragma once

#include "engine/iso/actions/IIsoAction.h"

#include <string>

namespace tavrenn {

class NorvBatchLoadItem;
class NorvLoadItem;
struct NorvLoadErrorEvent;
struct NorvLoadEvent;

/// The base of animations that are drawn from animation libraries.
class IsoAction : public IIsoAction {
public:
    explicit IsoAction(IsoMovableEntity* owner);

    Ref<IsoMovableEntity> owner() const override { return _owner.lock(); }

    /// Notes a library that the animation needs; asking twice counts once.
    void addToLoadQueue(const std::string& url);
    const std::vector<Ref<NorvLoadItem>>& loadQueue() const { return _queue; }
    /// Only reports readiness: the libraries are expected to have been loaded beforehand.
    void load() override;
    bool isLoading() const { return !_batches.empty(); }

    void dispose() override;

protected:
    /// Waits for a batch. When the last one is in, the action updates and reports readiness.
    void awaitBatch(const Ref<NorvBatchLoadItem>& batch);

private:
    void onLoad(const NorvLoadEvent& event);
    void onError(const NorvLoadErrorEvent& event);
    void forget(EventDispatcher& batch);

    Weak<IsoMovableEntity> _owner;
    std::vector<Ref<NorvLoadItem>> _queue;
    std::vector<Ref<NorvBatchLoadItem>> _batches;
};

} // namespace tavrenn
