/*
 * Checks how a player model is filled from JSON and then changed by account updates, purchases,
 * placements and upgrades. Tests that need the active player call load first and then work through
 * player() and manager(), while a few build their own package or opponent. The fixture replaces
 * the dialog port with a recorder and counts player update events, so a test can tell a silent
 * refusal from one that the user sees.
 */
#include "ModelTest.h"
#include "game/model/BattleMap.h"
#include "game/model/ModelLinks.h"
#include "game/model/PlayerContainerEntity.h"
#include "game/model/PlayerTownBuilding.h"

#include <gmock/gmock.h>

namespace tavrenn::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct FakeDialogs : IModelDialogs {
    void showShortfall(Resource resource) override { shown.push_back(resource); }

    std::vector<Resource> shown;
};

class PlayerTest : public ModelTest {
public:
    PlayerTest() {
        // The dialogs member has its initializer run before this body, so the port receives a live
        // recorder.
        Port<IModelDialogs>::connect(dialogs);
        manager().addEventListener(ActivePlayerUpdateEvent::UPDATE, &manager(),
                                   [this] { ++updates; });
    }

    const Ref<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    int updates = 0;
};

TEST_F(PlayerTest, MistypedAndUnknownMembersDoNotStopTheRest) {
    // Each odd member falls back on its own: "12.9" is cut to 12, an array gives 0, level 0 is
    // raised to 1 and a numeric gameuid becomes text. The well-formed points member still reads 3
    // beside them.
    load(R"({"nonsense": {}, "coin": "12.9", "oil": [], "level": 0, "gameuid": 77, "walls": 5,
        "pvelog": null, "gravestones": "{", "beAttackedLogs": "x", "achievementArr": null,
        "pwupdatetime": 12, "levelUpExp": 9, "points": 3})");
    EXPECT_EQ(player().coin(), 12);
    EXPECT_EQ(player().oil(), 0);
    EXPECT_EQ(player().level(), 1);
    EXPECT_EQ(player().gameuid(), "77");
    EXPECT_THAT(player().walls(), IsEmpty());
    EXPECT_EQ(player().pvelog()->totalStars(), 0);
    EXPECT_THAT(player().getGraveStonesArray(), IsEmpty());
    // The 12 from the JSON is held as 12000, a factor of 1000 that code reading this property has
    // to expect.
    EXPECT_EQ(player().getProperty("pwupdatetime").toInt(), 12000);
    // The 9 in the JSON is not taken over.
    EXPECT_EQ(player().levelUpExp(), 0);
    EXPECT_EQ(player().points(), 3);
}

TEST_F(PlayerTest, LogsAreDecodedAndTheNewestAttackComesFirst) {
    // Times are compared as numbers even when one arrives as text, so "10" goes ahead of 7, and
    // the log without a time counts as 0 and goes last. The gravestones and the content of pvelog
    // are JSON held inside strings and need a second decoding.
    load(R"({"beAttackedLogs": [{"updatetime": 5}, {}, {"updatetime": "10"}, {"updatetime": 7}],
        "gravestones": "[{\"gridx\": 3, \"gridy\": 4}]",
        "pvelog": {"battlemapid": 1010103, "content": "{\"1010101\": {\"stars\": 3, \"oil\": 40}, \"1010102\": {\"stars\": \"1\"}}"}})");
    std::vector<int> times;
    for (const Value& log : player().beAttackedLogs()) {
        times.push_back(log["updatetime"].toInt());
    }
    EXPECT_THAT(times, ElementsAre(10, 7, 5, 0));
    EXPECT_THAT(player().getGraveStonesArray(), ElementsAre(GridPoint{3, 4}));
    // The stars add up across both entries, 3 + 1 = 4, with the second one given as text.
    EXPECT_EQ(player().pvelog()->totalStars(), 4);
    EXPECT_EQ(player().pvelog()->entryOf(1010101).oil, 40);
}

