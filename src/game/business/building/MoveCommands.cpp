/*
 * Reports the new cell of a building, prop or pile of garbage, all through the same request. For a
 * building the command also updates the model and the map in `init`, whereas the other two read
 * the cell from the object, which must therefore have been moved already.
 */
#include "game/business/building/MoveCommands.h"

#include "game/business/CommandLinks.h"
#include "game/model/PlayerBuilding.h"

namespace tavrenn {

AbstractMoveCommand::AbstractMoveCommand(const AbstractGamePlayerAssectObject& object,
                                         GridPoint cell, const std::string& type)
    : AbstractSynchronousAmfCommand("building/Move", Value::object({{"dataid", object.dataid()},
                                                                    {"iso_x", cell.gridX},
                                                                    {"iso_y", cell.gridY},
                                                                    {"itemid", object.itemid()},
                                                                    {"itemtype", type}})) {}

MoveCommand::MoveCommand(const Ref<PlayerBuilding>& building, GridPoint cell)
    : AbstractMoveCommand(*building, cell, building->typeName()),
      _building(building),
      _cell(cell) {}

void MoveCommand::showEffectPlaing() {
    linked<ICommandMap>().blinkBuildGrid();
}

void MoveCommand::init() {
    const Ref<PlayerBuilding> building(_building);
    showEffectPlaing();
    // The map hears of the camp while the model still has its old cell; the new one is written
    // only below.
    if (building->itemid() == rules::ARMY_CAMP_ID) {
        linked<ICommandMap>().onCampBuildingMoved(*building);
    }
    building->setGridX(_cell.gridX);
    building->setGridY(_cell.gridY);
}

void MoveCommand::onSuccess(const Value&) {
    // The command holds the building weakly, so it may be gone when the reply comes. Then, or for
    // any type but defence, there is nothing to remove.
    if (const auto building = _building.lock();
        building && building->type() == BuildingType::Defence) {
        linked<ICommandMap>().removeDefenceArea(*building);
    }
}

MovePropCommand::MovePropCommand(const AbstractGamePlayerAssectObject& prop)
    : AbstractMoveCommand(prop, {prop.gridX(), prop.gridY()}, prop.typeName()) {}

MoveGarbageCommand::MoveGarbageCommand(const AbstractGamePlayerAssectObject& garbage)
    : AbstractMoveCommand(garbage, {garbage.gridX(), garbage.gridY()}, "garbage") {}

} // namespace tavrenn
