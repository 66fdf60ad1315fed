/*
 * Takes the training overlay through showing, updating and removing its bar for two units, then
 * through switching its hint on and off. The child counts reveal anything left behind or added
 * twice. Fonts and the single text needed are set up here, since the plain stage fixture is used.
 */
#include "game/view/context/TrainingOverlay.h"

#include "game/model/catalogue/Pet.h"
#include "game/util/text/TextFieldFactory.h"
#include "services/config/AppConfig.h"
#include "services/proxy/GameSession.h"
#include "support/StageTest.h"

namespace tavrenn::test {
namespace {

using TrainingOverlayTest = StageTest;

TEST_F(TrainingOverlayTest, TheBarComesAndGoesWithEachUnitAndTheHintStaysPut) {
    TextFieldFactory::getInstance().registerFonts(gameFonts());
    AppConfig::text().populate("building_clickbtn_train=Train");
    GameSession::activeSession().cdnUrl = "/assets/";
    const auto barrack = stage().addNew<Sprite>();
    // The building's origin lies inside its picture, not at a corner, so the overlay is tried with
    // negative coordinates around it.
    barrack->graphics().beginFill(0x6A9A4A).drawRect(-96, -60, 192, 190).endFill();
    barrack->setPosition(200, 200);
    const auto overlay = barrack->addNew<TrainingOverlay>();

    Pet pet;
    for (const char* key : {"Workman", "Cyclops"}) {
        pet.base_cache_key = key;
        overlay->showBar(pet);
        overlay->updateBar(65 * SECOND, 0.4);
        step(10);
        EXPECT_EQ(overlay->numChildren(), 1);
        savePicture("training_bar");
        overlay->removeBar();
        EXPECT_EQ(overlay->numChildren(), 0);
    }

    overlay->setHintVisible(true);
    const Point first = overlay->getChildAt(0)->position();
    savePicture("training_hint");
    overlay->setHintVisible(false);
    overlay->setHintVisible(true);
    // Repeating true without false between must not add a second hint or shift the first.
    overlay->setHintVisible(true);
    EXPECT_EQ(overlay->numChildren(), 1);
    EXPECT_EQ(overlay->getChildAt(0)->position(), first);
}

} // namespace
} // namespace tavrenn::test
