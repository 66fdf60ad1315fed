/*
 * Turns each move into a command and either executes it or parks it until its object has a data id
 * above zero. A frame listener retries the parked moves, and is removed once none is left.
 */
#include "game/business/UserActionManager.h"

#include "game/business/building/MoveCommands.h"
#include "game/model/GameState.h"
#include "game/model/PlayerGarbage.h"
#include "game/model/PlayerProp.h"
#include "platform/time/Loop.h"

namespace tavrenn {

void UserActionManager::moveBuilding(const Ref<PlayerBuilding>& building, GridPoint cell) {
    if (gameState() != GameState::MAP_EDITE) {
        sendOrPark(building, make<MoveCommand>(building, cell));
    }
}

void UserActionManager::moveProp(const Ref<PlayerProp>& prop) {
    sendOrPark(prop, make<MovePropCommand>(*prop));
}

void UserActionManager::moveGarbage(const Ref<PlayerGarbage>& garbage) {
    sendOrPark(garbage, make<MoveGarbageCommand>(*garbage));
}

void UserActionManager::sendOrPark(const Ref<AbstractGamePlayerAssectObject>& target,
                                   Ref<AbstractMoveCommand> command) {
    // An earlier move that has only just become sendable must not overtake this one.
    checkDelayCommad();
    if (target->dataid() > 0) {
        command->execute();
    } else {
        addDelayAction({target, std::move(command)});
    }
}

void UserActionManager::addDelayAction(ParkedMove move) {
    addFrameListener(this, &UserActionManager::checkDelayCommad);
    _parkedMoves.push_back(std::move(move));
}

void UserActionManager::checkDelayCommad() {
    // The list is emptied first, so that the loop can put back the moves still waiting, in their
    // old order.
    for (ParkedMove& move : std::exchange(_parkedMoves, {})) {
        // Parking does not keep the object alive; once it is gone, its move is dropped.
        const auto target = move.target.lock();
        if (target && target->dataid() > 0) {
            // The command was built while the id was still missing: if the object has since been
            // given 42, that is filled in before sending.
            move.command->setDataid(target->dataid());
            move.command->execute();
        } else if (target) {
            _parkedMoves.push_back(std::move(move));
        }
    }
    if (_parkedMoves.empty()) {
        removeFrameListener(this, &UserActionManager::checkDelayCommad);
    }
}

} // namespace tavrenn
