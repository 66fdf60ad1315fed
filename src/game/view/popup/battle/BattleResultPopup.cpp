/*
 * Builds the closing screen of a battle and leads the player home from it. The layout is stacked
 * from the bottom edge upwards: each section hangs its caption and content below a line at a fixed
 * height, while the banner is placed by its distance from the same edge. Everything shown comes
 * from the BattleResult given at construction. The home button then closes the window, leaves the
 * fight, goes home and empties the army camps, in that order.
 */
#include "game/view/popup/battle/BattleResultPopup.h"

#include "game/GameLayers.h"
#include "game/control/GameController.h"
#include "game/control/battle/FightController.h"
#include "game/model/GameObjectManager.h"
#include "game/model/Player.h"
#include "game/model/PlayerContainerEntity.h"
#include "game/util/icons/IconFactory.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/components/Boxes.h"
#include "game/view/components/buttons/BasicBitmapButton.h"
#include "game/view/components/list/ScrollTouchList.h"
#include "game/view/gui/battle/BattlePetsUI.h"
#include "game/view/popup/LargePopup.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/battle/TroopCard.h"
#include "platform/display/Bitmap.h"
#include "services/config/AppConfig.h"

#include <algorithm>
#include <array>

namespace tavrenn {
namespace {

// Heights above the bottom edge, where the scenery stands.
constexpr double BANNER_TOP = 678;
// The gaps between the lines are the room for each section: 438 - 330 = 108 for the loot, and 330
// - 150 = 180 for the troops.
constexpr double LOOT_RULE = 438;
constexpr double TROOPS_RULE = 330;
constexpr double FOOT_RULE = 150;
constexpr double BUTTON_MARGIN = 40;

constexpr double CAPTION_GAP = 10;
constexpr double LOOT_GAP = 48;
constexpr double TROOP_GAP = 10;
constexpr double TROOP_LIST_SHARE = 0.6;

// A place on the banner's edge, with the distance that the star is moved down from it. A negative
// drop lifts it, so the middle star stands 30 higher than its neighbours.
struct StarSlot {
    Anchor anchor;
    double drop;
};

/// An arc over the banner.
constexpr std::array STAR_SLOTS{StarSlot{Anchor::TopLeft, 10}, StarSlot{Anchor::Top, -20},
                                StarSlot{Anchor::TopRight, 10}};
constexpr double WON_STAR_DROP = 3;

/// One kind of troop in the list of those expended.
class DamagedPets : public TouchListCell<TroopCount> {
public:
    using TouchListCell::TouchListCell;

