/*
 * Turns a server record into a player's state and answers questions about stocks, caps, level and
 * logs. A named value is offered first to a table of typed fields and setters, then to the lists
 * of models, then to a store of values that are only kept. Changing coin or oil can mark producers
 * as full, and caps are worked out from the containers, so both depend on which buildings have
 * been added so far. Several methods consult the active player of the manager, who need not be the
 * player they are called on.
 */
#include "game/model/Player.h"

#include "game/model/GameObjectManager.h"
#include "game/model/ModelLinks.h"
#include "game/model/PlayerContainerEntity.h"
#include "game/model/PlayerOutputBuilding.h"
#include "platform/value/Json.h"
#include "platform/value/PropertyTable.h"
#include "services/utils/DateUtil.h"
#include "services/utils/GameLog.h"

#include <algorithm>
#include <cmath>

namespace tavrenn {

namespace {

enum class StoredAs { Text, Integer, Real, Millis, Flag, Anything };

/// The members of the record that no rule reads.
constexpr std::pair<std::string_view, StoredAs> STORED_MEMBERS[]{
    {"id", StoredAs::Text},
    {"uid", StoredAs::Text},
    {"uname", StoredAs::Text},
    {"areaName", StoredAs::Text},
    {"fuid", StoredAs::Text},
    {"lang", StoredAs::Text},
    {"deployed_gameuid", StoredAs::Text},
    {"unlockpets", StoredAs::Text},
    {"sex", StoredAs::Integer},
    {"authcode", StoredAs::Integer},
    {"is_access", StoredAs::Integer},
    {"isnew", StoredAs::Integer},
    {"createtime", StoredAs::Integer},
    {"lastlogintime", StoredAs::Integer},
    {"loginday", StoredAs::Integer},
    {"mapincremental", StoredAs::Integer},
    {"itemincremental", StoredAs::Integer},
    {"neutraltime", StoredAs::Integer},
    {"max_deploy_num", StoredAs::Integer},
    {"rewardNum", StoredAs::Integer},
    {"reserve2", StoredAs::Integer},
    {"reserve3", StoredAs::Integer},
    {"unreleasePetCount", StoredAs::Integer},
    {"populationmax", StoredAs::Integer},
    {"updatetime", StoredAs::Real},
    {"pwupdatetime", StoredAs::Millis},
    {"dailyLoginActivity", StoredAs::Flag},
    {"isTweenBar", StoredAs::Flag},
    {"activityArr", StoredAs::Anything},
    {"loginActivity", StoredAs::Anything},
    {"usertimequeue", StoredAs::Anything},
};

// Fixes the type on the way in, so a later read gives the converted value and not the one sent.
// Millis multiplies by 1000, so 5 is kept as 5000.
Value convert(const Value& value, StoredAs type) {
    switch (type) {
    case StoredAs::Text:
        return value.textOr();
    case StoredAs::Integer:
        return value.toInt();
    case StoredAs::Real:
        return value.toNumber();
    case StoredAs::Millis:
        return value.toNumber() * 1000;
    case StoredAs::Flag:
        return value.toBool();
    case StoredAs::Anything:
        break;
    }
    return value;
}

/// Whether a job runs on it, or has just been ended and waits for the ticker.
bool hasJob(const PlayerBuilding& building) {
    using enum BuildingStatus;
    constexpr BuildingStatus JOBS[]{ST_CONSTRUCTING, ST_UPGRADING, ST_DESTORIED,
                                    ST_REPAIRING,    ST_SPEEDUPED, ST_CANCELED};
    return std::ranges::count(JOBS, building.status()) > 0;
}

} // namespace

Player::Player() = default;

Player::~Player() = default;

void Player::applyRecord(const Value& record) {
    // The order of the record matters: an oil amount that is applied before any producers are
    // appended finds none to mark as full.
    for (const auto& [name, value] : record.members()) {
        setProperty(name, value);
    }
}

bool Player::setProperty(std::string_view name, const Value& value) {
    // Names bound to setters run their side effects here too: a level of 0 becomes 1, and a coin
    // amount can mark producers as full.
    static const PropertyTable<Player> TABLE{
        {"gameuid", &Player::_gameuid},
        {"coin", &Player::setCoin},
        {"oil", &Player::setOil},
        {"points", &Player::_points},
        {"cup", &Player::_cup},
        {"exp", &Player::_exp},
        {"level", &Player::setLevel},
        {"population", &Player::_population},
        {"payNum", &Player::_payNum},
        {"reserve1", &Player::_reserve1},
        {"isprotected", &Player::_isprotected},
        {"gravestones", &Player::_gravestones},
        {"pvelog", &Player::setPvelog},
        {"beAttackedLogs", &Player::setBeAttackedLogs},
        {"achievementArr", &Player::setAchievementArr},
    };
    // A later handler sees the name only if the earlier ones returned false, and the result is
    // false when none of them took it.
    return TABLE.set(*this, name, value) || appendList(name, value) || store(name, value);
}

bool Player::store(std::string_view name, const Value& value) {
    for (const auto& [member, type] : STORED_MEMBERS) {
        if (member == name) {
            _stored.set(name, convert(value, type));
            return true;
        }
    }
    return false;
}

// Reads the live number fields first, then the two texts, and only then the stored values. The
// lists and logs are not covered, so their names fall through to the store.
Value Player::getProperty(std::string_view name) const {
    static constexpr std::pair<std::string_view, int Player::*> NUMBERS[]{
        {"coin", &Player::_coin},
        {"oil", &Player::_oil},
        {"points", &Player::_points},
        {"cup", &Player::_cup},
        {"exp", &Player::_exp},
        {"level", &Player::_level},
        {"population", &Player::_population},
        {"payNum", &Player::_payNum},
        {"reserve1", &Player::_reserve1},
        {"isprotected", &Player::_isprotected},
    };
    for (const auto& [member, field] : NUMBERS) {
        if (member == name) {
            return this->*field;
        }
    }
    if (name == "gameuid") {
        return _gameuid;
    }
    return name == "gravestones" ? Value(_gravestones) : _stored[name];
}

// Compares ids and not objects, so a second model with the same id also counts as active. Without
// an active player the answer is false.
bool Player::isActiveUser() const {
    const auto& active = GameObjectManager::getInstance().activePlayer();
    return active && active->_gameuid == _gameuid;
}

int Player::amountOf(Resource resource) const {
    if (resource == Resource::Points) {
        return _points;
    }
    return resource == Resource::Coin ? _coin : _oil;
}

void Player::setAmountOf(Resource resource, int amount) {
    switch (resource) {
    case Resource::Coin:
        setCoin(amount);
        break;
    case Resource::Oil:
        setOil(amount);
        break;
    case Resource::Points:
        _points = amount;
        break;
    }
}

void Player::setCoin(int coin) {
    _coin = coin;
    // Must follow the assignment, because the check reads the amount just written when this is the
    // active player.
    updateMaxCoin();
}

void Player::setOil(int oil) {
    _oil = oil;
    markProducersFullAtCap(Resource::Oil);
}

void Player::updateMaxCoin() {
    if (const Ref<Player> active = GameObjectManager::getInstance().activePlayer()) {
        active->markProducersFullAtCap(Resource::Coin);
    }
}

void Player::markProducersFullAtCap(Resource resource) const {
    // Only an exact match counts: at a cap of 5000, a stock of 5000 goes on to the producers,
    // while 4999 or 5001 returns here.
    if (amountOf(resource) != GameObjectManager::getInstance().getMaxLimitByProduceType(resource)) {
        return;
    }
    // A copy, because the producers' listeners run meanwhile.
    for (const auto& producer : List<PlayerOutputBuilding>(_outputBuildings)) {
        // A producer with a job is passed over, since writing the full status would replace the
        // status that its job depends on.
        if (producer->produceType() == resource && !hasJob(*producer)) {
            producer->setStatus(BuildingStatus::ST_HARVEST_FULL);
        }
    }
}

int Player::capOf(Resource resource) const {
    if (resource == Resource::Points) {
        return 0;
    }
    const ContainType kind = resource == Resource::Coin ? ContainType::Coin : ContainType::Oil;
    std::vector<int> capacities;
    for (const auto& container : _containerEntities) {
        if (container->containType() != kind) {
            continue;
        }
        // A container without a row is only logged; its due capacity still joins the list below.
        if (!container->hasRecord()) {
            GameLog::print("No storage row for ", container->itemid());
        }
        capacities.push_back(container->dueCapacity());
    }
    return rules::storageCap(capacities);
}

bool Player::checkAddCoin(int amount, bool clamp) const {
    return checkAdd(Resource::Coin, amount, clamp);
}

bool Player::checkAddOil(int amount, bool clamp) const {
    return checkAdd(Resource::Oil, amount, clamp);
}

bool Player::checkAdd(Resource resource, int amount, bool clamp) const {
    const int cap = capOf(resource);
    // Adding as double avoids integer overflow for large amounts. Landing on the cap still fits:
    // with 900 in stock and a cap of 1000, adding 100 passes and 101 does not.
    const bool fits = static_cast<double>(amountOf(resource)) + amount <= cap;
    if (!fits && clamp) {
        // This sets the stock to the cap itself, not to the sum. The result stays false, so a
        // caller must not take it to mean that nothing was credited.
        GameObjectManager::getInstance().updatePlayerMulit({{resource, cap}});
    }
    return fits;
}

// Returns the first row whose end lies above the experience, which relies on the rows being
// visited in rising order. With ends at 100 and 250, an experience of 99 gives the first row and
// 100 the second. Since the row is noted before the test, 300 gives the last one.
const Level* Player::getLevelsInfo(int experience) {
    const Level* found = nullptr;
    for (const auto& [id, level] : GameObjectManager::getInstance().getLevels()) {
        found = &level;
        if (level.levelupexp > experience) {
            break;
        }
    }
    return found;
}

void Player::setUserLevelAndMaxEnergy(int experience) {
    _exp = experience;
    const Level* row = getLevelsInfo(experience);
    if (!row) {
        // Without level rows only the experience has changed; the bounds and the level keep their
        // values.
        return;
    }
    const Level* previous = GameObjectManager::getInstance().getlevelById(row->id - 1);
    _maxEnergy = row->power;
    _levelUpExp = row->levelupexp;
    // A level begins where the previous one ends. With ends at 100 and 250, an experience of 120
    // gives a start of 100 and an end of 250.
    _currentlyLevelExp = (previous ? previous : row)->levelupexp;
    if (isActiveUser()) {
        // The level is never lowered here, even if the rows give a smaller one for this
        // experience.
        _level = std::max(_level, row->id);
    }
}

bool Player::isShielded() const {
    // The comparison is strict, so the shield is already over at its very end time.
    return shieldEndMillis() > DateUtil::serverNow();
}

std::vector<GridPoint> Player::getGraveStonesArray() const {
    // Text that cannot be parsed is replaced by a default value, so the missing result is never
    // read.
    const Value stones = parseJson(_gravestones).value_or(Value());
    std::vector<GridPoint> cells;
    for (const Value& stone : stones.items()) {
        cells.push_back({stone["gridx"].toInt(), stone["gridy"].toInt()});
    }
    return cells;
}

void Player::setPvelog(const Value& log) {
    // Builds a new log in place of any earlier one, so the content must be set afterwards.
    _pvelog.emplace(log["battlemapid"].toInt());
    _pvelog->setContent(log["content"].textOr());
}

void Player::setBeAttackedLogs(const Value& logs) {
    if (!logs.isList()) {
        return;
    }
    _beAttackedLogs = logs.items();
    // Stable sorting keeps attacks with equal times in the order they were sent.
    std::ranges::stable_sort(_beAttackedLogs, std::greater(), [](const Value& log) {
        const double time = log["updatetime"].toNumber();
        // NaN compares false with everything, which would break the ordering that the sort
        // requires. Counting it as 0 puts such logs after those with a positive time.
        return std::isnan(time) ? 0 : time;
    });
    if (!_beAttackedLogs.empty()) {
        linked<IModelHud>().showBattleLogTipIcon();
    }
}

void Player::setAchievementArr(const Value& entries) {
    if (!entries.isList()) {
        return;
    }
    // The entries are replaced and not merged, so an achievement absent from the new list
    // disappears.
    _achievementArr.clear();
    for (const Value& entry : entries.items()) {
        _achievementArr.push_back(
            {entry["itemid"].textOr(), entry["count"].toInt(), entry["level"].toInt()});
    }
}

} // namespace tavrenn
