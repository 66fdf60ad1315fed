#include "game/business/user/GemCommands.h"

#include "game/model/GameObjectManager.h"
#include "game/model/Player.h"

namespace tavrenn {

BuySouceByPointsCommand::BuySouceByPointsCommand(const std::string& shopitemid, Callback completion)
    : AbstractSynchronousAmfCommand("BuySouceByPoints",
                                    Value::object({{"shopitemid", shopitemid}})),
      _completion(std::move(completion)) {}

void BuySouceByPointsCommand::onSuccess(const Value& data) {
    complete(_completion);
    applyHeldResources(data["updatedBuildings"]);
    ResourceChange changes;
    for (const Resource resource : {Resource::Oil, Resource::Coin, Resource::Points}) {
        if (const int change = data[rules::resourceName(resource)].toInt(); change != 0) {
            changes.push_back({resource, change});
        }
    }
    GameObjectManager::getInstance().changeResources(changes);
}

void AbstractGemTotalCommand::onRequestSendStarted() {
    if (const Ref<Player> player = activePlayer(); player && !_gemsWhenSent) {
        _gemsWhenSent = player->points();
    }
    AbstractSynchronousAmfCommand::onRequestSendStarted();
}

Value AbstractGemTotalCommand::upToDate(Value data) const {
    if (const Ref<Player> player = activePlayer(); player && _gemsWhenSent && data.has("points")) {
        const double spent = static_cast<double>(*_gemsWhenSent) - player->points();
        data.set("points", std::max(data["points"].toInt() - spent, 0.0));
    }
    return data;
}

BuyShieldByPointsCommand::BuyShieldByPointsCommand(const std::string& shopitemid,
                                                   Callback completion)
    : AbstractGemTotalCommand("BuyShieldByPoints", Value::object({{"shopitemid", shopitemid}})),
      _completion(std::move(completion)) {}

void BuyShieldByPointsCommand::onSuccess(const Value& data) {
    if (data.has("points")) {
        const Value totals = upToDate(data);
        for (const char* name : {"points", "isprotected", "reserve1"}) {
            GameObjectManager::getInstance().updatePlayer(name, totals[name]);
        }
    }
    complete(_completion);
}

CleanTombCommand::CleanTombCommand(ReplyCallback completion)
    : AbstractSynchronousAmfCommand("CleanTombCommand", Value::object()),
      _completion(std::move(completion)) {}

void CleanTombCommand::onSuccess(const Value& data) {
    applyHeldResources(data["buildings"]);
    if (data.has("oil")) {
        GameObjectManager::getInstance().changeResources({{Resource::Oil, data["oil"].toInt()}});
    }
    complete(_completion, data);
}

} // namespace tavrenn