TEST_F(PlayerTest, ExperienceRaisesOnlyTheActivePlayersLevel) {
    load(R"({"gameuid": "me", "level": 1})");
    // The columns are experience, expected level, and the lower and upper experience bounds. The
    // rows run in order on one player: 999 stops at level 3 although it exceeds the bound of 60,
    // and the last row relies on that, since experience 0 resets the bounds but never lowers the
    // level.
    const std::array<int, 4> cases[]{
        {9, 1, 10, 10}, {10, 2, 10, 30}, {999, 3, 30, 60}, {0, 3, 10, 10}};
    for (const auto& [experience, level, from, to] : cases) {
        player().setUserLevelAndMaxEnergy(experience);
        EXPECT_EQ(player().level(), level) << experience;
        EXPECT_EQ(player().currentlyLevelExp(), from) << experience;
        EXPECT_EQ(player().nextLevelExp(), to) << experience;
    }
    // This player is not the active one, so the same 999 experience leaves its level alone.
    const auto other = make<Player>();
    other->setLevel(1);
    other->setUserLevelAndMaxEnergy(999);
    EXPECT_EQ(other->level(), 1);
}

TEST_F(PlayerTest, AShieldEndsByTheServersClock) {
    // The two checks straddle the end of the shield: it holds at an offset of -86399 and is gone
    // one SECOND later, at 86400 seconds or one day.
    load(R"({"reserve1": @-86399, "isprotected": 2})");
    EXPECT_TRUE(player().isShielded());
    skip(SECOND);
    EXPECT_FALSE(player().isShielded());
}

TEST_F(PlayerTest, AShortfallNamesTheFirstResourceThatIsShort) {
    load(R"({"coin": 100, "oil": 5})");
    // Spending the exact balance is allowed.
    EXPECT_TRUE(manager().checkUserStatus({{Resource::Coin, -100}}));

    // Both resources are short, oil by 7 - 5 = 2 and coin by 101 - 100 = 1, but only oil is
    // reported.
    const ResourceChange tooMuch{{Resource::Oil, -7}, {Resource::Coin, -101}};
    EXPECT_EQ(manager().getNeedBuys(tooMuch), (ResourceAmount{Resource::Oil, 2}));
    // Passing false refuses without a dialog, whereas the reduction below refuses and shows one.
    EXPECT_FALSE(manager().checkUserStatus(tooMuch, false));
    EXPECT_THAT(dialogs->shown, IsEmpty());
    EXPECT_FALSE(manager().reducePlayerResource(tooMuch));
    EXPECT_THAT(dialogs->shown, ElementsAre(Resource::Oil));
    // A refused reduction takes nothing, not even from one resource, and sends no update event.
    EXPECT_EQ(player().coin(), 100);
    EXPECT_EQ(updates, 0);
}

TEST_F(PlayerTest, AnAccountChangeAddsToTheTotalsInOneUpdate) {
    load(R"({"coin": 100, "exp": 5, "gameuid": "7"})");
    // Numbers are added to the totals, 100 - 30 = 70 and 5 + 4 = 9. The gameuid is not
    // overwritten, the unknown wood is passed over, and two changed totals still cause a single
    // event.
    manager().applyAccountChange(json(R"({"coin": -30, "exp": "4", "gameuid": 1, "wood": 2})"));
    EXPECT_EQ(player().coin(), 70);
    EXPECT_EQ(player().exp(), 9);
    EXPECT_EQ(player().gameuid(), "7");
    EXPECT_EQ(updates, 1);
}

TEST_F(PlayerTest, LootBeyondTheCapFillsTheStorages) {
    load(R"({"oil": 3800, "containerEntities": [{"itemid": "250002", "level": 2}]})");
    EXPECT_EQ(manager().getMaxLimitByProduceType(Resource::Coin), 1000);
    // A sum of 3800 + 200 = 4000 just meets the cap. The call only answers that it fits and leaves
    // oil at 3800.
    EXPECT_TRUE(player().checkAddOil(200, true));
    EXPECT_FALSE(player().checkAddOil(201));
    EXPECT_EQ(player().oil(), 3800);
    // One unit too many with true as second argument fills oil up to the cap, yet the result is
    // still false.
    EXPECT_FALSE(player().checkAddOil(201, true));
    EXPECT_EQ(player().oil(), 4000);
}

