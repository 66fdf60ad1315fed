/*
 * Checks purchases from the card in the shop to the gateway's account: buildings, walls, huts,
 * packs, gems and shields, and the layout of the category page. A building that is picked first
 * stands on the map as an unpaid offer with Yes and No; Yes pays for it, while packs and shields
 * are bought by the tap on the card. Stock is compared as coin, oil and gems, in that order, and a
 * new account starts with 1500, 1500 and 250. Most tests end by reloading the base, which shows
 * whether the client's own bookkeeping matches what the gateway stored.
 */
#include "game/control/PlacingBuildingController.h"
#include "game/view/components/buttons/AbstractButton.h"
#include "game/view/components/list/ScrollTouchList.h"
#include "game/view/gui/GUI.h"
#include "game/view/gui/bars/UserBars.h"
#include "game/view/gui/shop/ShopItemPanel.h"
#include "game/view/iso/GameMap.h"
#include "game/view/iso/IsoBuilding.h"
#include "game/view/popup/ShopPopup.h"
#include "play/Shopping.h"
#include "services/config/AppConfig.h"

namespace tavrenn::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// Open ground of a new base, and the town hall's cell.
constexpr GridPoint FREE_CELL{6, 21};
constexpr GridPoint HALL_CELL{14, 14};

class Shop : public Shopping {
protected:
    void SetUp() override { launch(); }

    // Valid only while a building is on offer, because the result is dereferenced without a check.
    static IsoBuilding& onOffer() {
        return *PlacingBuildingController::instance().placingBuilding();
    }
    void dragOfferTo(GridPoint cell) { dragBuilding(*onOffer().model(), cell); }
    static bool isYesEnabled() { return dynamic_cast<AbstractButton&>(*find("yes")).enabled(); }
    // The text reads free builders, a slash, then builders in total: "1/2" means that one of two
    // is busy.
    static const std::string& builders() { return GUI::instance().workerBar().valueText(); }

    // Accepts the offer at the spot where it first appears. A dialog that follows, for instance
    // about a shortfall, is left for the test to answer.
    void buy(std::string_view category, std::string_view name) {
        pick(category, name);
        tapButton("yes");
    }
};

TEST_F(Shop, ABuildingIsDraggedToItsPlacePaidForAndBuilt) {
    pick("Resources", "GoldMine");
    EXPECT_FALSE(isWindowOpen());
    // The hall already stands here, so Yes has to be disabled until the offer is moved to open
    // ground.
    dragOfferTo(HALL_CELL);
    EXPECT_FALSE(isYesEnabled());
    dragOfferTo(FREE_CELL);
    // Placing and dragging are free; the price is taken at Yes.
    EXPECT_THAT(stock(), ElementsAre(1500, 1500, 250));

    tapButton("yes");
    EXPECT_EQ(find("yes"), nullptr);
    // A mine costs 150 oil, so 1500 becomes 1350 and the coin stays as it was.
    EXPECT_THAT(stock(), ElementsAre(1500, 1350, 250));
    // A new base already has one mine at index 0, so the bought one is at index 1.
    EXPECT_EQ(viewOf(building("GoldMine", 1)).gridPoint(), FREE_CELL);
    EXPECT_EQ(building("GoldMine", 1).status(), BuildingStatus::ST_CONSTRUCTING);
    EXPECT_EQ(builders(), "1/2");
    expectReloadAgrees();

    passTime(HOUR);
    EXPECT_EQ(builders(), "2/2");
}

TEST_F(Shop, NoAndAnotherPurchaseDropOnlyTheUnpaidBuilding) {
    server.latency = 200;
    pick("Resources", "GoldMine");
    // The mine on offer is not yet the second of two.
    pick("Resources", "GoldMine");
    // One mine belongs to the base and one is the current offer, which counts among the player's
    // buildings. A third would mean that the first offer was not dropped.
    EXPECT_EQ(player().getBuildingsByItemId(rules::COIN_PRODUCER_ID).size(), 2u);

    pick("Defence", "Wall");
    EXPECT_EQ(player().getBuildingsByItemId(rules::COIN_PRODUCER_ID).size(), 1u);
    // The first wall's reply is still on its way when the second is dropped.
    tap(*find("yes"));
    // Paying for a wall puts the next one on offer straight away, and this drops that second wall.
    tapButton("no");
    EXPECT_EQ(player().walls().size(), 1u);
    // One wall was paid for: 1500 - 30 = 1470 coin.
    EXPECT_THAT(stock(), ElementsAre(1470, 1500, 250));
    expectReloadAgrees();
}

