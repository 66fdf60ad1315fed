#pragma once

#include "platform/core/Scope.h"

#include <vector>

namespace tavrenn {

/// Something that advances once a frame.
class IRender {
public:
    virtual ~IRender() = default;

    virtual void render() = 0;
};

/// Says how many times faster than life sprite-sheet animations run: the replay's speed during a
/// replay, and 1 otherwise. The game connects it with `Port<IPlaybackRate>`.
class IPlaybackRate {
public:
    virtual ~IPlaybackRate() = default;

    virtual int playbackRate() const = 0;
};

/// Advances all playing sprite-sheet animations in one walk a frame, in the order in which they
/// joined. One that joins during a walk waits for the next; one that leaves is not reached.
class SpriteSheetRenderManager : public Object {
public:
    explicit SpriteSheetRenderManager(SingleKey) {}
    static SpriteSheetRenderManager& instance() { return single<SpriteSheetRenderManager>(); }

    /// The list does not keep its entries alive. Adding twice counts once.
    void addIRender(const Ref<IRender>& animation);
    void deleIRender(const IRender* animation);

    /// Begins and ends the walks.
    void start();
    void stop();
    /// Empties the list; the walks go on.
    void dispose();

private:
    struct Entry {
        const IRender* address = nullptr;
        Weak<IRender> animation;
    };

    Entry* find(const IRender* animation);
    void walk();

    /// An entry that leaves is blanked, and swept out by the next walk.
    std::vector<Entry> _entries;
};

} // namespace tavrenn
