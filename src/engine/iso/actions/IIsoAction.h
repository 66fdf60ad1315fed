#pragma once

#include "platform/events/EventDispatcher.h"
#include "services/utils/IDisposable.h"

namespace tavrenn {

class IsoMovableEntity;

/// How an animation is getting on. These events carry nothing.
struct IsoActionEvent {
    /// Playing, or a cycle, began.
    static constexpr EventType<> START{"IsoActionEvent.START"};
    /// Playing ended, if only for the frames to be chosen anew.
    static constexpr EventType<> STOP{"IsoActionEvent.STOP"};
    /// The frames were chosen anew.
    static constexpr EventType<> UPDATE{"IsoActionEvent.UPDATE"};
    /// A cycle ended.
    static constexpr EventType<> END{"IsoActionEvent.END"};
};

/// The animation of a movable entity, which owns it. Besides `IsoActionEvent`s it sends the ready
/// event when its art is in, or the load error when that cannot be had.
class IIsoAction : public EventDispatcher, public IDisposable {
public:
    /// Null once the entity has gone.
    virtual Ref<IsoMovableEntity> owner() const = 0;

    /// Fetches the art of the owner's cache key.
    virtual void load() = 0;
    virtual bool isReady() const = 0;
    /// Shows and plays the owner's present action and direction, from the first frame.
    virtual void update() = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
    /// The milliseconds of one cycle, for a kind that runs by the clock.
    virtual void setDuration(double /*milliseconds*/) {}

    /// The size of the frame that is shown.
    virtual double width() const = 0;
    virtual double height() const = 0;

protected:
    /// Mirrors the entity's images when it faces a way that its art does not hold.
    static void mirror(IsoMovableEntity& entity);
};

} // namespace tavrenn