TEST_F(PlayerTest, APurchaseTakesTheWholePriceOrNothing) {
    load(R"({"coin": 100, "points": 4, "workerBuildings": [{}, {}]})");
    EXPECT_FALSE(manager().getShopItemByItemId("240001")->doBuy());
    EXPECT_EQ(player().coin(), 100);
    EXPECT_THAT(dialogs->shown, IsEmpty());

    manager().updatePlayer("points", 510);
    manager().createBuildingFromType(BuildingType::Worker, "210001");
    EXPECT_TRUE(manager().getShopItemByItemId("210001")->doBuy());
    // Of the 510 points 10 are left, so the price taken was 500.
    EXPECT_EQ(player().points(), 10);
}

TEST_F(PlayerTest, CancellingAPlacementKeepsWhatWasPaidFor) {
    load(R"({"containerEntities": [{"dataid": 5, "itemid": "250001"}]})");
    const auto paid = manager().createBuildingFromType(BuildingType::Container, "250001");
    paid->markPurchaseSent();
    const auto unpaid = manager().createBuildingFromType(BuildingType::Container, "250001");

    // Only the unpaid camp is dropped. The loaded one counts as paid, and so does the one marked
    // as sent. The static camp list has to shrink along with the player's own list.
    player().flushBuilding(BuildingType::Container);
    EXPECT_THAT(player().containerEntities(), ElementsAre(player().getBuildingByDataId(5), paid));
    EXPECT_THAT(PlayerContainerEntity::campArr(), SizeIs(2));
}

TEST_F(PlayerTest, AStorageOrACampCountsOnlyOnceItIsBought) {
    load("{}");
    const auto storage = manager().createBuildingFromType(BuildingType::Container, "250003");
    const auto camp = manager().createBuildingFromType(BuildingType::Container, "250001");
    EXPECT_EQ(player().capOf(Resource::Coin), 1000);
    EXPECT_EQ(player().freeCampRoom(), 0);

    // Marking the purchase is what makes a building count: the cap rises by 1000 and the camp
    // opens 20 places.
    storage->markPurchaseSent();
    camp->markPurchaseSent();
    EXPECT_EQ(player().capOf(Resource::Coin), 2000);
    EXPECT_EQ(player().freeCampRoom(), 20);
}

TEST_F(PlayerTest, AnItemLeavesThePackageWhenItRunsOut) {
    using enum PlayerPackage::Kind;
    // The id "a" exists as an item and as a skill, which shows that the kinds are counted apart.
    PlayerPackage package{.item = {{"a", 3}, {"b", 2}}, .skill = {{"a", 7}}};
    package.removePlayerPackageItem("a", 1);
    EXPECT_EQ(package.getPlayerPackageById("a", Item), 2);
    package.removePlayerPackageItem("a", 5);
    package.removePlayerPackageItem("b");
    // Taking 5 from the remaining 2 removes the entry instead of going negative, and leaving out
    // the count takes the whole stack.
    EXPECT_THAT(package.item, IsEmpty());
    EXPECT_EQ(package.getPlayerPackageById("a", Skill), 7);
}

TEST_F(PlayerTest, AReplySetsWhatTheHallAndTheStoragesHold) {
    load(
        R"({"townBuildings": [{"dataid": 1, "oil": 3}], "containerEntities": [{"dataid": 2, "itemid": "250002"}]})");
    // Numbers replace what a building holds. The text id "2" still finds its building and needs no
    // type, while the unknown type, the unknown dataid and the null are skipped.
    player().updateInBuildingResource(json(R"([{"dataid": 1, "number": 40, "type": "coin"},
        {"dataid": 1, "number": 9, "type": "wood"}, {"dataid": "2", "number": 70}, {"dataid": 8}, null])"));
    EXPECT_EQ(building<PlayerTownBuilding>(1).coin(), 40);
    EXPECT_EQ(building<PlayerTownBuilding>(1).oil(), 3);
    EXPECT_EQ(building<PlayerContainerEntity>(2).number(), 70);
}

