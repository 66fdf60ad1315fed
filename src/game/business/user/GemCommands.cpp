#include "game/business/user/GemCommands.h"

#include "game/model/GameObjectManager.h"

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

BuyShieldByPointsCommand::BuyShieldByPointsCommand(const std::string& shopitemid,
                                                   Callback completion)
    : AbstractSynchronousAmfCommand("BuyShieldByPoints",
                                    Value::object({{"shopitemid", shopitemid}})),
      _completion(std::move(completion)) {}

void BuyShieldByPointsCommand::onSuccess(const Value& data) {
    if (data.has("points")) {
        for (const char* name : {"points", "isprotected", "reserve1"}) {
            GameObjectManager::getInstance().updatePlayer(name, data[name]);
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
