/*
 * Checks how the catalogue is read from XML, and then whether the database built into the game
 * fits together. The first tests parse a few handwritten rows each and look at filing, shop tabs,
 * picture paths and atlas frames. The later ones load the built-in file anew for each test and
 * follow its references, its per-level lists and its prices. They fail on a data mistake just as
 * on a code mistake, so their messages name the id at fault.
 */
#include "game/model/GameObjectManager.h"
#include "platform/core/Files.h"
#include "platform/value/Strings.h"
#include "rules/BattleMapInfo.h"
#include "services/config/AppConfig.h"
#include "services/config/ContentFile.h"
#include "services/texture/FreameRect.h"
#include "services/utils/GameLog.h"
#include "support/ScopeTest.h"

#include <gmock/gmock.h>

namespace tavrenn::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class CatalogueTest : public ScopeTest {
public:
    void read(std::string_view database) {
        // The log must be redirected before the catalogue is read, because unknown attributes are
        // reported while it is being parsed.
        GameLog::setConsole(
            [this](GameLog::Level, const std::string& line) { log.push_back(line); });
        catalogue.init(Xml::parse(database).value());
    }

    GameObjectManager& catalogue = GameObjectManager::getInstance();
    std::vector<std::string> log;
};

TEST_F(CatalogueTest, OnlyTheChildrenOfGroupsAreFiledWhateverTheGroupIsCalled) {
    // The building directly under the root and the pet inside the nested element must both be
    // skipped. The group's own id doesn't influence how its children are filed.
    read(R"(<db><TownBuilding id="200009"/>
        <Group id="Pet">
            <TownBuilding id="200001" colour="red" grid="2_3" angles="NE,SW,up" fixtime="x"/>
            <Pet id="1" name="first"/><Pet id="1" name="second"/>
            <Prop id="5" in_Store="0" is_Limited="1" startDate="1000" duration="1"/>
            <Other><Pet id="2"/></Other>
        </Group></db>)");
    const auto* hall = catalogue.getBuildingByIdAndType("200001", BuildingType::Town);
    ASSERT_TRUE(hall);
    // The grid "2_3" is split into width and length, and a fixtime that is no number reads as 0
    // without a line in the log.
    EXPECT_EQ(std::tuple(hall->iso_width, hall->iso_length, hall->fixtime), std::tuple(2, 3, 0));
    EXPECT_TRUE(hall->hasAngle("SW"));
    EXPECT_THAT(log, ElementsAre("Failed to apply property = colour on TownBuilding"));
    EXPECT_THAT(catalogue.townBuildingsMap(), SizeIs(1));
    // The right id under the wrong building type finds nothing.
    EXPECT_FALSE(catalogue.getBuildingByIdAndType("200001", BuildingType::Output));

    EXPECT_EQ(catalogue.getPetById("1")->name, "second");
    // The array keeps both rows with id 1, while a lookup by that id gives the later one.
    EXPECT_THAT(catalogue.petMapArray(), SizeIs(2));
    EXPECT_FALSE(catalogue.getPropById("5")->inStore);
    EXPECT_TRUE(catalogue.getPropById("5")->isExpired());
}

TEST_F(CatalogueTest, AShopTabTakesItsPlaceFromItsFirstRow) {
    read(R"(<db><Group>
        <ShopItem id="9" type="Army" in_store="3"/><ShopItem id="1" type="Army" in_store="7"/>
    </Group></db>)");
    // The tab takes the 3 of the row that comes first in the document, although the other row has
    // the smaller id.
    EXPECT_EQ(catalogue.shopItemTypeMap().at("Army").sell_index, 3);
    EXPECT_THAT(catalogue.shopItemMap().at("Army"), SizeIs(2));
}

