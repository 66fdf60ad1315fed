/*
 * Keeps the active player and turns changes to what they own into new totals. Deltas are first
 * added to the present amounts by `getModifyValue` or `applyAccountChange`, the totals are then
 * written to the player, and an update event follows. Paying runs the same sum beforehand:
 * `checkUserStatus` looks for a total below 0, and `reducePlayerResource` changes nothing if there
 * is one. The rest reads the catalogue and the player for prices, locks and levels, with fallbacks
 * for a missing player.
 */
#include "game/model/GameObjectManager.h"

#include "game/model/ModelLinks.h"
#include "game/model/PlayerTownBuilding.h"
#include "platform/value/Convert.h"
#include "services/config/AppConfig.h"
#include "services/so/GameShareObjectStorage.h"
#include "services/utils/GameLog.h"

#include <algorithm>
#include <limits>

namespace tavrenn {

namespace {

constexpr char UNRELEASED_PETS_KEY[] = "playerUnreleasePetCount";
/// A total stops here rather than wrap round, whatever the server has set it to.
constexpr double MAX_TOTAL = std::numeric_limits<int>::max();

} // namespace

GameObjectManager::GameObjectManager(SingleKey) {}

GameObjectManager::~GameObjectManager() = default;

void GameObjectManager::setActivePlayer(Ref<Player> player) {
    _activePlayer = std::move(player);
}

void GameObjectManager::addPlayer(const Ref<Player>& player) {
    if (player) {
        _playerMap.try_emplace(player->gameuid(), player);
    }
}

Ref<Player> GameObjectManager::getPlayerByGameUid(std::string_view gameuid) const {
    const Ref<Player>* player = findRecord(_playerMap, gameuid);
    return player ? *player : nullptr;
}

void GameObjectManager::refreshActivePlayer(const Value& record) {
    // This reference holds the player through the call, even if `_activePlayer` is replaced
    // meanwhile. The update goes out without a player too.
    if (const Ref<Player> player = _activePlayer) {
        player->applyRecord(record);
    }
    announceUpdate();
}

void GameObjectManager::updatePlayer(std::string_view name, const Value& value) {
    refreshActivePlayer(Value::object({{std::string(name), value}}));
}

// Members whose present value is not a number are left out, which without a player means all of
// them. With 500 held, a delta of -20 is passed on as the total 480.
void GameObjectManager::applyAccountChange(const Value& deltas) {
    Value totals;
    for (const auto& [name, delta] : deltas.members()) {
        const Value current = _activePlayer ? _activePlayer->getProperty(name) : Value();
        if (current.isNumber()) {
            totals.set(name, current.toNumber() + delta.toInt());
        }
    }
    refreshActivePlayer(totals);
}

ResourceChange GameObjectManager::getModifyValue(const ResourceChange& deltas) const {
    ResourceChange totals;
    for (const auto& [resource, delta] : deltas) {
        const double current = _activePlayer ? _activePlayer->amountOf(resource) : 0;
        // The sum is made in floating point and cut to the range before it becomes an int:
        // 2147483000 plus 1000 gives 2147483647. Each delta starts from the present amount, so a
        // resource should appear only once; two of -60 on 100 would both give 40.
        totals.push_back({resource, toInt(std::clamp(current + delta, -MAX_TOTAL, MAX_TOTAL))});
    }
    return totals;
}

void GameObjectManager::updatePlayerMulit(const ResourceChange& totals) {
    if (const Ref<Player> player = _activePlayer) {
        for (const auto& [resource, total] : totals) {
            player->setAmountOf(resource, total);
        }
    }
    announceUpdate();
}

std::optional<ResourceAmount> GameObjectManager::getNeedBuys(const ResourceChange& deltas) const {
    for (const auto& [resource, total] : getModifyValue(deltas)) {
        if (total < 0) {
            // 100 held and a delta of -150 give -50, so 50 is missing; a total of exactly 0 can be
            // paid. The lower bound in `getModifyValue` keeps this negation within int.
            return ResourceAmount{resource, -total};
        }
    }
    return std::nullopt;
}

bool GameObjectManager::checkUserStatus(const ResourceChange& deltas, bool showDialog) const {
    const std::optional<ResourceAmount> shortfall = getNeedBuys(deltas);
    if (shortfall && showDialog) {
        linked<IModelDialogs>().showShortfall(shortfall->prop);
    }
    return !shortfall;
}

bool GameObjectManager::reducePlayerResource(const ResourceChange& deltas) {
    if (!checkUserStatus(deltas)) {
        return false;
    }
    changeResources(deltas);
    return true;
}

int GameObjectManager::getMaxLimitByProduceType(Resource resource) const {
    if (_activePlayer) {
        return _activePlayer->capOf(resource);
    }
    return resource == Resource::Points ? 0 : rules::storageCap({});
}

int GameObjectManager::getSpeedUpCostByLeftTime(int seconds) const {
    return rules::speedUpCost(seconds, speedUpPrices());
}

int GameObjectManager::getSpeedUpCostByLeftTime2(int seconds) const {
    return rules::speedUpCostByWholeUnits(seconds, speedUpPrices());
}

rules::SpeedUpPrices GameObjectManager::speedUpPrices() const {
    const auto priceOf = [this](std::string_view unit) {
        const SpeedUp* row = getSpeedUpByName(unit);
        if (!row) {
            GameLog::print("No speed-up row for ", unit);
        }
        // A missing row is logged but does not stop the pricing, which goes on with the blank
        // row's cost.
        return orBlank(row).cash_cost;
    };
    return {priceOf("week"), priceOf("day"), priceOf("hour"), priceOf("minite")};
}

int GameObjectManager::getTownBuildingLevel() const {
    const auto hall = _activePlayer ? _activePlayer->getPlayerTownBuilding() : nullptr;
    return hall ? hall->level() : 1;
}

Ref<PlayerBuilding> GameObjectManager::createBuildingFromType(BuildingType type,
                                                              const std::string& itemid) {
    if (!_activePlayer || type == BuildingType::None || type == BuildingType::Garbage) {
        return nullptr;
    }
    Ref<PlayerBuilding> building = PlayerBuilding::create(type, true);
    building->setItemid(itemid);
    _activePlayer->addBuilding(building);
    return building;
}

ResourceChange GameObjectManager::getProductCost(std::string_view productId) const {
    const Product& product = orBlank(getProductById(productId));
    ResourceChange deltas{{Resource::Coin, -product.coin_cost},
                          {Resource::Points, -product.cash_cost},
                          {Resource::Oil, -product.oil_cost}};
    // Only real costs stay: 50 coin and 0 oil leave just `Coin` at -50, so a resource that is not
    // charged is neither checked nor written later.
    std::erase_if(deltas, [](const ResourceAmount& delta) { return delta.num >= 0; });
    return deltas;
}

std::string GameObjectManager::isLock(const Product& product) const {
    std::string missing;
    // An id on the unlock list lifts every requirement at once.
    if (!_activePlayer || isInUnlockList(product.map_itemid)) {
        return missing;
    }
    const Config& text = AppConfig::text();
    // Called while `missing` still holds only the earlier requirements, so the "or" text appears
    // from the second one on.
    const auto orRequires = [&] {
        return (missing.empty() ? "" : text.getValue("workInProgressPopupOr")) +
               text.getValue("requires");
    };
    if (product.unlock_level > 0) {
        if (product.isUnlocked(*_activePlayer)) {
            return missing;
        }
        missing += text.getValue("requiresLevel") + std::to_string(product.unlock_level);
    }
    if (product.unlock_population > 0) {
        if (_activePlayer->population() >= product.unlock_population) {
            return missing;
        }
        missing +=
            orRequires() + std::to_string(product.unlock_population) + text.getValue("population");
    }
    if (product.unlock_battleid > 0) {
        missing += orRequires() + text.getValue("unlock_battle");
    }
    return missing;
}

void GameObjectManager::updateUnlockItemList(const std::string& id) {
    if (!isInUnlockList(id)) {
        _unlockItemList.push_back(id);
    }
}

bool GameObjectManager::isInUnlockList(std::string_view id) const {
    return std::ranges::count(_unlockItemList, id) > 0;
}

int GameObjectManager::getPlayerUnreleasePetCount() const {
    // A stored 0 counts as nothing stored, and the player's own property then decides.
    const int stored = GameShareObjectStorage::getInstance().get(UNRELEASED_PETS_KEY).toInt();
    if (stored > 0) {
        return stored;
    }
    return _activePlayer ? _activePlayer->getProperty("unreleasePetCount").toInt() : 0;
}

void GameObjectManager::updatePlayerUnreleasePetCount(int change) {
    const int count = getPlayerUnreleasePetCount() + change;
    GameShareObjectStorage::getInstance().add(UNRELEASED_PETS_KEY, count);
    // Needed as well as the store: once the count reaches 0 the reader falls back to this
    // property, and an old number there would come back.
    updatePlayer("unreleasePetCount", count);
}

void GameObjectManager::announceUpdate() {
    dispatchEvent(ActivePlayerUpdateEvent::UPDATE);
}

} // namespace tavrenn
