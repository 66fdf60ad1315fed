/*
 * Checks the controls around the map: the resource bars, achievements, music setting, map editor
 * and the shop's windows. The tests press the buttons by name and compare the texts shown with the
 * player's model and with the requests the server received, often again after a reload or restart
 * to see that the result was kept. The closing suite walks through the windows in several
 * languages and sizes, saving a picture of each.
 */
#include "game/model/GameState.h"
#include "game/view/components/list/ScrollTouchList.h"
#include "game/view/gui/GUI.h"
#include "game/view/gui/bars/UserBars.h"
#include "game/view/iso/GameMap.h"
#include "game/view/iso/IsoBuilding.h"
#include "game/view/popup/SettingPopup.h"
#include "game/view/popup/ShopPopup.h"
#include "play/Shopping.h"
#include "services/sound/NorvSoundManager.h"

#include <fmt/core.h>

namespace tavrenn::test {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

// Building 1 is the hall. Its level is changed in the account itself, without an upgrade, and
// makes an achievement ready to claim.
void raiseHallToLevel3(gateway::Account& account) {
    account.base.find(1)->level = 3;
}

using Hud = Play;

TEST_F(Hud, TheBarsShowThePlayerAndAFillStaysInItsFrame) {
    editAccount([](gateway::Account& account) {
        account.coin = 500;
        account.oil = 99'999;
        account.cup = 17;
    });
    run(2 * SECOND);
    const int cap = player().capOf(Resource::Coin);
    EXPECT_THAT(shownTexts(), IsSupersetOf({"500", "99999", "250", "17", "Lv.1", "2/2"}));
    EXPECT_EQ(GUI::instance().coinBar().labelText(), fmt::format("max {}", cap));
    // The coin bar is filled in proportion, while 99'999 oil is beyond the storage's limit: its
    // label shows the full number but its fill stops at 1.
    EXPECT_DOUBLE_EQ(GUI::instance().coinBar().progress(), 500.0 / cap);
    EXPECT_DOUBLE_EQ(GUI::instance().oilBar().progress(), 1);
}

TEST_F(Hud, AFinishedJobsExperienceShowsWhenItEndsAsAReloadShowsIt) {
    tapBuilding("Barrack");
    tapButton("upgrade");
    tapButton("confirm");
    skip(building("Barrack").upgradeTimePeriod().timeLeft());
    run(2 * SECOND);
    ASSERT_EQ(building("Barrack").level(), 2);
    // The game has worked this value out by itself when the job ended. The reload then brings the
    // server's figure, and the two must agree.
    const std::string shown = GUI::instance().levelBar().valueText();
    EXPECT_NE(shown, "0");

    reloadHome();
    run(2 * SECOND);
    EXPECT_EQ(GUI::instance().levelBar().valueText(), shown);
}

TEST_F(Hud, AttackingWithoutTroopsOnlyPointsAtTheBarracks) {
    editAccount([](gateway::Account& account) { account.troops.clear(); });
    tapButton("attack");
    EXPECT_FALSE(isWindowOpen());
    EXPECT_THAT(shownTexts(), Contains(text("please_produce_some_pets")));
}

TEST_F(Hud, AnAchievementIsClaimedOnceHoweverOftenItIsTapped) {
    editAccount(raiseHallToLevel3);
    tapButton("achievements");
    server.latency = 3 * SECOND;
    EXPECT_THAT(shownTexts(), Contains("Stars earned: 0/30"));
    ASSERT_NE(find("claim"), nullptr);
    tap(*find("claim"));
    tap(*find("claim"));
    // A window opened again while the reply is on its way still offers the claim.
    tap(*find("close"));
    // With the half second here and the second below, roughly 1.5 of the 3 seconds of latency have
    // passed, so the reply is still outstanding when the third tap comes.
    run(SECOND / 2);
    tap(*find("achievements"));
    run(SECOND);
    ASSERT_NE(find("claim"), nullptr);
    tap(*find("claim"));
    settle();

    EXPECT_EQ(server.received("GetAchieveReward").size(), 1u);
    // The claim adds 10 to the 250 points at the start. The same total after the restart shows
    // that it was granted once and stored.
    EXPECT_EQ(player().points(), 260);
    EXPECT_EQ(find("claim"), nullptr);
    EXPECT_THAT(shownTexts(), IsSupersetOf({"Stars earned: 1/30", "3/5"}));

    restartAfter(MINUTE);
    tapButton("achievements");
    EXPECT_EQ(player().points(), 260);
    EXPECT_THAT(shownTexts(), Contains("Stars earned: 1/30"));
}

TEST_F(Hud, TheMusicButtonNamesWhatTheNextTapDoes) {
    // Reads the volume of the music group at each call, so the tests see what is heard and not
    // just the stored setting.
    const auto volume = [] {
        return NorvSoundManager::getInstance().getGroupVolume(NorvSoundManager::MUSIC_GROUP);
    };
    tapButton("settings");
    EXPECT_EQ(find("feedback"), nullptr);
    tapButton("music");
    EXPECT_FALSE(SettingPopup::musicOn());
    EXPECT_EQ(volume(), 0);
    // The label names the next action: with the music off it offers to switch it on.
    EXPECT_THAT(shownTexts(), Contains(text("setting_panel_on")));
    tapButton("music");
    EXPECT_EQ(volume(), 0.5);
    EXPECT_THAT(shownTexts(), Contains(text("setting_panel_off")));
}

TEST_F(Hud, MusicSwitchedOffStaysOffAfterARestart) {
    tapButton("settings");
    tapButton("music");
    restartAfter(MINUTE);
    // Both are read after the restart and before any window is opened, as the saved choice has to
    // reach the sound manager without a tap.
    EXPECT_FALSE(SettingPopup::musicOn());
    EXPECT_FALSE(NorvSoundManager::getInstance().isMusicOn());
    tapButton("settings");
    EXPECT_THAT(shownTexts(), Contains(text("setting_panel_on")));
    tapButton("music");
    EXPECT_TRUE(NorvSoundManager::getInstance().isMusicOn());
}

TEST_F(Hud, TheMapEditorSendsWhatWasPlacedAndChargesNothing) {
    pressKey('M');
    waitForMap();
    EXPECT_EQ(find("shop"), nullptr);

    tapButton("220001");
    // Declining the first building leaves the map empty, so the hall placed next is the one at
    // index 0.
    tapButton("no");
    EXPECT_EQ(gameState(), GameState::MAP_EDITE);
    EXPECT_TRUE(GameMap::instance().buildings().empty());

    tapButton(rules::TOWN_HALL_ID);
    dragBuilding(*GameMap::instance().buildings().at(0)->model(), {5, 21});
    tapButton("yes");
    tapButton(rules::WORKER_HUT_ID);
    tapButton("yes");
    EXPECT_EQ(find("yes"), nullptr);
    tapButton("endEdit");
    waitForMap();

    // Just the hall and the hut are sent, not the building that was declined. The base loaded
    // afterwards has the hall on its new cell, and the points are still 250.
    EXPECT_EQ(server.received("battle/MapEditeCommand").at(0).params["building"].items().size(),
              2u);
    EXPECT_EQ(viewOf(building("Senate")).gridPoint(), (GridPoint{5, 21}));
    EXPECT_EQ(player().points(), 250);
    EXPECT_NE(find("shop"), nullptr);
}

TEST_F(Hud, LeavingTheMapEditorByItsKeySendsNothing) {
    pressKey('M');
    waitForMap();
    tapButton(rules::TOWN_HALL_ID);
    pressKey('M');
    waitForMap();
    EXPECT_TRUE(server.received("battle/MapEditeCommand").empty());
    EXPECT_EQ(find("yes"), nullptr);
    // The home base is back with its own hall alone; the one placed in the editor is gone.
    EXPECT_EQ(player().townBuildings().size(), 1u);
}

// One combination of language and stage size. Its name serves both as the suffix of the test and
// as the prefix of its pictures.
struct Screen {
    std::string language;
    int width;
    int height;