TEST_F(CatalogueTest, AShopPictureLiesInTheFolderOfItsKindAndNeverOutside) {
    AppConfig::env().populate("shop_assets_url=/shop");
    read(R"(<database><Group>
        <Prop id="1" type="tree" base_cache_key="oak"/>
        <Item id="2" name="cart" type="car" base_cache_key="cart"/>
        <Item id="3" name="bad" type=".." base_cache_key="save"/>
    </Group></database>)");
    // A prop's own type is ignored and its folder is always "prop", whereas an item's type names
    // the folder. A type of ".." would climb out of it, so that item gets an empty path.
    EXPECT_EQ(catalogue.getPropById("1")->getShopImage(), "/shop/prop/oak.clips");
    EXPECT_EQ(catalogue.getItemById("2")->getShopImage(), "/shop/car/cart.clips");
    EXPECT_EQ(catalogue.getItemById("3")->getShopImage(), "");
}

TEST_F(CatalogueTest, FramesOfOneNameAreAppendedInDocumentOrder) {
    // Starts with a frame already filed, because reading an atlas must add to the map and not
    // replace what is there: a_1 ends up with x values 1, 2 and 3.
    Catalogue::ByText<std::vector<FreameRect>> frames{{"a_1", {{.x = 1}}}};
    const auto atlas = Xml::parse(R"(<atlas>
        <SubTexture name="a_1" x="2"/><SubTexture name="b" offy="4"/><SubTexture name="a_1" x="3"/>
    </atlas>)");
    Catalogue::initXML(atlas.value(), frames);
    ASSERT_THAT(frames["a_1"], SizeIs(3));
    EXPECT_EQ(frames["a_1"].back().x, 3);
    EXPECT_EQ(frames["b"].at(0).offy, 4);
}

class ShippedDatabase : public CatalogueTest {
public:
    // Reading in the constructor means that the log already holds any complaints when a test body
    // starts. A missing or malformed file throws here.
    ShippedDatabase() { read(readFile(builtInFile("database.local.xml")).value()); }

    /// The record of a building or of garbage, or null.
    const AbstractStaticMapObject* find(const std::string& itemid) const {
        // The type is derived from the id itself, so callers need not know it; an id that is no
        // building is tried as garbage.
        const auto* building =
            catalogue.getBuildingByIdAndType(itemid, getBuildingTypeById(itemid));
        return building ? building : catalogue.getGarbageByItemid(itemid);
    }

    int topHallLevel() const { return find(rules::TOWN_HALL_ID)->maxLevel; }

    int allowed(int hallLevel, const std::string& itemid) const {
        // Throws when the hall level has no row, which fails the test.
        return catalogue.buildingMaxNumMap().at(hallLevel).getNumByItemId(itemid);
    }

    /// The level that a building can reach under a town hall.
    int reachableLevel(int hallLevel, const std::string& itemid) const {
        // Entry n is the hall level needed to go from level n to n + 1. With needs of 1 and 2, a
        // hall of level 1 allows level 2 and a hall of level 2 allows level 3. The size check ends
        // the climb at the last entry.
        const rules::LevelList& needs = catalogue.buildingUpgradeMap().at(itemid).unlock_level;
        int level = 1;
        while (level <= needs.size() && needs.at(level) <= hallLevel) {
            ++level;
        }
        return level;
    }
};

TEST_F(ShippedDatabase, EveryAttributeIsKnown) {
    EXPECT_THAT(log, IsEmpty());
    EXPECT_THAT(catalogue.defenceEntitiesMap(), SizeIs(7));
    EXPECT_THAT(catalogue.petMapArray(), SizeIs(10));
}