TEST_F(Shop, WallsChainAlongALineUntilTheHallAllowsNoMore) {
    pick("Defence", "Wall");
    dragOfferTo({6, 24});
    tapButton("yes");
    // With a single wall placed, the next is offered one cell further along x.
    EXPECT_EQ(onOffer().shownCell(), (GridPoint{7, 24}));
    dragOfferTo({6, 23});
    tapButton("yes");
    // The last two walls now set the direction: from (6, 24) to (6, 23) the line goes on to (6,
    // 22).
    EXPECT_EQ(onOffer().shownCell(), (GridPoint{6, 22}));

    // On a taken spot Yes only moves the wall aside.
    dragOfferTo({6, 24});
    tapButton("yes");
    EXPECT_EQ(onOffer().shownCell(), (GridPoint{7, 24}));
    // Two walls have been paid for, 1500 - 2 * 30 = 1440, so the Yes on the taken cell cost
    // nothing.
    EXPECT_EQ(player().coin(), 1440);

    // The loop ends when no further wall is offered; the limit of 40 keeps a chain that fails to
    // stop from hanging the test.
    for (int taps = 0; taps < 40 && find("yes"); ++taps) {
        tapButton("yes");
    }
    EXPECT_EQ(player().walls().size(), 25u);
    // The 25 walls cost 25 * 30 = 750, which leaves 750 of the 1500 coin.
    EXPECT_EQ(player().coin(), 750);
    EXPECT_EQ(builders(), "2/2");
    expectReloadAgrees();
}

TEST_F(Shop, GemsPayAShortfallOnlyAfterOk) {
    // Data id 1 is the town hall; the tower needs it at level 2.
    editAccount([](gateway::Account& account) { account.base.find(1)->level = 2; });
    // The tower costs 900 coin, so with 499 in stock 401 are missing.
    setStock(499, 0, 10);
    buy("Defence", "ArrowTower");
    EXPECT_THAT(shownTexts(), Contains("Pay 2 Gems for 401 Coin"));
    tapButton("close");
    // Closing the dialog must leave both the coin and the gems as they were.
    EXPECT_THAT(stock(), ElementsAre(499, 0, 10));

    // The placement goes on after the dialog.
    dragOfferTo(FREE_CELL);
    tapButton("yes");
    tapButton("ok");
    // The 499 coin are used up and two gems cover the rest: 10 - 2 = 8.
    EXPECT_THAT(stock(), ElementsAre(0, 0, 8));
    EXPECT_EQ(viewOf(building("ArrowTower")).gridPoint(), FREE_CELL);

    // A trap takes no builder, and a wall bought this way still chains.
    buy("Defence", "Bomb");
    tapButton("ok");
    // The one busy builder is the tower's; the trap has not taken the other.
    EXPECT_EQ(builders(), "1/2");
    buy("Defence", "Wall");
    tapButton("ok");
    // Removes the next wall of the chain, so that one wall remains.
    tapButton("no");
    // The trap and the wall, both bought without coin, cost two gems together: 8 - 2 = 6.
    EXPECT_THAT(stock(), ElementsAre(0, 0, 6));
    EXPECT_EQ(player().walls().size(), 1u);
    expectReloadAgrees();
}

