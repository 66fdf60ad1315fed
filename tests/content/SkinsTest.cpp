/*
 * Checks that the built-in clip libraries still hold the children that the game looks up by name.
 * Each test hands a library file and a table of symbols to one shared check, which builds each
 * symbol on the stage, walks its paths and fills the text fields it meets. A picture of each skin
 * is saved for viewing by eye.
 */
#include "platform/clip/ClipLibrary.h"
#include "platform/core/Files.h"
#include "platform/text/TextField.h"
#include "platform/value/Strings.h"
#include "services/config/ContentFile.h"
#include "support/StageTest.h"

namespace tavrenn::test {
namespace {

struct Skin {
    const char* symbol;
    /// The children that the game looks up, as paths separated by blanks.
    const char* children;
};

class Skins : public StageTest {
protected:
    /// Finds each child and shows the skin, with every text field that was found bearing its name.
    static void check(const std::string& file, std::initializer_list<Skin> skins) {
        const auto library = ClipLibrary::parse(readFile(builtInFile(file)).value());
        for (const auto& [symbol, children] : skins) {
            const auto skin = stage().add(library->instantiate(symbol));
            // Each path is walked from the skin down: "logotext/yingwen" means the child "yingwen"
            // of the child "logotext".
            for (const std::string& path : split(children, " ")) {
                Ref<DisplayObject> object = skin;
                for (const std::string& name : split(path, "/")) {
                    object = as<Container>(object)->getChildByName(name);
                    // A failed ASSERT leaves check() at once, so the skins after this one in the
                    // table are not looked at until the missing child is back.
                    ASSERT_TRUE(object) << symbol << " lacks " << path;
                }
                if (const auto field = as<TextField>(object)) {
                    // Chinese makes the tallest lines.
                    field->setText("字" + field->name());
                    // The gutter is counted twice, above and below the text. A field that is too
                    // low fails without stopping the check.
                    EXPECT_LE(field->textHeight() + 2 * TextField::GUTTER, field->height()) << path;
                }
            }
            // Saved after the loop over the paths, when the fields already bear their names.
            savePicture(std::string("skin-") + symbol);
            // Without this the skin would still stand in the picture of the next one.
            skin->removeFromParent();
        }
    }
};

TEST_F(Skins, TheCoverHasItsNamedChildren) {
    check("clips/cover.clips",
          {{"qox.loadScream", "progress textinfo logotext/yingwen logotext/zhongwen"}});
}

TEST_F(Skins, TheWindowsHaveTheirNamedChildren) {
    check("clips/windows.clips",
          {
              {"DefaultPopup", "CloseButton TitleText"},
              {"RechargePopup", "CloseButton TitleText"},
              {"RechargePanel", "points cash"},
              {"Qox.ProducePetPopup", "textinfo numberinfo underLin timeinfo/t1 timeinfo/t2 "
                                      "timeinfo/t3 timeinfo/button/buttontext"},
              {"Qox.ProducePetTextInfo", "t1 t2 t3 t4 t5 t6"},
              {"qox.attackPopupSprite",
               "playerstars leftSprite/playercups leftSprite/matchcost leftSprite/matchinfo "
               "leftSprite/matchcup leftSprite/matchbutton pvemap/pve1/islandname "
               "pvemap/pve1/pvebri pvemap/pve20/pveweapon pvemap/pve41/darstar3 "
               "pvemap/pve41/bristar1"},
              {"UnlockSoliderPopup", "CloseButton TitleText rechargeBtn/ButtonText"},
              {"ActivityRankPopup", "CloseButton TitleText descText okBtn/ButtonText"},
              {"ActivityRankRewardPopup", "CloseButton TitleText okBtn/ButtonText"},
              {"ActivityPayPopup", "CloseButton TitleText ok t1 t2 t3"},
              {"PromotionPopup", "CloseButton TitleText RewardBtn moneyPanel pointsText"},
          });
}

} // namespace
} // namespace tavrenn::test