    // The cell has a fixed size, on which makeTroopList bases the width of the list.
    double width() const override { return BattlePetsPanel::AREA.width; }
    double height() const override { return BattlePetsPanel::AREA.height; }

protected:
    void layOut() override {
        // Clears the previous card, so that laying out the cell again does not stack a second one
        // on it.
        removeChildren();
        add(makeTroopCard(data()));
    }
};

/// One cell of the loot line.
Ref<DisplayObject> makeInvadeInfo(const Ref<DisplayObject>& icon, int amount) {
    return row({icon, bodyText(std::to_string(amount), 30, CCColors::WHITE)}, 6);
}

} // namespace

// The size is divided by the scale that init applies, so the window covers the stage exactly. With
// a stage 1600 wide and a scale of 1.25, it is 1280 wide and drawn at 1600.
BattleResultPopup::BattleResultPopup(BattleResult result)
    : GenericPopup(GameLayers::stageWidth() / LargePopup::stageScale(),
                   GameLayers::stageHeight() / LargePopup::stageScale()),
      _result(std::move(result)) {
    // goHome does more than close the window, so the player is given no separate close button.
    _userCloseBtn = false;
}

void BattleResultPopup::init() {
    GenericPopup::init();
    setScale(LargePopup::stageScale());
    const auto scenery = add(guiPicture("battleresult"));
    // Fitted to the width and set on the bottom edge, which is why the heights above are counted
    // from there.
    scenery->setScale(width() / scenery->width());
    alignIn(*scenery, area(), Anchor::Bottom);
    addBanner();

    const Config& text = AppConfig::text();
    addSection(LOOT_RULE, text.getValue("got"), makeLootLine());
    addSection(TROOPS_RULE, text.getValue("Troops_expended"), makeTroopList());
    addRule(FOOT_RULE);

    const auto home =
        add(textButton(text.getValue("return_home"), weakCall(this, &BattleResultPopup::goHome),
                       "button_164_80", 1, 30));
    home->setName("resultHome");
    alignIn(*home, area(), Anchor::Bottom, BUTTON_MARGIN);
}

void BattleResultPopup::addBanner() {
    // A single star makes a victory; the cups have no say in it.
    const bool isVictory = _result.stars > 0;
    const auto banner = add(guiPicture(isVictory ? "win" : "lose"));
    // Turns a height above the bottom into a distance from the top: a window 720 high puts the
    // banner at 720 - 678 = 42.
    alignIn(*banner, area(), Anchor::Top, height() - BANNER_TOP);

    for (int star = 1; const auto& [anchor, drop] : STAR_SLOTS) {
        const auto slot = add(guiPicture("backstar" + std::to_string(star)));
        alignIn(*slot, frameOf(*banner), anchor, {0, drop});
        // With two stars won, the first two slots get a star over their backing and the third
        // shows the backing alone.
        if (star <= _result.stars) {
            add(at(slot->x(), slot->y() + WON_STAR_DROP,
                   guiPicture("star" + std::to_string(star))));
        }
        ++star;
    }
    const auto verdict = titleText(AppConfig::text().getValue(isVictory ? "win" : "defeated"), 44,
                                   isVictory ? CCColors::BONUS_YELLOW : CCColors::RED);
    placeBelow(*add(verdict), *banner, 2);
}

Ref<DisplayObject> BattleResultPopup::addRule(double aboveBottom) {
    // The line is returned so that a section can place its caption below it.
    const auto rule = add(guiPicture("line"));
    alignIn(*rule, area(), Anchor::Bottom, aboveBottom);
    return rule;
}

void BattleResultPopup::addSection(double aboveBottom, std::string_view caption,
                                   const Ref<DisplayObject>& content) {
    const auto heading = add(titleText(caption, 24, CCColors::WHITE));
    // The order matters, as each part is placed by the one above it: line, caption, content.
    placeBelow(*heading, *addRule(aboveBottom), CAPTION_GAP);
    placeBelow(*add(content), *heading, CAPTION_GAP);
}

Ref<DisplayObject> BattleResultPopup::makeLootLine() const {
    constexpr double ICON_SCALE = 0.8;
    const IconFactory& icons = IconFactory::instance();
    // The cups are tested for presence, not for value, so a battle that changed them by 0 still
    // shows them.
    return row(
        {makeInvadeInfo(icons.getOilIcon(ICON_SCALE), _result.oil),
         makeInvadeInfo(icons.getCoinIcon(ICON_SCALE), _result.coin),
         _result.cups ? makeInvadeInfo(icons.getGoldCupIcon(ICON_SCALE), *_result.cups) : nullptr},
        LOOT_GAP);
}

Ref<DisplayObject> BattleResultPopup::makeTroopList() const {
    // No wider than its cards, so that a few of them stand in the middle.
    const double cards =
        static_cast<double>(_result.troops.size()) * (BattlePetsPanel::AREA.width + TROOP_GAP);
    const auto list = make<ScrollTouchList>(
        ScrollTouchList::Options{.width = std::min(cards, width() * TROOP_LIST_SHARE),
                                 .height = BattlePetsPanel::AREA.height,
                                 .gap = TROOP_GAP});
    list->setData<DamagedPets>(_result.troops);
    return list;
}

void BattleResultPopup::goHome() {
    // A second tap during the closing would leave the fight and go home again.
    if (PopupManager::instance().isClosing(*this)) {
        return;
    }
    onClickClose();
    FightController::instance().leaveResult();
    GameController::getInstance().goHome();
    const auto& player = GameObjectManager::getInstance().activePlayer();
    // Every army camp is set to zero, regardless of which troops the result lists. An active
    // player is required here.
    for (const auto& camp : player->getPlayerContainerEntityByItemId(rules::ARMY_CAMP_ID)) {
        camp->setAllPetsPopulation(0);
    }
}

} // namespace tavrenn