TEST_F(PlayerTest, TheArmyTakesRoomInTheCamps) {
    load(R"({"containerEntities": [{"itemid": "250001"}],
        "pets": [{"itemid": "910106", "number": 4, "level": 2}, {"itemid": "999999", "number": 50}]})");
    // The camp has 20 places and four pets of 4 places each use 16, so 4 fit and 5 give -1. The 50
    // pets with an unknown itemid take no room.
    EXPECT_EQ(player().checkPlayerContainerEntities(4), 4);
    EXPECT_EQ(player().checkPlayerContainerEntities(5), -1);
    EXPECT_EQ(player().getPlayerPetById("910106")->oil_cost(), 40);
    // A pet that the player does not own comes back as an object with number 0, not as null.
    EXPECT_EQ(player().getPlayerPetById("910101")->number(), 0);
    EXPECT_THAT(player().getPlayerPetByItemId(""), SizeIs(1));

    player().addProducePet("910101");
    player().addProducePet("910101");
    player().updatePetNumberByDataId("910106");
    EXPECT_THAT(player().pets(), SizeIs(3));
    // Two new pets take one place each and one 910106 leaves: 4 - 2 + 4 = 6. The second 910101
    // raised a number instead of adding an entry, hence three pets.
    EXPECT_EQ(player().freeCampRoom(), 6);
}

TEST_F(PlayerTest, AnUpgradeNeedsANextLevelThatTheHallAllows) {
    load(
        R"({"townBuildings": [{"dataid": 1, "itemid": "200001"}], "outputBuildings": [{"dataid": 2, "itemid": "230002"}]})");
    EXPECT_TRUE(BuildingUpgrade::canUpgrade(building(1)));
    EXPECT_FALSE(BuildingUpgrade::canUpgrade(building(2)));
    // The cost can be asked for even while the upgrade is refused.
    EXPECT_EQ(BuildingUpgrade::getCostType(building(2)), Resource::Oil);
    building(1).setLevel(2);
    EXPECT_EQ(BuildingUpgrade::getCostNum(building(1)), 900);
    building(1).setLevel(3);
    // Level 3 has no next level.
    EXPECT_FALSE(BuildingUpgrade::canUpgrade(building(1)));
}

TEST_F(PlayerTest, ACampaignOpponentIsNumberedInItsLayoutsOrder) {
    // This is a copy, so the amounts set below stay out of the shared map data.
    rules::CampaignLayout layout = rules::BattleMapInfo::getMapInfo(1010105);
    layout.oil = 2000;
    layout.coin = 3000;
    // The reference keeps the opponent alive after the temporary map is destroyed.
    const Ref<Player> opponent = BattleMap(layout).battlePlayer;
    EXPECT_EQ(opponent->gameuid(), "1010105");
    // The hall holds half of the oil but all of the coin, so the two must not be treated alike.
    EXPECT_EQ(opponent->getPlayerTownBuilding()->oil(), 1000);
    EXPECT_EQ(opponent->getPlayerTownBuilding()->coin(), 3000);

    // Ids start at 1 and follow the layout's order, hence the increment before each lookup.
    int dataid = 0;
    for (const rules::LayoutEntry& entry : layout.objects()) {
        const auto model = opponent->getBuildingByDataId(++dataid);
        ASSERT_TRUE(model) << dataid;
        EXPECT_EQ(
            (rules::LayoutEntry{model->level(), model->gridX(), model->gridY(), model->itemid()}),
            entry);
    }
}

} // namespace
} // namespace tavrenn::test