    std::string name() const {
        // Keeps what follows the hyphen, as a test's name may not contain one: "zh-Hans" becomes
        // "Hans_1280x720". For "en" find() returns npos, and adding 1 wraps it to 0, so the whole
        // word is kept.
        return fmt::format("{}_{}x{}", language.substr(language.find('-') + 1), width, height);
    }
};

/// A missing text or picture fails these through the harness.
class HomeScreens : public Shopping, public testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        language = GetParam().language;
        // Language, size and account are set before launch(), so the first screen is already built
        // with them.
        stage().setStageSize(GetParam().width, GetParam().height);
        editAccount(raiseHallToLevel3);
        launch();
    }

    void look(const std::string& name) {
        // Lets windows finish opening before the picture is taken.
        run(SECOND);
        savePicture(GetParam().name() + "_" + name);
    }

    /// Nothing on a card may reach beyond it.
    void lookAtCards(const std::string& name) {
        look(name);
        for (const auto& shown : ShopPopup::instance().list().panelItems()) {
            EXPECT_LE(shown->width(), ShopItemPanel::WIDTH) << shown->name();
            EXPECT_LE(shown->height(), ShopItemPanel::HEIGHT) << shown->name();
        }
    }
};

TEST_P(HomeScreens, AreCompleteAndWithinReach) {
    look("home");
    for (const char* window : {"achievements", "settings", "shop"}) {
        tapButton(window);
        look(window);
        tapButton("close");
    }
    for (const std::string category : {"Treasure", "Resources", "Army", "Defence", "Shield"}) {
        openCategory(category);
        lookAtCards(category);
        // Categories without an info button have no back to their cards, so the turning is skipped
        // for them.
        if (find("info")) {
            for (const auto& shown : ShopPopup::instance().list().panelItems()) {
                // The point is given in the card's own coordinates, near its right edge, and
                // converted because cards lie at different places on the stage.
                tap(card(shown->name()).localToGlobal({ShopItemPanel::WIDTH - 40, 80}));
                run(SECOND / 2);
                EXPECT_FALSE(card(shown->name()).isShowingFront()) << shown->name();
            }
            lookAtCards(category + "_turned");
        }
        tapButton("close");
    }

    // Leaves no coin or oil, so confirming the tower opens the window about the shortfall instead
    // of building it.
    setStock(0, 0, 250);
    pick("Defence", "ArrowTower");
    look("placing");
    tapButton("yes");
    look("shortfall");
    tapButton("close");
    // The tower is still waiting to be placed after that window closes, and has to be given up
    // before the next windows.
    tapButton("no");

    // Asking for more points leads to the recharge window, while asking for oil opens a different
    // one, which closes by another button.
    GUI::instance().onAddResource(Resource::Points);
    look("recharge");
    tapButton("CloseButton");
    GUI::instance().onAddResource(Resource::Oil);
    look("need");
    tapButton("close");

    pressKey('M');
    waitForMap();
    tapButton(rules::TOWN_HALL_ID);
    look("edit");
}

INSTANTIATE_TEST_SUITE_P(Hud, HomeScreens,
                         testing::Values(Screen{"en", 1280, 720}, Screen{"zh-Hans", 1280, 720},
                                         Screen{"zh-Hant", 1280, 720}, Screen{"en", 1280, 800},
                                         Screen{"en", 1920, 1080}),
                         [](const auto& screen) { return screen.param.name(); });

} // namespace
} // namespace tavrenn::test
