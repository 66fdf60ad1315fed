#include "game/business/user/GemCommands.h"

#include "game/model/GameObjectManager.h"
#include "game/model/Player.h"

namespace tavrenn {
namespace {

int deltaOf(const ResourceChange& change, Resource resource) {
    int delta = 0;
    for (const auto& [prop, num] : change) {
        delta += prop == resource ? num : 0;
    }
    return delta;
}

} // namespace

BuySouceByPointsCommand::BuySouceByPointsCommand(const std::string& shopitemid,
                                                 ResourceChange offered, Callback completion)
    : AbstractSynchronousAmfCommand("BuySouceByPoints",
                                    Value::object({{"shopitemid", shopitemid}})),
      _offered(std::move(offered)),
      _completion(std::move(completion)) {}

void BuySouceByPointsCommand::init() {
    GameObjectManager::getInstance().changeResources(_offered);
}

void BuySouceByPointsCommand::onSuccess(const Value& data) {
    complete(_completion);
    applyHeldResources(data["updatedBuildings"]);
    // The server's account of the pack takes the place of the shop's, in one step.
    ResourceChange changes;
    for (const Resource resource : {Resource::Oil, Resource::Coin, Resource::Points}) {
        const int given = data[rules::resourceName(resource)].toInt();
        if (const int change = given - deltaOf(_offered, resource); change != 0) {
            changes.push_back({resource, change});
        }
    }
    GameObjectManager::getInstance().changeResources(changes);
}

void AbstractGemTotalCommand::execute() {
    if (const Ref<Player> player = activePlayer()) {
        _gemsWhenQueued = player->points();
        _movedByRepliesWhenQueued = gemsMovedByReplies();
    }
    AbstractSynchronousAmfCommand::execute();
}

Value AbstractGemTotalCommand::upToDate(Value data) const {
    if (const Ref<Player> player = activePlayer();
        player && _gemsWhenQueued && data.has("points")) {
        // Replies to commands ahead of this one changed what the server has counted already.
        const auto byReplies =
            static_cast<double>(gemsMovedByReplies() - _movedByRepliesWhenQueued);
        const double spent = static_cast<double>(*_gemsWhenQueued) - player->points() + byReplies;
        data.set("points", std::max(data["points"].toInt() - spent, 0.0));
    }
    return data;
}

BuyShieldByPointsCommand::BuyShieldByPointsCommand(const std::string& shopitemid,
                                                   ResourceChange price, Callback completion)
    : AbstractGemTotalCommand("BuyShieldByPoints", Value::object({{"shopitemid", shopitemid}})),
      _price(std::move(price)),
      _completion(std::move(completion)) {}

void BuyShieldByPointsCommand::init() {
    // Before the request leaves, so that the total in the reply counts it already.
    GameObjectManager::getInstance().changeResources(_price);
}

void BuyShieldByPointsCommand::onSuccess(const Value& data) {
    if (data.has("points")) {
        const Value totals = upToDate(data);
        GameObjectManager& manager = GameObjectManager::getInstance();
        // A shield that paid at the tap keeps the player's own total: the server's leaves out gems
        // already spent on commands that were tapped earlier but are queued behind this one.
        if (_price.empty()) {
            manager.updatePlayer("points", totals["points"]);
        }
        manager.updatePlayer("isprotected", totals["isprotected"]);
        manager.updatePlayer("reserve1", totals["reserve1"]);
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