TEST_F(ShippedDatabase, EveryIdThatItRefersToExists) {
    for (const auto& [category, rows] : catalogue.shopItemMap()) {
        for (const auto& [id, row] : rows) {
            EXPECT_TRUE(find(row.itemid) || catalogue.getItemById(row.itemid)) << id;
            if (row.cash_cost > 0) {
                // A row sold for real money refers to a payment pack by its own id less a fixed
                // base. Price and amount are held in both places and must agree.
                const PayInfo& pack =
                    orBlank(catalogue.getPayInfoById(std::stoi(id) - PayInfo::SHOP_ID_BASE));
                EXPECT_EQ(pack.cashnum, row.cash_cost) << id;
                EXPECT_EQ(pack.redgemnum, row.amount) << id;
            }
        }
    }
    for (int level = 1; level <= topHallLevel(); ++level) {
        EXPECT_TRUE(catalogue.getPvpCostById(level)) << level;
        for (const BuildingMaxNum::Entry& limit : catalogue.buildingMaxNumMap().at(level).infoarr) {
            EXPECT_TRUE(find(limit.itemid)) << limit.itemid;
        }
    }
    for (const auto& [id, piece] : catalogue.initMap()) {
        EXPECT_EQ(orBlank(find(piece.itemid)).type, piece.type) << id;
    }
    for (const Achievement& achievement : catalogue.achievementMapArray()) {
        // The building id is the part after the last underscore, as in "building_220001"; goals
        // without a quest type refer to nothing.
        EXPECT_TRUE(achievement.questType.empty() || find(split(achievement.questType, "_").back()))
            << achievement.id;
    }
    for (const char* unit : {"week", "day", "hour", "minite"}) {
        EXPECT_TRUE(catalogue.getSpeedUpByName(unit)) << unit;
    }
    EXPECT_THAT(catalogue.pvemapMap(), SizeIs(rules::BattleMapInfo::MAP_COUNT));
    for (const auto& [id, map] : catalogue.pvemapMap()) {
        // A nextid of 0 marks the end of a chain of maps.
        EXPECT_TRUE(map.nextid == 0 || catalogue.pvemapMap().contains(map.nextid)) << id;
        for (const rules::LayoutEntry& entry : rules::BattleMapInfo::getMapInfo(id).objects()) {
            // This must stop the test on failure, since the next check reads through the pointer.
            ASSERT_TRUE(find(entry.itemid)) << id << ": " << entry.itemid;
            // Records whose maximum level is below 1 may still be placed at level 1.
            EXPECT_LE(entry.level, std::max(1, find(entry.itemid)->maxLevel))
                << id << ": " << entry.itemid;
        }
    }
}

TEST_F(ShippedDatabase, EveryPerLevelListReachesItsMaximumLevel) {
    // Levels count from 1, and a 0 at any level up to the maximum is taken as a gap in the list.
    const auto expectFilled = [](const std::string& id, int levels,
                                 std::vector<rules::LevelList> lists) {
        EXPECT_GE(levels, 1) << id;
        for (const rules::LevelList& list : lists) {
            for (int level = 1; level <= levels; ++level) {
                EXPECT_NE(list.at(level), 0) << id << " at level " << level;
            }
        }
    };
    // Takes pointers to members, so one helper can check different lists on different record
    // types. An upgrade row must exist exactly when a building has more than one level.
    const auto expectBuildings = [&](const auto& records, auto... lists) {
        for (const auto& [id, record] : records) {
            expectFilled(id, record.maxLevel, {record.*lists...});
            EXPECT_EQ(catalogue.buildingUpgradeMap().contains(id), record.maxLevel > 1) << id;
        }
    };
    constexpr auto HEALTHS = &AbstractStaticMapObject::healths;
    expectBuildings(catalogue.townBuildingsMap(), HEALTHS);
    expectBuildings(catalogue.workerBuildingsMap(), HEALTHS);
    expectBuildings(catalogue.wallMap(), HEALTHS);
    expectBuildings(catalogue.bombMap(), &Bomb::levelhurt);
    expectBuildings(catalogue.barrackBuildingsMap(), HEALTHS, &BarrackBuilding::population);
    expectBuildings(catalogue.containerEntitiesMap(), HEALTHS, &ContainerEntity::input);
    expectBuildings(catalogue.defenceEntitiesMap(), HEALTHS, &DefenceEntity::levelhurt);
    expectBuildings(catalogue.outputBuildingsMap(), HEALTHS, &OutputBuilding::output,
                    &OutputBuilding::producerate);

    for (const auto& [id, upgrade] : catalogue.buildingUpgradeMap()) {
        // Going from level 1 to the maximum takes one step less than there are levels, so a
        // building with 3 levels needs 2 costs, unlock levels and times.
        const int steps = orBlank(find(id)).maxLevel - 1;
        expectFilled(id, steps, {upgrade.cost, upgrade.unlock_level});
        EXPECT_EQ(upgrade.time.size(), steps) << id;
    }
    for (const Pet& pet : catalogue.petMapArray()) {
        expectFilled(pet.id, pet.maxlevel, {pet.healths, pet.levelhurt, pet.oil_cost});
        // A pet that needs a higher barrack level than exists could never be trained.
        EXPECT_LE(pet.unlock_level, find("220001")->maxLevel) << pet.id;
    }
    for (const Achievement& goal : catalogue.achievementMapArray()) {
        expectFilled(goal.id, goal.maxLevel, {goal.needPoint, goal.experience, goal.pointReward});
    }
}