TEST_F(Shop, WithoutGemsAShortfallEndsThePlacementAndLeadsToTheTreasure) {
    setStock(0, 0, 0);
    buy("Resources", "GoldMine");
    EXPECT_THAT(shownTexts(), Contains(text("not_enough_points")));
    // With no gems to fall back on, the offer is withdrawn and not kept for another try.
    EXPECT_EQ(find("yes"), nullptr);
    // OK leads to the shop's treasure category, where gems are sold.
    tapButton("ok");
    settle();
    EXPECT_EQ(ShopPopup::instance().title(), text("Treasure_Name"));
    EXPECT_TRUE(isWindowOpen());
    tapButton("close");
    expectReloadAgrees();
}

TEST_F(Shop, EachHutCostsDoubleAndOneThatIsTooDearIsNotStranded) {
    buy("Resources", "WorkerHut");
    // The first extra hut costs 200 of the 250 gems, and the next one is priced at 400.
    EXPECT_EQ(player().points(), 50);
    // All three builders are free, so the hut itself took none and counted at once.
    EXPECT_EQ(builders(), "3/3");

    openCategory("Resources");
    EXPECT_EQ(card("WorkerHut").offer().price, 400);
    tap(card("WorkerHut"));
    tapButton("yes");
    EXPECT_THAT(shownTexts(), Contains(text("not_enough_points")));
    tapButton("close");
    // The refused hut stays on offer, so the player can still decide about it.
    EXPECT_NE(find("yes"), nullptr);

    // Picking the mine replaces the hut on offer. The gems stay at 50 and the mine occupies one of
    // the three builders.
    buy("Resources", "GoldMine");
    EXPECT_EQ(builders(), "2/3");
    EXPECT_EQ(player().points(), 50);
    expectReloadAgrees();
}

TEST_F(Shop, WithoutAFreeBuilderNothingIsBought) {
    // This mine and the mortar below take both builders.
    buy("Resources", "GoldMine");
    buy("Defence", "Mortar");
    const auto before = stock();
    buy("Resources", "MagicMine");
    // The window offers to free a builder; closing it must also withdraw the building.
    ASSERT_TRUE(isWindowOpen());
    tapButton("close");
    EXPECT_EQ(find("yes"), nullptr);
    EXPECT_EQ(stock(), before);
    // Just the first two purchases may reach the server.
    EXPECT_EQ(server.received("building/Buy").size(), 2u);
    expectReloadAgrees();
}

TEST_F(Shop, ALockedCardSaysWhyAndTakesNothing) {
    // One gem is too little for the pack and the shield, so those two cards are locked by their
    // price.
    setStock(0, 0, 1);
    const struct {
        const char* category;
        const char* name;
        std::string message;
    } cases[] = {
        {"Defence", "LavaMortar", AppConfig::text().getText("need_upgrade_tip", 3)},
        {"Army", "Barrack", text("reach_max_build_amount_tip")},
        {"Treasure", "CoinPack3", text("not_enough_points")},
        {"Shield", "Shield1", text("not_enough_resource")},
    };
    for (const auto& [category, name, message] : cases) {
        SCOPED_TRACE(name);
        pick(category, name);
        // The card can still be found after the tap, because the shop stays open behind the
        // message.
        EXPECT_TRUE(card(name).offer().isLocked());
        EXPECT_THAT(shownTexts(), Contains(message));
        tapButton("close");
    }
    EXPECT_THAT(stock(), ElementsAre(0, 0, 1));
    expectReloadAgrees();
}

TEST_F(Shop, AStorageRaisesTheCapWhenItIsBoughtAndNotWhileItIsOnOffer) {
    editAccount([](gateway::Account& account) { account.base.find(1)->level = 3; });
    const int cap = player().capOf(Resource::Coin);
    pick("Resources", "GoldStorage");
    // An offer counts among the player's buildings, yet the cap must leave it out until it is paid
    // for.
    EXPECT_EQ(player().capOf(Resource::Coin), cap);

    tapButton("yes");
    const int raised = player().capOf(Resource::Coin);
    EXPECT_GT(raised, cap);
    EXPECT_EQ(GUI::instance().coinBar().labelText(), "max " + std::to_string(raised));
    expectReloadAgrees();
    // The gateway's state after the reload has to give the same cap as the client's own sum.
    EXPECT_EQ(player().capOf(Resource::Coin), raised);
}

