/*
 * Keeps a container's amount within the capacity of its level, and shows it on the view as a fill
 * skin and a tooltip when full. Placing, a new level and the start of an upgrade each run
 * `setNumber` again with the amount held, because each can change the limit or what is shown. Army
 * camps also enter a shared list when their item id is set.
 */
#include "game/model/PlayerContainerEntity.h"

#include "game/model/GameObjectManager.h"
#include "game/model/GameState.h"
#include "game/model/LocalIds.h"
#include "platform/value/Convert.h"
#include "platform/value/PropertyTable.h"
#include "services/config/AppConfig.h"

#include <algorithm>

namespace tavrenn {

namespace {

struct Camps {
    // Weak entries, so the list does not keep a camp alive; `campArr` skips those that have
    // expired.
    std::vector<Weak<PlayerContainerEntity>> list;
};

} // namespace

PlayerContainerEntity::PlayerContainerEntity(bool isNew)
    : PlayerBuilding(BuildingType::Container, nextLocalId<PlayerContainerEntity>(), isNew) {}

std::vector<Ref<PlayerContainerEntity>> PlayerContainerEntity::campArr() {
    std::vector<Ref<PlayerContainerEntity>> camps;
    for (const auto& entry : single<Camps>().list) {
        if (auto camp = entry.lock()) {
            camps.push_back(std::move(camp));
        }
    }
    return camps;
}

void PlayerContainerEntity::clearCampArr() {
    single<Camps>().list.clear();
}

void PlayerContainerEntity::leaveCampArr() {
    std::erase_if(single<Camps>().list,
                  [this](const auto& entry) { return entry.lock().get() == this; });
}

bool PlayerContainerEntity::setProperty(std::string_view name, const Value& value) {
    static const PropertyTable<PlayerContainerEntity> TABLE{
        {"number", &PlayerContainerEntity::setNumber}};
    return TABLE.set(*this, name, value) || PlayerBuilding::setProperty(name, value);
}

const ContainerEntity& PlayerContainerEntity::record() const {
    return orBlank(findRecord(GameObjectManager::getInstance().containerEntitiesMap(), itemid()));
}

void PlayerContainerEntity::setItemid(const std::string& itemid) {
    PlayerBuilding::setItemid(itemid);
    // Leaving before joining keeps a camp from being listed twice when its id is set again, and
    // drops it if the new id is not a camp's.
    leaveCampArr();
    if (containType() == ContainType::Camp) {
        single<Camps>().list.push_back(weakOf(this));
    }
}

void PlayerContainerEntity::setLevel(int level) {
    // The level comes first, since the capacity is read from it.
    PlayerBuilding::setLevel(level);
    refreshNumber();
}

ContainType PlayerContainerEntity::containType() const {
    if (itemid() == rules::ARMY_CAMP_ID) {
        return ContainType::Camp;
    }
    if (itemid() == rules::OIL_STORAGE_ID) {
        return ContainType::Oil;
    }
    return itemid() == rules::COIN_STORAGE_ID ? ContainType::Coin : ContainType::None;
}

void PlayerContainerEntity::setNumber(int number) {
    if (!isPlaced()) {
        // Kept uncut, because a record may give the number before the level that decides the
        // capacity. `onAllMapObjectAdded` makes the cut.
        _number = number;
        return;
    }
    const int capacity = getMaxNumber();
    _number = std::min(number, capacity);

    const auto shown = view();
    if (!shown) {
        return;
    }
    // Tests the requested number, not the cut one, so both an exact fill and an excess count as
    // full.
    if (number < capacity || status() == ST_UPGRADING) {
        shown->hideStateTooltip();
    } else if (isAtHome()) {
        shown->showStateTooltip(AppConfig::text().getValue("storage_full"));
    }
    if (containType() == ContainType::Coin || containType() == ContainType::Oil) {
        shown->changeStoredSkin(storedSkin());
    }
}

std::string PlayerContainerEntity::storedSkin() const {
    const int capacity = getMaxNumber();
    // Rounds down to whole quarters: 740 of 1000 gives 2.96, hence 2 and "50" in the name. Less
    // than a quarter yields an empty name. The 4.0 avoids integer division, and the guard a
    // division by zero.
    const int quarters = capacity > 0 ? floorToInt(4.0 * _number / capacity) : 0;
    if (quarters <= 0) {
        return {};
    }
    const std::string percent = std::to_string(quarters * 25);
    if (containType() == ContainType::Coin) {
        return "GoldStorage" + percent + "_1_SE";
    }
    return "MagicStorage" + percent + (level() < 2 ? "_1_SE" : "_2_SE");
}

bool PlayerContainerEntity::isCanAddPet(std::string_view petId) const {
    const Pet& pet = orBlank(GameObjectManager::getInstance().getPetById(petId));
    // Counts the troops put into this camp, not `_number`. An exact fit is allowed.
    return _allPetsPopulation + pet.population <= ownedCapacity();
}

void PlayerContainerEntity::onAllMapObjectAdded() {
    // The base call marks it as placed; only then does `refreshNumber` cut the amount and update
    // the view.
    PlayerBuilding::onAllMapObjectAdded();
    refreshNumber();
}

void PlayerContainerEntity::startUpgrade() {
    PlayerBuilding::startUpgrade();
    // The status is already `ST_UPGRADING` at home, so this hides the tooltip of a full storage.
    refreshNumber();
}

} // namespace tavrenn