// A player who never pays gems buys and upgrades whatever fits under the caps, until nothing does.
TEST_F(ShippedDatabase, EverythingIsAffordableAtTheHallLevelThatUnlocksIt) {
    // Kept from one hall level to the next, so each round starts with what the previous one has
    // built.
    std::map<std::string, int> levels;
    for (int hall = 1; hall <= topHallLevel(); ++hall) {
        // The most of a resource that can be held at this point: all storages that the hall
        // allows, each at the level reached so far. The level is raised to at least 1 because a
        // storage may not have been visited yet.
        const auto cap = [&](Resource resource) {
            const std::string id =
                resource == Resource::Coin ? rules::COIN_STORAGE_ID : rules::OIL_STORAGE_ID;
            const int each =
                catalogue.containerEntitiesMap().at(id).getInputByLevel(std::max(levels[id], 1));
            return rules::storageCap({allowed(hall, id) * each});
        };
        // Passes repeat until one of them raises nothing. A raised storage lifts the cap, which
        // can make affordable an upgrade that an earlier pass had to leave.
        for (bool progressed = true; std::exchange(progressed, false);) {
            for (const auto& [id, upgrade] : catalogue.buildingUpgradeMap()) {
                // The reference stays valid while cap() adds entries, since inserting into a
                // std::map doesn't move the others.
                int& level = levels[id] = std::max(levels[id], 1);
                if (level < reachableLevel(hall, id) &&
                    upgrade.cost.at(level) <= cap(upgrade.cost_type)) {
                    ++level;
                    progressed = true;
                }
            }
        }
        for (const auto& [id, level] : levels) {
            // A level short of what the hall allows means that some upgrade costs more than the
            // storages can ever hold at this stage.
            EXPECT_EQ(level, reachableLevel(hall, id)) << id << " under a hall of level " << hall;
        }
        for (const BuildingMaxNum::Entry& limit : catalogue.buildingMaxNumMap().at(hall).infoarr) {
            if (const ShopItem* row = catalogue.getShopItemByItemId(limit.itemid)) {
                EXPECT_LE(row->unlock_level, hall) << row->id;
                // One price means one currency, so neither storage has to be weighed against the
                // other.
                EXPECT_THAT(row->price(), SizeIs(1)) << row->id;
                EXPECT_LE(row->coin_cost, cap(Resource::Coin)) << row->id;
                EXPECT_LE(row->oil_cost, cap(Resource::Oil)) << row->id;
            }
        }
    }
    for (const auto& [id, level] : levels) {
        // Under the top hall nothing may be left below its maximum, or those levels would be out
        // of reach for good.
        EXPECT_EQ(level, find(id)->maxLevel) << id;
    }
}

TEST_F(ShippedDatabase, TheTopHallAllowsAFullSizedBase) {
    EXPECT_GE(topHallLevel(), 7);
    EXPECT_EQ(allowed(topHallLevel(), "260001"), 250);
    const ContainerEntity& camp = catalogue.containerEntitiesMap().at(rules::ARMY_CAMP_ID);
    // Counts the allowed camps at the room of their last level.
    EXPECT_GE(allowed(topHallLevel(), camp.id) * camp.input.last(), 150);
}

} // namespace
} // namespace tavrenn::test