TEST_F(Shop, CoinAndOilPacksGiveWhatTheCardSaysAndNeverOverfill) {
    // Coin starts empty so that packs have room to fill it, while the oil is set so high that no
    // oil pack has anything to add.
    setStock(0, 99'999, 250);
    for (const char* name : {"CoinPack2", "CoinPack3"}) {
        SCOPED_TRACE(name);
        const auto before = stock();
        openCategory("Treasure");
        // The offer is copied before the tap, because the purchase changes the stock and with it
        // what the card offers.
        const ShopOffer offer = card(name).offer();
        tap(card(name));
        settle();
        EXPECT_GT(offer.price, 0);
        EXPECT_THAT(stock(),
                    ElementsAre(before[0] + offer.given->num, before[1], before[2] - offer.price));
    }
    // The second pack fills the coin exactly to the cap.
    EXPECT_EQ(player().coin(), player().capOf(Resource::Coin));

    pick("Treasure", "CoinPack1");
    // The store is full, so a third pick sends no request and the count stays at two.
    EXPECT_EQ(server.received("BuySouceByPoints").size(), 2u);
    EXPECT_EQ(card("OilPack3").offer().given->num, 0);
    EXPECT_EQ(card("OilPack3").offer().price, 0);
    tapButton("close");
    expectReloadAgrees();
}

TEST_F(Shop, AGemPackIsCreditedOnlyWhenItsPaymentSucceeds) {
    standIns.payment->setOutcome(PaymentStandIn::Outcome::Failure);
    pick("Treasure", "GemPack2");
    run(SECOND);
    // A failed payment leaves the 250 gems of a new account untouched.
    EXPECT_EQ(player().points(), 250);

    standIns.payment->setOutcome(PaymentStandIn::Outcome::Success);
    pick("Treasure", "GemPack2");
    run(2 * SECOND);
    // The pack adds 1650 gems to the 250, and the bar has to show the sum.
    EXPECT_EQ(GUI::instance().moneyBar().valueText(), "1900");

    GUI::instance().onAddResource(Resource::Points);
    tapButton("pack1");
    run(SECOND);
    // The smaller pack adds 300: 1900 + 300 = 2200.
    EXPECT_EQ(player().points(), 2200);
    expectReloadAgrees();
}

TEST_F(Shop, ASecondShieldAsksFirstAndAddsToTheFirst) {
    pick("Shield", "Shield1");
    EXPECT_TRUE(player().isShielded());
    // The first shield costs 40 gems, 250 - 40 = 210.
    EXPECT_EQ(player().points(), 210);

    pick("Shield", "Shield2");
    tapButton("close");
    // Closing the question buys nothing; after OK the second shield costs 70, 210 - 70 = 140.
    EXPECT_EQ(player().points(), 210);
    pick("Shield", "Shield2");
    tapButton("ok");
    EXPECT_EQ(player().points(), 140);
    expectReloadAgrees();
    // Read after the reload, so the value comes from what the gateway stored for the two shields
    // together.
    EXPECT_EQ(player().isprotected(), 6);
}

TEST_F(Shop, WithBothBuildersBusyOnlyAJobThatTheServerKnowsIsOfferedForGems) {
    // The hall's upgrade takes one of the two builders, and the mine below takes the other.
    tapBuilding("Senate");
    tapButton("upgrade");
    tapButton("confirm");
    // Longer, so that finishing it costs more gems than finishing the mine below.
    editAccount([](gateway::Account& account) { account.base.find(1)->job->duration = 3600; });
    reloadHome();
    // The slow reply keeps the new mine without a number while the next purchase is made.
    server.latency = 5 * SECOND;
    pick("Resources", "GoldMine");
    tapButtonAtOnce("yes");
    // Until the server has answered, a new building has a data id of zero or less. If the mine
    // were already numbered, the test would prove nothing.
    ASSERT_LE(building("GoldMine", 1).dataid(), 0);

    // The new mine's builder cannot be freed by a speed-up before the server has numbered it.
    pickAtOnce("Resources", "MagicMine");
    tapButtonAtOnce("yes");
    tapButtonAtOnce("ok");
    settle();
    server.latency = 0;
    const auto speedUps = server.received("building/SpeedUpWorker");
    ASSERT_EQ(speedUps.size(), 1U);
    // The speed-up goes to the hall although its job is the dearer one to finish, since it is the
    // one the server can identify.
    EXPECT_EQ(speedUps.front().params["dataid"].toInt(), 1);
    EXPECT_EQ(building("Senate").level(), 2);
}

TEST_F(Shop, OnASlowLineGemsGoAtTheTapAndASecondPurchaseThatTheyCannotPayIsRefused) {
    const struct {
        const char* category;
        const char* name;
        const char* command;
        std::string refusal;
    } cases[] = {
        {"Treasure", "CoinPack1", "BuySouceByPoints", text("not_enough_points")},
        {"Shield", "Shield1", "BuyShieldByPoints", text("not_enough_resource")},
    };
    for (const auto& [category, name, command, refusal] : cases) {
        SCOPED_TRACE(name);
        openCategory(category);
        const int price = card(name).offer().price;
        tapButton("close");
        // Enough for one, and not for two.
        const int gems = price * 3 / 2;
        setStock(0, 0, gems);
        // Earlier rounds may have sent the same command, so the check below looks at the
        // difference.
        const std::size_t sent = server.received(command).size();

        server.latency = 5 * SECOND;
        pickAtOnce(category, name);
        // The gems are gone before the reply has come, which is what makes the second purchase
        // fail.
        EXPECT_EQ(player().points(), gems - price);
        pickAtOnce(category, name);
        EXPECT_THAT(shownTexts(), Contains(refusal));
        settle();
        // The reply must not charge the price a second time.
        EXPECT_EQ(player().points(), gems - price);
        EXPECT_EQ(server.received(command).size(), sent + 1);
        tapButton("close");
        server.latency = 0;
        expectReloadAgrees();
    }
}

TEST_F(Shop, ATurnedCardShowsItsDescriptionAndATapOnlyTurnsItBack) {
    openCategory("Shield");
    // The first info button found belongs to the Shield3 card, as the text expected below shows.
    tap(*find("info"));
    run(SECOND);
    EXPECT_THAT(shownTexts(), Contains(text("Shield3_info_text")));
    tap(card("Shield3"));
    run(SECOND);
    EXPECT_TRUE(card("Shield3").isShowingFront());
    // The tap on the turned card bought nothing, so the 250 gems are intact.
    EXPECT_EQ(player().points(), 250);
}

// A stage size with the results expected for it: the width of the list in pixels and the scale of
// the category cards.
struct ShopScreen {
    int width;
    int height;
    double listWidth;
    double categoryScale;
};

// Sets the stage size before the launch, so that the client lays itself out for it from the start.
// It does not build on Shop, whose SetUp launches at once.
class ShopLayout : public Shopping, public testing::WithParamInterface<ShopScreen> {
protected:
    void SetUp() override {
        stage().setStageSize(GetParam().width, GetParam().height);
        launch();
        tapButton("shop");
    }
};

TEST_P(ShopLayout, TheCategoriesFillTwoRowsFromTheLeftOfAListCentredOnTheStage) {
    savePicture("shop_" + std::to_string(GetParam().width) + "x" +
                std::to_string(GetParam().height));
    const ScrollTouchList& list = ShopPopup::instance().list();
    const Point origin = list.localToGlobal({});
    const Rect shown{origin.x, origin.y, list.targetWidth(), list.targetHeight()};
    // On the widest stage three columns and four gaps give 3 * 360 + 4 * 5 = 1100; a stage 960
    // wide leaves 960 - 2 * 5 = 950.
    EXPECT_NEAR(shown.width, GetParam().listWidth, 0.01);
    EXPECT_NEAR(shown.centre().x, GetParam().width / 2.0, 1);

    // Cards are grouped by their top edge in stage coordinates. The keys are compared exactly, so
    // a card that is slightly off its row would show up as a third row.
    std::map<double, std::vector<Rect>> rows;
    for (const auto& card : list.panelItems()) {
        rows[card->getBounds(nullptr).top()].push_back(card->getBounds(nullptr));
    }
    ASSERT_EQ(rows.size(), 2u);
    for (const auto& [top, cards] : rows) {
        SCOPED_TRACE(top);
        EXPECT_NEAR(cards.front().x, shown.x + 5, 1);
        EXPECT_NEAR(cards.front().width, ShopItemPanel::TYPE_WIDTH * GetParam().categoryScale, 1);
        for (std::size_t index = 1; index < cards.size(); ++index) {
            EXPECT_NEAR(cards[index].x - cards[index - 1].right(), 5, 1);
        }
        // The last card keeps the 5 px margin on the right; the extra 1 allows for rounding.
        EXPECT_LE(cards.back().right(), shown.right() - 5 + 1);
        EXPECT_LE(cards.back().bottom(), shown.bottom() + 1);
    }
}

// The list holds three columns of 360 px, with 5 px at either side. Below 570 px the cards and
// the list shrink alike; below 695 px the categories' two rows shrink further to fit; the list
// never reaches past the stage.
INSTANTIATE_TEST_SUITE_P(, ShopLayout,
                         testing::Values(ShopScreen{1280, 720, 1100, 1},
                                         ShopScreen{1280, 560, 1100 * 330 / 420.0, 405 / 540.0},
                                         ShopScreen{960, 600, 950, 445 / 540.0}),
                         [](const auto& screen) {
                             // Googletest accepts only letters, digits and underscores in these
                             // names, which "1280x720" satisfies.
                             return std::to_string(screen.param.width) + "x" +
                                    std::to_string(screen.param.height);
                         });

TEST_F(Shop, ThePlusButtonsOpenItOnTheirCategories) {
    tap(*GUI::instance().workerBar().getChildByName("plus"));
    settle();
    // The list must have scrolled to the hut: its card is within the stage, while the mine's has
    // begun to leave it on the left.
    EXPECT_LE(find("WorkerHut")->getBounds(nullptr).right(), stage().stageWidth());
    EXPECT_LT(find("GoldMine")->getBounds(nullptr).left(), 0);
    tapButton("close");

    tap(*GUI::instance().moneyBar().getChildByName("plus"));
    settle();
    EXPECT_GE(find("GemPack1")->getBounds(nullptr).left(), 0);
    tapButton("back");
    EXPECT_EQ(ShopPopup::instance().title(), text("gui_shop"));
    // The page of categories is the top level, so there is nothing to go back to.
    EXPECT_EQ(find("back"), nullptr);
}

TEST_F(Shop, AReloadEndsAPlacement) {
    pick("Resources", "GoldMine");
    reloadHome();
    EXPECT_EQ(find("yes"), nullptr);
    buy("Resources", "GoldMine");
    // One mine was paid for, 1500 - 150 = 1350; the one on offer before the reload cost nothing.
    EXPECT_EQ(player().oil(), 1350);
    expectReloadAgrees();
}

TEST_F(Shop, ABuildingLeftOnTakenGroundGoesBackWhenAnotherIsBought) {
    const PlayerBuilding& hall = building("Senate");
    tapBuilding(hall);
    dragBuilding(hall, viewOf(building("GoldMine")).gridPoint());
    // The hall was dropped on the mine's cell, so the move stays open instead of being completed.
    ASSERT_TRUE(viewOf(hall).isBeingMoved());

    buy("Resources", "GoldMine");
    EXPECT_FALSE(viewOf(hall).isBeingMoved());
    EXPECT_EQ(viewOf(hall).shownCell(), HALL_CELL);
    // The map's own lookup must find the hall at its old cell too, not just the picture of it.
    EXPECT_EQ(GameMap::instance().buildingAt(HALL_CELL).get(), &viewOf(hall));
    expectReloadAgrees();
}

} // namespace
} // namespace tavrenn::test
