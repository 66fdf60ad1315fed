/*
 * Draws a caption, a row of stars and a percentage text, one under the other. `init` builds them
 * with the stars dark; afterwards `addStar` and `resetStar` only swap the pictures, and
 * `_litStars` keeps the number lit so that the two agree.
 */
#include "game/view/gui/battle/OverDamageBuildingPanel.h"

#include "game/util/CCColors.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/components/Layout.h"
#include "platform/display/Bitmap.h"
#include "services/config/AppConfig.h"
#include "services/texture/ViewFactory.h"

namespace tavrenn {
namespace {

constexpr char DARK_STAR[] = "btlfight_star_dark";
constexpr char LIT_STAR[] = "btlfight_star_light";
constexpr double STAR_SIZE = 40;
constexpr double STAR_PITCH = 45;

constexpr Rect CAPTION_AREA{0, 6, OverDamageBuildingPanel::AREA.width, 22};
constexpr Point MIDDLE_STAR{OverDamageBuildingPanel::AREA.width / 2, 48};
constexpr Rect PERCENTAGE_AREA{0, 70, OverDamageBuildingPanel::AREA.width, 24};

} // namespace

void OverDamageBuildingPanel::init() {
    add(guiPanel("btlfight_top_bg", AREA.width, AREA.height));
    const auto caption = bodyText(AppConfig::text().getValue("Over_admged"), 16, CCColors::WHITE);
    centreIn(*add(caption), CAPTION_AREA);

    // The row is centred on the middle star, so the centres are 75 - 45 = 30, then 75, then 120.
    // Stars 40 wide leave gaps of 5.
    Point centre = MIDDLE_STAR - Point{STAR_PITCH, 0};
    for (int number = 1; Ref<Bitmap> & star : _stars) {
        star = add(guiPicture(DARK_STAR, STAR_SIZE, STAR_SIZE));
        star->setName("btlStar_" + std::to_string(number++));
        centreAt(*star, centre);
        centre.x += STAR_PITCH;
    }
    // Has no text or place of its own until `setStarlabel` gives it both.
    _percentage = add(bodyText("", 22, CCColors::WHITE));
}

void OverDamageBuildingPanel::resetStar() {
    _litStars = 0;
    for (const auto& star : _stars) {
        star->setBitmapData(ViewFactory::getGUIBmpData(DARK_STAR));
    }
}

void OverDamageBuildingPanel::addStar(int stars) {
    if (stars > rules::MAX_STARS) {
        return;
    }
    // Goes on from the stars already lit, so a repeated or lower count changes nothing.
    for (; _litStars < stars; ++_litStars) {
        _stars.at(_litStars)->setBitmapData(ViewFactory::getGUIBmpData(LIT_STAR));
    }
}

void OverDamageBuildingPanel::setStarlabel(std::string_view text) {
    _percentage->setText(text);
    centreIn(*_percentage, PERCENTAGE_AREA);
}

} // namespace tavrenn
