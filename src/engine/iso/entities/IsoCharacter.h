#pragma once

#include "engine/iso/entities/IsoMovableEntity.h"

namespace tavrenn {

/// A figure of one cell that walks the paths of the map's search, going round cells that have
/// become blocked on the way. Troops and builders derive from it.
class IsoCharacter : public IsoMovableEntity {
public:
    IsoCharacter();

    bool isBuildable() const override { return false; }
    bool isCharacter() const final { return true; }
    /// For example "[IsoCharacter #3: Worker: (12, 7)]".
    std::string toString() const override;

    double speed() const override { return _speed; }
    void setSpeed(double speed) { _speed = speed; }

    /// Walks to a cell, or as near to it as it can get, and then calls `stop`. From a blocked cell
    /// it first jumps to a free one. A goal off the map is clamped into it.
    virtual void walkToGrid(int x, int y);
    /// Turns idle and ends the walk.
    void stop() override;
    void dispose() override;

    std::string animationLibrary() const override;
    std::string animationSymbolName() override;
    /// Where the clip library of the present action is.
    std::string animationUrl() const;
    /// The facing that was remembered at a pause.
    std::optional<Direction> resumeDirection() const { return _resumeDirection; }

protected:
    void init() override;

    /// Draws the character from the sprite sheet of a key, which becomes its cache key.
    void useSpriteSheet(std::string key);
    /// The same with an animation of any kind.
    void useAnimation(const Ref<IIsoAction>& animation, std::string key);
    /// The animation's events; `onActionEnd` marks the end of each cycle.
    virtual void onActionStart() {}
    virtual void onActionStop() {}
    virtual void onActionEnd() {}
    virtual void onActionUpdate() {}

    /// Prepares `realWalkGridPath` with a bounded search, without moving or telling anybody.
    /// Returns true when the search was cut short.
    bool preGetWalkGridPath(int startIndex, int goalIndex);
    /// Walks the prepared steps whatever stands on them by now, and then calls `stop`.
    void fnishedRealPath();

    void nextMovement() override;
    void startMovingTowardTile(const Tile& goal) override;
    /// Takes entries off the path up to the first walkable one; null when there is none.
    Tile* findNextWalkableTile();
    void doPause() override;
    void doResume() override;
    void updateResumeDirection();
    void clearResumeDirection() { _resumeDirection.reset(); }

    /// The prepared walk, the next step first.
    TilePath realWalkGridPath;

private:
    static constexpr int PREPARATION_BUDGET = 100;

    /// The map, while it has tiles to walk on.
    Map* walkableMap() const;
    /// Whether the walk is over before it begins; then the character has stopped.
    bool stopIfAlreadyAt(GridPoint goal);
    void announceWalk();
    /// Jumps to the first free cell towards the goal; false when there is none.
    bool leaveBlockedCell(Map& field, int start, int goal);
    /// Takes the step that follows the tile `from` off the path, searching a way round when it is
    /// blocked. Null when the path is used up or beyond repair.
    Tile* takeNextStep(Map& field, int from);
    void takePreparedStep();

    int _objectId;
    double _speed = DEFAULT_SPEED;
    std::optional<Direction> _resumeDirection;
};

} // namespace tavrenn
