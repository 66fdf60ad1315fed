/*
 * Checks what floats over buildings: the name, the action bar, the train hint and the progress
 * bars. Most tests select a building by a real tap, let the overlays slide into place, and then
 * compare positions with the building's view or ask whether an overlay is still shown. They depend
 * on the waits after a tap, because the overlays move and fade over several frames. The last test
 * starts the client itself, once per language.
 */
#include "game/Game.h"
#include "game/model/PlayerBarrackBuilding.h"
#include "game/view/context/BuildingHoverGraphics.h"
#include "game/view/context/BuildingProgressBars.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/IsoBuilding.h"
#include "game/view/tooltip/BuildingClickTips.h"
#include "play/Village.h"

namespace tavrenn::test {
namespace {

using testing::Contains;

constexpr GridPoint FREE_GROUND{23, 9};

class Overlays : public Village {
protected:
    void SetUp() override { launch(); }

    static TextHoverGraphic& nameTag() { return GameIsoStage::instance().nameHover(); }

    /// Taps the building and waits for its name to come.
    void showName(std::string_view key) {
        tapBuilding(key);
        run(SECOND);
    }
};

TEST_F(Overlays, TheNameStandsOnItsBuildingAndBackFromItsBars) {
    showName("Mortar");
    const IsoBuilding& mortar = viewOf(building("Mortar"));
    ASSERT_TRUE(nameTag().isShowing());
    EXPECT_EQ(nameTag().z(), mortar.height() * GameIsoStage::instance().currentZoom());
    const auto& lines = nameTag().content().children();
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0]->y(), 0);
    // The second line is tucked 10 units up into the first, and the check after it compares the
    // middles of both lines, so they stay centred whatever their widths.
    EXPECT_EQ(lines[1]->y(), lines[0]->height() - 10);
    EXPECT_EQ(lines[0]->x() + lines[0]->width() / 2, lines[1]->x() + lines[1]->width() / 2);

    // Training gives the barrack a bar and the upgrade gives the mortar one, while the town hall
    // stays without, as the case with no offset.
    act("Barrack", "train");
    queueUp("Workman", 5);
    tapButton("close");
    run(2 * SECOND);
    ASSERT_TRUE(dynamic_cast<PlayerBarrackBuilding&>(building("Barrack")).isBarshow());
    upgrade("Mortar");

    const struct {
        const char* key;
        double standsBack;
    } cases[]{{"Mortar", 45}, {"Barrack", 35}, {"Senate", 0}};
    for (const auto& [key, standsBack] : cases) {
        showName(key);
        const IsoBuilding& view = viewOf(building(key));
        // The same amount comes off x and y, which moves the name straight back on the isometric
        // map: 45 for the mortar, 35 for the barrack.
        EXPECT_EQ(nameTag().x(), view.x() - standsBack) << key;
        EXPECT_EQ(nameTag().y(), view.y() - standsBack) << key;
    }
}

TEST_F(Overlays, TheActionBarNeverCoversTheNameOfALowBuilding) {
    const IsoBuilding& camp = viewOf(building("StagingArea"));
    tapBuilding("StagingArea");
    bool wasLifted = false;
    bool wasHidden = false;
    for (double below = 100; below <= 400; below += 10) {
        // The bar stays up while the camera moves the building down under it.
        lookAt(pointOf(camp) - Point{0, below});
        run(100);
        const std::optional<Rect> bar = BuildingClickTips::instance().areaOnStage(camp);
        ASSERT_TRUE(bar);
        // At each step the name must either end above the top edge of the bar or be hidden;
        // overlapping is the one result that fails.
        if (nameTag().content().visible()) {
            EXPECT_LE(nameTag().content().getBounds(&stage()).bottom(), bar->top()) << below;
            wasLifted = wasLifted || nameTag().content().y() < 0;
        } else {
            wasHidden = true;
        }
    }
    // Without these two the loop could pass with the name resting at its usual height throughout,
    // and would prove nothing about giving way.
    EXPECT_TRUE(wasLifted);
    EXPECT_TRUE(wasHidden);

    // Beside the bar, at the same height, the name has nothing to give way to.
    lookAt(pointOf(camp) - Point{-500, 300});
    run(100);
    EXPECT_TRUE(nameTag().content().visible());
    EXPECT_EQ(nameTag().content().y(), 0);

    tapCell(FREE_GROUND);
    run(SECOND);
    // The lift must not outlast the selection, or the next name would start out of place.
    EXPECT_EQ(nameTag().content().y(), 0);
}

TEST_F(Overlays, TheTrainHintGivesWayWhileTheBarrackIsSelected) {
    ASSERT_TRUE(find("trainHint"));
    showName("Barrack");
    run(2 * SECOND);
    EXPECT_FALSE(find("trainHint"));
    tapCell(FREE_GROUND);
    run(2 * SECOND);
    EXPECT_TRUE(find("trainHint"));
}

TEST_F(Overlays, TheBarOfASpedUpJobFadesAndGoes) {
    upgrade("Mortar");
    // Fetched before the job ends, since the checks below question this same bar after it has left
    // the map.
    const auto bar = viewOf(building("Mortar")).bar();
    ASSERT_TRUE(bar && bar->isShowing());
    act("Mortar", "speedUp");
    tapButton("ok");
    run(2 * SECOND);
    EXPECT_FALSE(bar->isShowing());
    EXPECT_FALSE(bar->hasParent());
    EXPECT_EQ(building("Mortar").level(), 2);
}

// Built on the bare launch fixture because the language is read when the client starts, so it has
// to be set before the first launch.
TEST_F(Launch, TheTagsAndTheEditorSpeakThePlayersLanguage) {
    const struct {
        const char* code;
        const char* level;
        const char* full;
        const char* done;
    } languages[]{{"zh_CN", "等级 1", "已满！", "完成"}, {"en", "Level 1", "Full!", "Done"}};
    for (const auto& [code, level, full, done] : languages) {
        language = code;
        // Compares pointers, not text; `code` refers to the array entry itself, so this holds in
        // the first pass alone.
        if (code == languages[0].code) {
            launch();
        } else {
            restartAfter(0);
        }
        tapBuilding("Senate");
        run(SECOND);
        EXPECT_THAT(shownTexts(), Contains(level)) << code;
        editAccount([](gateway::Account& account) { account.coin = 1'000'000; });
        EXPECT_THAT(shownTexts(), Contains(full)) << code;
        pressKey('M');
        waitForMap();
        EXPECT_THAT(shownTexts(), Contains(done)) << code;
        // The second press leaves the editor again, so that the next language starts from the
        // normal map.
        pressKey('M');
        waitForMap();
    }
}

} // namespace
} // namespace tavrenn::test
