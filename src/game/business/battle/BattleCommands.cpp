/*
 * Builds the battle requests and deals with their replies. The request records are filled in the
 * constructors, so a log or model must have its final values before the command is made. A search
 * or revenge lookup first settles the coin, then either sends the player home or hands the record
 * to the completion. The campaign report passes the new progress to the player and then to the
 * command flow.
 */
#include "game/business/battle/BattleCommands.h"

#include "game/business/CommandLinks.h"
#include "game/model/GameObjectManager.h"
#include "game/model/Player.h"
#include "game/model/PlayerBuilding.h"

namespace tavrenn {
namespace {

// Tests for presence, not content: an empty text goes out as a text, and only an absent one
// becomes null. The key is sent either way.
Value textOrNull(const std::optional<std::string>& text) {
    return text ? Value(*text) : Value(nullptr);
}

Value layoutOf(const std::vector<MapEditCommand::Placed>& objects) {
    Value list = Value::list();
    for (const auto& [model, cell] : objects) {
        // A level below 1 is reported as 1, so a model at level 0 is stored like one at level 1.
        Value record = Value::object({{"dataid", model->dataid()},
                                      {"itemid", model->itemid()},
                                      {"iso_x", cell.gridX},
                                      {"iso_y", cell.gridY},
                                      {"level", std::max(model->level(), 1)}});
        // Decided by the model and not by the list it came in, so a wall has no `type` in either
        // list.
        if (model->type() != BuildingType::Wall) {
            record.set("type", model->typeName());
        }
        list.push(std::move(record));
    }
    return list;
}

} // namespace

GetPvpInfoCommand::GetPvpInfoCommand(const std::string& gameuid, int updatetime,
                                     ReplyCallback completion)
    : AbstractSynchronousAmfCommand(
          "battle/GetPvpInfo", Value::object({{"gameuid", gameuid}, {"updatetime", updatetime}})),
      _completion(std::move(completion)),
      _isRevenge(!gameuid.empty()) {}

// The empty id makes `isRevenge()` false. A delegating constructor can't initialise members
// itself, so the price is set in the body.
GetPvpInfoCommand::GetPvpInfoCommand(ReplyCallback completion, int paidCoin)
    : GetPvpInfoCommand({}, 0, std::move(completion)) {
    _paidCoin = paidCoin;
}

void GetPvpInfoCommand::onSuccess(const Value& data) {
    // What the server took for a search, if it says so: a price, never a gain.
    if (const auto change = amountIn(data["accountChange"]["coin"]);
        _paidCoin > 0 && change && *change <= 0 && -*change != _paidCoin) {
        GameObjectManager::getInstance().changeResources({{Resource::Coin, _paidCoin + *change}});
    }
    // The completion is not called on this path; going home takes its place.
    if (data["underprotected"].toNumber() == 1) {
        linked<ICommandNotices>().showUnderProtection();
        linked<ICommandFlow>().reloadHome();
    } else if (requireRecord(data)) {
        complete(_completion, data);
    }
}

BattleLogCommand::BattleLogCommand(const BattleLog& log)
    : AbstractSynchronousAmfCommand("battle/BattleLog") {
    setParam("defencelog", log.defencelog);
    setParam("attakinglog", log.attakinglog);
    setParam("from", log.from);
    setParam("to", log.to);
    setParam("died", log.died);
    setParam("destroy", log.destroy);
    setParam("time", log.time);
    setParam("invadeOil", textOrNull(log.invadeOil));
    setParam("invadeCoin", textOrNull(log.invadeCoin));
    setParam("diedTiles", log.diedTiles);
}

PveBattleLogCommand::PveBattleLogCommand(const PveBattleLog& log)
    : AbstractSynchronousAmfCommand("battle/PveBattleLog") {
    setParam("from", log.from);
    setParam("to", log.to);
    setParam("died", log.died);
    setParam("destroy", log.destroy);
    setParam("invadeOil", log.invadeOil);
    setParam("invadeCoin", log.invadeCoin);
    reportTrainingStateInBattle();
}

void PveBattleLogCommand::onSuccess(const Value& data) {
    // Without a player or progress in the reply, nothing is told to the flow. Otherwise the log is
    // set first, so that whatever the flow does next finds the new progress.
    if (const Ref<Player> player = activePlayer(); player && data["pveinfo"].toBool()) {
        player->setPvelog(data["pveinfo"]);
        linked<ICommandFlow>().onCampaignProgress();
    }
}

MapEditCommand::MapEditCommand(const std::vector<Placed>& buildings,
                               const std::vector<Placed>& walls)
    : AbstractSynchronousAmfCommand(
          "battle/MapEditeCommand",
          Value::object({{"building", layoutOf(buildings)}, {"wall", layoutOf(walls)}})) {}

} // namespace tavrenn
