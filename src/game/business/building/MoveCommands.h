#pragma once

#include "engine/iso/map/GridPoint.h"
#include "game/business/AbstractAmfCommand.h"

/// The commands that `UserActionManager` sends.
namespace tavrenn {

class AbstractGamePlayerAssectObject;
class PlayerBuilding;

class AbstractMoveCommand : public AbstractSynchronousAmfCommand {
public:
    /// For an object that had none when it was moved.
    void setDataid(int dataid) { setParam("dataid", dataid); }

protected:
    AbstractMoveCommand(const AbstractGamePlayerAssectObject& object, GridPoint cell,
                        const std::string& type);
};

/// Making it blinks the build grid, lets a camp's troops follow and gives the model its new cell.
class MoveCommand : public AbstractMoveCommand {
public:
    MoveCommand(const Ref<PlayerBuilding>& building, GridPoint cell);

    /// The blink of the build grid.
    static void showEffectPlaing();

private:
    void init() override;
    void onSuccess(const Value& data) override;

    Weak<PlayerBuilding> _building;
    GridPoint _cell;
};

class MovePropCommand : public AbstractMoveCommand {
public:
    explicit MovePropCommand(const AbstractGamePlayerAssectObject& prop);
};

class MoveGarbageCommand : public AbstractMoveCommand {
public:
    explicit MoveGarbageCommand(const AbstractGamePlayerAssectObject& garbage);
};

} // namespace tavrenn
