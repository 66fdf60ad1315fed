#pragma once

#include "engine/astar/AStar.h"
#include "engine/iso/actions/IIsoAction.h"
#include "engine/iso/entities/IsoCharacterActions.h"
#include "engine/iso/entities/IsoMapEntity.h"
#include "services/utils/GameLog.h"

namespace tavrenn {

struct NorvLoadErrorEvent;

/// A map entity that steps from cell to cell, facing the way it goes, and is drawn by an animation.
/// It owns no tiles and changes none. Where to go is for its kinds to decide.
class IsoMovableEntity : public IsoMapEntity {
public:
    /// Iso pixels a second.
    static constexpr double DEFAULT_SPEED = 50;
    static constexpr double DEFAULT_SCREEN_WIDTH = 32;
    static constexpr double DEFAULT_SCREEN_HEIGHT = 32;

    /// The entity stands still while any of these holds.
    enum class PauseReason {
        PathingStrategy,
        ContextMenu,
        MouseOver,
        PJMActive,
        TutorialWait,
        StandingInPlace,
    };

    IsoMovableEntity();

    /// Counts from 1 over all movables.
    int isoMovableObjectId() const { return _isoMovableObjectId; }
    bool canOwnTiles() const final { return false; }
    /// Whether it is a figure, which gets a shadow and whose art loads early.
    virtual bool isCharacter() const { return false; }

    /// Read at the start of each step.
    virtual double speed() const { return DEFAULT_SPEED; }
    virtual double screenWidth() const { return DEFAULT_SCREEN_WIDTH; }
    virtual double screenHeight() const { return DEFAULT_SCREEN_HEIGHT; }
    /// A place within the cell, kept for callers.
    Point offset() const { return _offset; }
    void resetOffset(Point offset) { _offset = offset; }

    /// Null before the kind has made it, and after disposal.
    const Ref<IIsoAction>& animation() const { return _animation; }
    /// The names that a clip animation looks its library and its symbol up by.
    virtual std::string animationLibrary() const = 0;
    virtual std::string animationSymbolName() = 0;

    IsoCharacterActions action() const { return _action; }
    /// A change of action or of facing has the animation choose its frames anew.
    virtual void setAction(IsoCharacterActions action);
    void setDirection(Direction direction) override;
    /// Sets both without events; when neither changes, unless forced, the animation only plays on.
    void setActionAndDirection(IsoCharacterActions action, Direction direction, bool force = false);
    /// The direction that it is drawn in: the eastern ones are mirrored western ones. While it
    /// idles or greets, asking also turns it to the south-west.
    Direction virtualDirection();
    /// Faces a cell as seen from where the last step began.
    void updateDirection(GridPoint toward);

    /// The cells still to walk, the goal first.
    const TilePath& path() const { return _path; }
    std::optional<GridPoint> pathGoal() const { return _goal; }
    /// Ends the walk where it is, and sends `STOP` even when there was none.
    virtual void stop() { onMoveStop(); }
    /// Goes straight to a screen point, alongside any step that is under way.
    void walkToPoint(Point screen, Callback onUpdate = {}, Callback onComplete = {});

    void setPaused(PauseReason reason, bool holds);
    /// Sets off from standing in place, unless paused for another reason; says whether it did.
    bool startMovingAround(const Tile& goal);
    void stopMovingAround() { setPaused(PauseReason::StandingInPlace, true); }
    /// Notes that it stands, without doing anything to stop it.
    void onMovingAroundStopped();

    /// Drops the walk, whose cells belonged to that map.
    void onRemovedFromMap() override { abandonWalk(); }
    std::vector<Ref<IsoMapEntity>> getObjectsAboveInScene() override;
    void dispose() override;

protected:
    /// Takes the animation, whose readiness and load errors the entity passes on as its own.
    void setAnimation(Ref<IIsoAction> animation);
    void onListenerAdded(EventName type) override;
    void setMapTileOwnership() override {}
    /// Changes the action without touching the animation.
    void storeAction(IsoCharacterActions action) { _action = action; }

    /// Takes the next step, or stops.
    virtual void nextMovement() = 0;
    virtual void startMovingTowardTile(const Tile& goal) = 0;
    /// Leaves the stage's moving list, abandons the walk and sends `STOP`.
    virtual void onMoveStop();
    /// Kills the entity's tweens and forgets its path and goal.
    void abandonWalk();

    /// Turns to a cell and steps there; then `nextMovement` follows.
    void travelToGrid(int x, int y);
    /// Turns to the tile of that index and steps there.
    void dealRealPath(int tileIndex, Callback onComplete);
    /// Steps to a cell's origin corner.
    virtual void tweenToGrid(int x, int y, Callback onComplete);
    /// One step, at an even speed, in place of whatever tweens the entity has; its cell follows its
    /// position. A step of no length goes on with `nextMovement` at once, not with the callback.
    /// The callback runs only while the entity lives, and so may capture it.
    void tweenToPoint(const Pt& target, Callback onComplete);
    /// Makes the present cell the one that `updateDirection` looks from.
    void beginStepHere() { _previousCell = gridPoint(); }

    /// Logs a line that begins with the entity's text, which is put together only for a console.
    template <class... Values>
    void trace(const Values&... values) const {
        if (GameLog::hasConsole()) {
            GameLog::print(toString(), values...);
        }
    }

    virtual bool shouldBePaused() const { return _pauseReasons != 0; }
    virtual void doPause();
    virtual void doResume();

    /// Taken from its end.
    TilePath _path;
    std::optional<GridPoint> _goal;

private:
    static constexpr unsigned bitOf(PauseReason reason) { return 1U << static_cast<int>(reason); }

    void turnToward(GridPoint cell);
    void refreshAnimation();
    void joinMovingList();
    double groundDistanceTo(const Pt& target) const;
    void stopAwaitingAnimation();
    void onActionReady();
    void onActionError(const NorvLoadErrorEvent& event);

    Ref<IIsoAction> _animation;
    IsoCharacterActions _action = IsoCharacterActions::NONE;
    std::optional<GridPoint> _previousCell;
    /// Where it stood when the objects above it were last looked for.
    GridPoint _objectsAboveCell;
    Point _offset;
    int _isoMovableObjectId;
    unsigned _pauseReasons = bitOf(PauseReason::StandingInPlace);
    bool _isAlreadyPaused = true;
};

} // namespace tavrenn
