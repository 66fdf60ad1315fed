/*
 * Opens the information, upgrade and training windows of the base's buildings and checks what they
 * say and whether it fits. The first tests compare the texts on screen with known figures or with
 * what the next level unlocks. The others repeat over stage sizes and languages: one measures the
 * room under a button, and one goes through a long row of windows, saving a picture of each and
 * measuring its texts. Stage, language and account are set before the launch, and a window is
 * closed before the next building's is opened.
 */
#include "game/control/BuildingActions.h"
#include "game/model/PlayerOutputBuilding.h"
#include "game/view/popup/LargePopup.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/building/BuildingPanels.h"
#include "gateway/BaseGenerator.h"
#include "platform/text/TextField.h"
#include "play/Village.h"

#include <fmt/core.h>

namespace tavrenn::test {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class BuildingWindows : public Village {
protected:
    // The texts are collected before the window is closed, and the closing leaves the map free for
    // the next building.
    std::vector<std::string> textsOf(std::string_view key, std::string_view button) {
        act(key, button);
        const auto texts = shownTexts();
        tapButton("close");
        return texts;
    }
};

TEST_F(BuildingWindows, ShowTheFiguresOfTheirBuilding) {
    launch();
    // A plus sign separates the present value from the gain of the next level, so 320+40 means 360
    // after the upgrade.
    EXPECT_THAT(textsOf("StagingArea", "info"),
                IsSupersetOf({"Health: 260/260", "Capacity: 10/20", "10"}));
    EXPECT_THAT(textsOf("GoldMine", "upgrade"),
                IsSupersetOf({"Upgrade to Level 2?", "Health: 320+40", "00:15", "250",
                              "Production: 1200+400 per hour"}));
    EXPECT_THAT(textsOf("Senate", "upgrade"), IsSupersetOf({"New buildings", "x15", "x2", "x1"}));
    EXPECT_THAT(textsOf("Barrack", "upgrade"), Contains("New troop"));

    act("GoldMine", "info");
    const auto before = shownTexts();
    run(5 * SECOND);
    // At 1200 an hour the mine makes one every 3 seconds, so 5 seconds are enough to change a
    // figure in the open window.
    EXPECT_NE(shownTexts(), before);
}

TEST_F(BuildingWindows, TheUpgradeWindowListsOnlyWhatTheNextLevelUnlocks) {
    editAccount([this](gateway::Account& account) {
        account.base = gateway::topLevelBase(server.gateway().catalogue());
        for (gateway::Building& building : account.base.buildings) {
            // Level 1 gives each building a next level, so an upgrade window can be shown for all
            // the cases below.
            building.level = 1;
        }
    });
    launch();
    // A null heading stands for a building whose next level unlocks nothing. Its window must then
    // have no such section at all, not just an empty one.
    const std::pair<const char*, const char*> cases[] = {{"GoldStorage", nullptr},
                                                         {"GoldMine", nullptr},
                                                         {"Wall", nullptr},
                                                         {"Senate", "unlocks_buildings"},
                                                         {"Barrack", "unlocks_warrior"}};
    for (const auto& [key, heading] : cases) {
        SCOPED_TRACE(key);
        // Opened directly and not by a tap, so it does not matter where the building stands on the
        // map.
        BuildingActions::showUpgrade(refOf(&building(key)));
        settle();
        const auto texts = shownTexts();
        // The building's description must not appear in the upgrade window.
        EXPECT_THAT(texts, Not(Contains(text(building(key).base_cache_key() + "_info_text"))));
        EXPECT_EQ(find("unlocks") != nullptr, heading != nullptr);
        if (heading) {
            EXPECT_THAT(texts, Contains(text(heading)));
        }
        tapButton("close");
    }
}

class UpgradeButton : public BuildingWindows, public testing::WithParamInterface<int> {};

TEST_P(UpgradeButton, LeavesRoomUnderItselfOnlyOnATallEnoughStage) {
    stage().setStageSize(1280, GetParam());
    launch();
    act("GoldMine", "upgrade");
    const DisplayObject& button = *find("confirm");
    // The button's lower edge is measured in its parent's coordinates and taken from the window's
    // full height, which gives the space left below it.
    const double room = LargePopup::HEIGHT - button.getBounds(button.parent()).bottom();
    EXPECT_DOUBLE_EQ(room, GetParam() <= 650 ? 0 : 20);
}

// 650 is the last height without room and 651 the first with 20, so the pair pins the limit
// exactly.
INSTANTIATE_TEST_SUITE_P(, UpgradeButton, testing::Values(600, 650, 651, 720));

struct Screen {
    std::string language;
    int width;
    int height;
};

// Walks down the tree and gathers the text fields that can be seen. A hidden container ends the
// walk for everything inside it, even for children that are themselves marked visible. Scrolling
// lists are passed over with their rows, so their texts are not measured.
void collectTexts(const DisplayObject& object, std::vector<const TextField*>& fields) {
    if (!object.visible()) {
        return;
    }
    if (const auto* field = dynamic_cast<const TextField*>(&object)) {
        fields.push_back(field);
    } else if (const auto* container = dynamic_cast<const Container*>(&object);
               container && !dynamic_cast<const ScrollTouchList*>(&object)) {
        for (const auto& child : container->children()) {
            collectTexts(*child, fields);
        }
    }
}

class EveryWindow : public Village, public testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        language = GetParam().language;
        stage().setStageSize(GetParam().width, GetParam().height);
        editAccount([this](gateway::Account& account) {
            account.base = gateway::topLevelBase(server.gateway().catalogue());
            for (gateway::Building& building : account.base.buildings) {
                // One level below the top leaves an upgrade to show. A building whose top level is
                // 1 stays at 1, since 1 - 1 would give 0.
                building.level = std::max(building.level - 1, 1);
            }
            account.troops = {{"910101", 12}, {"910102", 8}, {"910104", 2}, {"910106", 1}};
            account.coin = account.oil = 100'000;
        });
        launch();
    }

    /// The window is on the stage, and its texts are whole, inside it and clear of each other.
    static void inspect(const std::string& name) {
        SCOPED_TRACE(name);
        savePicture(fmt::format("{}_{}_{}", GetParam().language, GetParam().height, name));
        // The newest window is the last in the list, so the window to inspect must be the one
        // opened last.
        const Popup& window = *PopupManager::instance().activePopups().back();
        // The upper left and lower right corners are enough, as an upright rectangle lies inside
        // the stage when both of them do.
        EXPECT_TRUE(stage().area().contains(window.localToGlobal({})));
        EXPECT_TRUE(
            stage().area().contains(window.localToGlobal({window.width(), window.height()})));

        std::vector<const TextField*> fields;
        collectTexts(window, fields);
        std::vector<Rect> taken;
        for (const TextField* field : fields) {
            // Each box is made 3 smaller on every side, so the empty margins of two neighbouring
            // fields may overlap by a little under 6 without failing.
            const Rect box = field->getBounds(&window).inflated(-3, -3);
            // A text wider than its field would be cut off.
            EXPECT_LE(field->textWidth(), field->width()) << field->text();
            EXPECT_TRUE(box.x > 0 && box.right() < window.width()) << field->text();
            // Compares with the earlier boxes only, which still covers each pair once and never a
            // field with itself.
            for (const Rect& other : taken) {
                EXPECT_FALSE(box.intersects(other)) << field->text();
            }
            taken.push_back(box);
        }
    }
};

