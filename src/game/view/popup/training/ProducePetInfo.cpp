/*
 * Builds a static page about one kind of troop, once, in `init`: the picture with its description
 * underneath, then the bars, then a block of text lines. The figures come from two places, the
 * kind's own table entry and the active player's record of that kind, which supplies the present
 * health and oil cost. Nothing refreshes the page later. It keeps only a reference to the kind,
 * which must therefore outlive it.
 */
#include "game/view/popup/training/ProducePetInfo.h"

#include "game/control/battle/Battlefield.h"
#include "game/model/GameObjectManager.h"
#include "game/model/Player.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/components/Layout.h"
#include "game/view/components/Skins.h"
#include "game/view/components/bars/ProgressBars.h"
#include "game/view/popup/LargePopup.h"
#include "platform/clip/MovieClip.h"
#include "platform/value/Convert.h"
#include "services/config/AppConfig.h"
#include "services/config/MapConfig.h"
#include "services/texture/Image.h"
#include "services/utils/TimePeriod.h"

namespace tavrenn {
namespace {

constexpr Point PICTURE_AT{120, 120};
constexpr int PICTURE_WIDTH = 320;
constexpr int PICTURE_HEIGHT = 360;
constexpr double DESCRIPTION_WIDTH = 420;

constexpr Point FIRST_BAR{590, 122};
constexpr double BAR_PITCH = 74;
constexpr double BAR_WIDTH = 500;
constexpr double BAR_HEIGHT = 28;
constexpr Point FACTS_AT{540, 340};

/// What the kind deals out in a second; a healer's blows count below 0.
std::string damageCaption(const Pet& kind) {
    // An interval of 500 gives 2 blows a second, so a level 1 hurt of -10 makes -20, and the
    // caption then shows 20 under the label for the kind's type.
    const double blowsPerSecond =
        TimePeriod::MS_IN_SECOND / Battlefield::firingInterval(kind.firePs);
    const int damage = toInt(kind.getLevelHurt(1) * blowsPerSecond);
    return damage < 0 ? labelled("damage_" + kind.type, std::to_string(-damage))
                      : AppConfig::text().getText("Damagepersecond_tip", damage);
}

} // namespace

void ProducePetInfo::init() {
    addPicture();
    addBars();
    addFacts();
}

void ProducePetInfo::addPicture() {
    const std::string url =
        MapConfig::getInstance().getPetAssectUrl(_kind.base_cache_key + "_info");
    const auto picture = addNew<Image>(url, PICTURE_WIDTH, PICTURE_HEIGHT);
    picture->setPosition(PICTURE_AT);

    const std::string description = AppConfig::text().getText(_kind.name + "_info_text");
    placeBelow(
        *add(titleText(description, 22, LargePopup::INK, TextAlign::Center, DESCRIPTION_WIDTH)),
        *picture, 20);
}

void ProducePetInfo::addBars() {
    const Config& texts = AppConfig::text();
    const auto group = GameObjectManager::getInstance().activePlayer()->getPlayerPetById(_kind.id);

    // The fill is not taken from the caption's figure: it is the kind's `attackpetsecond` out of
    // 100, while the caption works from the hurt at level 1.
    addBar(0, "train", damageCaption(_kind), _kind.attackpetsecond, 100);
    // Health and oil cost are measured against the kind's values at its highest level, so these
    // two bars show how far the player's troop is from its last upgrade.
    addBar(1, "heart", texts.getText("Hitpoints_tip") + std::to_string(group->health()),
           group->health(), _kind.getHealth(_kind.maxlevel));
    addBar(2, "oil", labelled("Training_Cost", std::to_string(group->oil_cost())),
           group->oil_cost(), _kind.getLevelOilCost(_kind.maxlevel));
}

void ProducePetInfo::addBar(int index, std::string_view icon, std::string caption, int value,
                            int maximum) {
    const auto bar = addNew<StaticProgressBar>(StaticProgressBar::Options{
        .width = BAR_WIDTH,
        .height = BAR_HEIGHT,
        .value = static_cast<double>(value),
        .maximum = static_cast<double>(maximum),
        .caption = std::move(caption),
        .captionSize = 24,
        .barTexture = "progress_green",
    });
    // Rows are counted from 0: the third bar, index 2, lies at y = 122 + 2 * 74 = 270, above the
    // facts at 340. The icon is placed from the bar's position, so this must come first.
    bar->setPosition(FIRST_BAR + Point{0, index * BAR_PITCH});
    add(barIcon(icon, bar->position(), BAR_HEIGHT));
}

void ProducePetInfo::addFacts() {
    const auto skin = Skins::create("Qox.ProducePetTextInfo");
    // Without the skin the page simply goes without its facts; the picture and bars are already in
    // place.
    if (!skin) {
        return;
    }
    add(skin)->setPosition(FACTS_AT);

    const Config& texts = AppConfig::text();
    const std::string facts[] = {
        labelled("Favorite_target", texts.getText("favoritetarget_" + _kind.type)),
        labelled("Damage_type", texts.getText("damage_" + _kind.type)),
        labelled("Targets", texts.getText("target_" + _kind.type)),
        labelled("Houseing_Space", std::to_string(_kind.population)),
        labelled("Training_Time", std::to_string(_kind.producetime)),
        labelled("Movement_speed", std::to_string(_kind.movespeed)),
    };
    int line = 0;
    for (const std::string& fact : facts) {
        // The counter is raised before use, so the facts fill `t1` to `t6` in the order of the
        // array, and a new fact needs a text field of the next number in the skin.
        skin->textField("t" + std::to_string(++line))->setText(fact);
    }
}

} // namespace tavrenn
