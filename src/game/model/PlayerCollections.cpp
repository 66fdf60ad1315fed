// The half of `Player` that keeps the base and the army.

#include "game/model/ModelLinks.h"
#include "game/model/Player.h"
#include "game/model/PlayerBarrackBuilding.h"
#include "game/model/PlayerBomb.h"
#include "game/model/PlayerContainerEntity.h"
#include "game/model/PlayerDefenceEntity.h"
#include "game/model/PlayerGarbage.h"
#include "game/model/PlayerOutputBuilding.h"
#include "game/model/PlayerProp.h"
#include "game/model/PlayerTownBuilding.h"
#include "game/model/PlayerWall.h"
#include "game/model/PlayerWorkerBuilding.h"
#include "game/model/catalogue/Pet.h"
#include "platform/value/Convert.h"

#include <algorithm>

namespace tavrenn {

namespace {

/// Each kind of building, by the name of its list in a record.
constexpr std::pair<std::string_view, BuildingType> LISTS[]{
    {"townBuildings", BuildingType::Town},
    {"workerBuildings", BuildingType::Worker},
    {"barrackBuildings", BuildingType::Barrack},
    {"outputBuildings", BuildingType::Output},
    {"containerEntities", BuildingType::Container},
    {"defenceEntities", BuildingType::Defence},
    {"walls", BuildingType::Wall},
    {"bombs", BuildingType::Bomb},
    {"garbages", BuildingType::Garbage},
};

/// One model for each element that is a record.
template <class Factory>
auto modelsOf(const Value& elements, Factory makeModel) {
    // The element type follows from what the factory returns, so one template serves both concrete
    // models and `PlayerBuilding` references.
    std::vector<decltype(makeModel())> models;
    for (const Value& element : elements.items()) {
        // Elements that are not objects are skipped: a list of one record, a null and a number
        // yields one model.
        if (element.isObject()) {
            models.emplace_back(makeModel())->applyRecord(element);
        }
    }
    return models;
}

template <class Model>
void append(Player::List<Model>& list, const Value& elements) {
    // Each model has its record applied before it joins the list, so a search of the list never
    // meets a half-loaded one.
    for (const auto& model : modelsOf(elements, [] { return make<Model>(); })) {
        list.push_back(model);
    }
}

template <class Model, class Predicate>
Ref<Model> firstWhere(const Player::List<Model>& list, Predicate matches) {
    const auto found =
        std::ranges::find_if(list, [&](const auto& model) { return matches(*model); });
    // With several matches, the first in list order wins.
    return found == list.end() ? nullptr : *found;
}

template <class Model>
Ref<Model> withDataId(const Player::List<Model>& list, int dataid) {
    return firstWhere(list, [dataid](const Model& model) { return model.dataid() == dataid; });
}

template <class Model>
Player::List<Model> withItemId(Player::List<Model> list, std::string_view itemid, int minLevel) {
    // The list came in by value, so this thins out a copy and the player's own list keeps its
    // entries. The minimum level is inclusive.
    std::erase_if(list, [&](const auto& model) {
        return model->itemid() != itemid || model->level() < minLevel;
    });
    return list;
}

template <class Model, class Predicate>
void removeWhere(Player::List<Model>& list, Predicate matches) {
    std::erase_if(list, [&](const Ref<Model>& model) {
        if (!matches(*model)) {
            return false;
        }
        if constexpr (std::is_same_v<Model, PlayerContainerEntity>) {
            // The camp list is separate from the player's lists. A camp that something else still
            // holds would go on being returned by `campArr` if it did not leave here.
            model->leaveCampArr();
        }
        return true;
    });
}

} // namespace

// The one place that ties a type to its list. `Self` may be const, in which case the function
// receives a const list, so readers and writers can share the switch.
template <class Self, class Function>
void Player::withListOf(Self& self, BuildingType type, Function function) {
    switch (type) {
    case BuildingType::Town:
        return function(self._townBuildings);
    case BuildingType::Worker:
        return function(self._workerBuildings);
    case BuildingType::Barrack:
        return function(self._barrackBuildings);
    case BuildingType::Output:
        return function(self._outputBuildings);
    case BuildingType::Defence:
        return function(self._defenceEntities);
    case BuildingType::Container:
        return function(self._containerEntities);
    case BuildingType::Wall:
        return function(self._walls);
    case BuildingType::Bomb:
        return function(self._bombs);
    case BuildingType::Garbage:
        return function(self._garbages);
    case BuildingType::None:
        // `None` selects the props. Loops over `LISTS` do not reach them, as it has no such entry,
        // but a caller that passes a type through must exclude it itself, as `flushBuilding` does.
        return function(self._props);
    }
}

// Adds to what is already there without clearing it. The result says whether the name is a known
// list, so an empty list still gives true.
bool Player::appendList(std::string_view name, const Value& elements) {
    for (const auto& [listName, kind] : LISTS) {
        if (listName == name) {
            for (const auto& model :
                 modelsOf(elements, [type = kind] { return PlayerBuilding::create(type); })) {
                // Going through `addBuilding` instead of pushing directly also registers output
                // buildings and garbage with the status ticker.
                addBuilding(model);
            }
            return true;
        }
    }
    if (name == "props") {
        append(_props, elements);
    } else if (name == "road_walls") {
        append(_road_walls, elements);
    } else if (name == "pets") {
        append(_pets, elements);
    } else {
        return false;
    }
    return true;
}

Player::List<PlayerBuilding> Player::buildingsOfType(BuildingType type) const {
    List<PlayerBuilding> buildings;
    // Copies the references, not the models: changing the returned list leaves the player's alone,
    // while changing a model in it shows everywhere.
    withListOf(*this, type, [&](const auto& list) { buildings.assign(list.begin(), list.end()); });
    return buildings;
}

void Player::addBuilding(const Ref<PlayerBuilding>& building) {
    if (!building) {
        return;
    }
    const BuildingType type = building->type();
    withListOf(*this, type, [&]<class Model>(List<Model>& list) {
        // The cast is unchecked. `type()` alone picks the list, so it must agree with the model's
        // real class.
        list.push_back(std::static_pointer_cast<Model>(building));
    });
    if (type == BuildingType::Output || type == BuildingType::Garbage) {
        linked<IStatusTicker>().add(*building);
    }
}

Player::List<PlayerBuilding> Player::getBuildingsByItemId(std::string_view itemid,
                                                          int minLevel) const {
    // The id's type picks one list, and only that list is filtered.
    return withItemId(buildingsOfType(getBuildingTypeById(itemid)), itemid, minLevel);
}

Player::List<PlayerContainerEntity>
Player::getPlayerContainerEntityByItemId(std::string_view itemid, int minLevel) const {
    return withItemId(_containerEntities, itemid, minLevel);
}

Ref<PlayerTownBuilding> Player::getPlayerTownBuilding() const {
    return _townBuildings.empty() ? nullptr : _townBuildings.front();
}

Ref<PlayerBuilding> Player::getBuildingByDataId(int dataid) const {
    Ref<PlayerBuilding> found;
    for (const auto& [listName, type] : LISTS) {
        // Each pass overwrites `found`, so the loop must stop at the first hit. Props and road
        // walls are not searched.
        withListOf(*this, type, [&](const auto& list) { found = withDataId(list, dataid); });
        if (found) {
            break;
        }
    }
    return found;
}

Ref<PlayerBarrackBuilding> Player::getPlayerBarrackBuildingByDataId(int dataid) const {
    return withDataId(_barrackBuildings, dataid);
}

Ref<PlayerWorkerBuilding> Player::getPlayerWorkerBuildingByBuildDataid(int dataid) const {
    // Compares the building that the hut works on, not the hut's own data id.
    // `PlayerBuilding::getBuildingTimeLeft` relies on this to find its job.
    return firstWhere(_workerBuildings,
                      [dataid](const auto& hut) { return hut.build_dataid() == dataid; });
}

int Player::getPlayerContainerEntityMaxNumberByItemId(std::string_view itemid) const {
    int capacity = 0;
    for (const auto& container : _containerEntities) {
        if (container->itemid() == itemid) {
            // A camp still on offer adds 0: two owned camps of 20 and 30 beside an offered one of
            // 30 give 50.
            capacity += container->ownedCapacity();
        }
    }
    return capacity;
}

void Player::updateInBuildingResource(const Value& updatedBuildings) {
    for (const Value& entry : updatedBuildings.items()) {
        const int dataid = entry["dataid"].toInt();
        const int number = entry["number"].toInt();
        const std::optional<Resource> resource = rules::resourceFromName(entry["type"].textOr());
        const auto hall = withDataId(_townBuildings, dataid);
        // A hall holds both resources, so the type decides which amount is set. An unknown type
        // name leaves the optional empty, which equals neither.
        if (hall && resource == Resource::Coin) {
            hall->setCoin(number);
        } else if (hall && resource == Resource::Oil) {
            // A container is found by data id alone, since it has a single amount. Entries that
            // match nothing are passed over.
            hall->setOil(number);
        } else if (const auto container = withDataId(_containerEntities, dataid)) {
            container->setNumber(number);
        }
    }
}

void Player::removeBuilding(std::string_view itemid, int dataid) {
    const auto matches = [&](const PlayerBuilding& model) {
        return model.itemid() == itemid && model.dataid() == dataid;
    };
    for (const auto& [listName, type] : LISTS) {
        // The town hall is never removed this way, and garbage has `removeGarbageByDataId`.
        if (type != BuildingType::Town && type != BuildingType::Garbage) {
            withListOf(*this, type, [&](auto& list) { removeWhere(list, matches); });
        }
    }
}

void Player::removeGarbageByDataId(int dataid) {
    // If nothing matches, the search gives null, which equals no entry, and the list stays as it
    // is.
    std::erase(_garbages, withDataId(_garbages, dataid));
}

void Player::removePropByDataId(int dataid) {
    // Road walls are tried only when no prop was erased, so a prop wins if both have the data id.
    if (std::erase(_props, withDataId(_props, dataid)) == 0) {
        std::erase(_road_walls, withDataId(_road_walls, dataid));
    }
}

void Player::flushBuilding(BuildingType type) {
    if (type == BuildingType::Town || type == BuildingType::Garbage || type == BuildingType::None) {
        return;
    }
    const auto isUnsent = [](const PlayerBuilding& model) {
        // Of two purchases with data id -1, the one still being placed goes, and the one already
        // sent stays to receive its reply.
        return model.dataid() < 1 && !model.isPurchaseSent();
    };
    withListOf(*this, type, [&](auto& list) { removeWhere(list, isUnsent); });
}

void Player::hideBarrackList() {
    for (const auto& barrack : _barrackBuildings) {
        barrack->clearitems();
    }
}

void Player::addPets(Ref<PlayerPetGroup> group) {
    if (group) {
        // Does not merge: a second group of the same item id stands beside the first.
        // `addProducePet` is the one that looks for an existing group.
        _pets.push_back(std::move(group));
    }
}

bool Player::hasTroops() const {
    // The numbers have to be checked because a group that has dropped to zero is not taken out of
    // the list.
    return std::ranges::any_of(_pets, [](const auto& group) { return group->number() > 0; });
}

void Player::addProducePet(const std::string& itemid) {
    if (const auto group =
            firstWhere(_pets, [&](const auto& each) { return each.itemid() == itemid; })) {
        group->setNumber(group->number() + 1);
    } else {
        addPets(make<PlayerPetGroup>(itemid, 1));
    }
}

void Player::updatePetNumberByDataId(std::string_view itemid) {
    for (const auto& group : _pets) {
        if (group->itemid() == itemid) {
            group->setNumber(group->number() - 1);
        }
    }
}

Ref<PlayerPetGroup> Player::getPlayerPetById(const std::string& id) const {
    const auto group = firstWhere(
        _pets, [&](const auto& each) { return each.itemid() == id && each.hasRecord(); });
    // The substitute is not added to the army, so changing its number does not give the player
    // troops.
    return group ? group : make<PlayerPetGroup>(id);
}

Player::List<PlayerPetGroup> Player::getPlayerPetByItemId(std::string_view id) const {
    List<PlayerPetGroup> groups = _pets;
    std::erase_if(groups, [id](const auto& group) {
        // An empty id lets every group with a record through.
        return !group->hasRecord() || (!id.empty() && group->itemid() != id);
    });
    return groups;
}

int Player::freeCampRoom() const {
    double room = getPlayerContainerEntityMaxNumberByItemId(rules::ARMY_CAMP_ID);
    for (const auto& group : _pets) {
        // With room for 50, ten troops of population 1 and four of population 5 leave 20. The
        // result is negative when the army exceeds its camps. Multiplying as doubles avoids int
        // overflow.
        room -= static_cast<double>(group->pet().population) * group->number();
    }
    return toInt(room);
}

int Player::checkPlayerContainerEntities(int population) const {
    // An exact fit is accepted. The answer is the population itself or -1, not the room that is
    // left.
    return freeCampRoom() >= population ? population : -1;
}

int Player::checkPlayerContainerEntities(Resource resource, int amount) const {
    // Leaves the town hall's share out of the cap. If the rest is 3000 and 2500 is held, asking
    // for 800 gives 500. Holding more than the rest gives a negative result.
    const double storages = capOf(resource) - rules::TOWN_HALL_CAPACITY;
    return toInt(std::min<double>(amount, storages - amountOf(resource)));
}

} // namespace tavrenn