TEST_P(EveryWindow, FitsTheScreen) {
    for (const std::string key :
         {"Senate", "WorkerHut", "Barrack", "StagingArea", "GoldMine", "MagicMine", "GoldStorage",
          "MagicStorage", "Mortar", "ArrowTower", "MasterWatchtower", "GodGun", "LavaMortar",
          "LightningCoil", "Defence6", "Wall"}) {
        BuildingActions::showInfo(refOf(&building(key)));
        settle();
        inspect("info_" + key);
        tapButton("close");
        // For the worker hut only the information window is looked at.
        if (key != "WorkerHut") {
            BuildingActions::showUpgrade(refOf(&building(key)));
            settle();
            inspect("upgrade_" + key);
            tapButton("close");
        }
    }

    act("Barrack", "train");
    // Taken before anything is queued, so the empty state of the window is measured as well as the
    // filled one at the end.
    inspect("training_empty");
    for (const std::string troop : {"Cyclops", "Workman", "Marksman", "Greedykid", "Wallsvandals",
                                    "balloon", "Archmage", "BrightAngel"}) {
        // The queue grows with each round, so the last inspection sees the window with all these
        // troops in it.
        queueUp(troop, 1);
        tapButton(troop + "Info");
        inspect("troop_" + troop);
        tapButton("back");
    }
    run(2 * SECOND);
    inspect("training");
}

INSTANTIATE_TEST_SUITE_P(, EveryWindow,
                         testing::Values(Screen{"en", 1280, 720}, Screen{"zh_CN", 1280, 720},
                                         Screen{"zh_TW", 1280, 720}, Screen{"en", 1280, 800},
                                         Screen{"en", 1920, 1080}),
                         [](const auto& screen) {
                             return fmt::format("{}_{}", screen.param.language,
                                                screen.param.height);
                         });

} // namespace
} // namespace tavrenn::test
