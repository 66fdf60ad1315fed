/*
 * Shows whom the player is attacking and what can be won or lost. init builds the parts once, with
 * areaOf giving each line its place. update then fills them for a defender: it adds up the loot,
 * fetches the cup stakes and fits the backdrop to the lines in use. During the fight updatecoin
 * and updateoil lower the amounts kept in the loot rows, so update has to come before them.
 */
#include "game/view/gui/battle/AttackedPlayerInfoUI.h"

#include "game/control/battle/FightController.h"
#include "game/model/GameObjectManager.h"
#include "game/model/Player.h"
#include "game/model/PlayerContainerEntity.h"
#include "game/model/PlayerTownBuilding.h"
#include "game/util/icons/IconFactory.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/components/Layout.h"
#include "game/view/components/labels/Labels.h"
#include "platform/display/Bitmap.h"
#include "services/config/AppConfig.h"

#include <algorithm>

namespace tavrenn {
namespace {

constexpr Point ORIGIN{5, 5};
constexpr double WIDTH = 210;
constexpr double INSET = 12;
constexpr double HEADER_HEIGHT = 48;
constexpr double LINE_HEIGHT = 27;
constexpr double LEVEL_BADGE_SCALE = 0.62;
constexpr double ICON_SCALE = 0.5;
constexpr double NAME_SIZE = 22;
constexpr double CAPTION_SIZE = 14;

/// What stands under the header, a line each.
enum Line { LootCaption, CoinLine, OilLine, WinLine, DefeatCaption, LoseLine, LineCount };

constexpr Rect LEVEL_AREA{ORIGIN.x + 6, ORIGIN.y + 4, 42, HEADER_HEIGHT - 4};
constexpr Rect NAME_AREA{ORIGIN.x + 52, ORIGIN.y + 4, WIDTH - 52 - INSET, HEADER_HEIGHT - 4};

// CoinLine is 1, so its top is 5 + 48 + 27 = 80. LineCount is accepted too and gives 5 + 48 + 6 *
// 27 = 215, the lower edge of the last line.
Rect areaOf(Line line) {
    const double top = ORIGIN.y + HEADER_HEIGHT + LINE_HEIGHT * static_cast<int>(line);
    return {ORIGIN.x + INSET, top, WIDTH - 2 * INSET, LINE_HEIGHT};
}

void addCaption(Container& parent, Line line, std::string_view key) {
    const auto caption = titleText(AppConfig::text().getValue(key), CAPTION_SIZE, CCColors::BLACK);
    alignIn(*parent.add(caption), areaOf(line), Anchor::Left);
}

Ref<AbstractCostLabel> addAmount(Container& parent, Line line, const Ref<DisplayObject>& icon) {
    const Rect area = areaOf(line);
    centreIn(*parent.add(icon), {area.x, area.y, LINE_HEIGHT, LINE_HEIGHT});
    const auto label = parent.addNew<BasicCostLabel>(CCColors::WHITE);
    // Set before aligning, so that the label has a text to be aligned by.
    label->setCostValue(0);
    alignIn(*label, area, Anchor::Left, {LINE_HEIGHT + 5, 0});
    return label;
}

// The rule is applied to the town hall and to each storage separately, and the results are added
// up. A defender without a hall just contributes the storages.
int lootIn(const Player& defender, Resource resource) {
    const bool isOil = resource == Resource::Oil;
    int loot = 0;
    if (const auto hall = defender.getPlayerTownBuilding()) {
        loot += rules::lootAvailable(isOil ? hall->oil() : hall->coin());
    }
    const char* storageId = isOil ? rules::OIL_STORAGE_ID : rules::COIN_STORAGE_ID;
    for (const auto& storage : defender.getPlayerContainerEntityByItemId(storageId)) {
        loot += rules::lootAvailable(storage->number());
    }
    return loot;
}

} // namespace

void AttackedPlayerInfoUI::init() {
    setInteractive(false);
    const IconFactory& icons = IconFactory::instance();
    centreIn(*add(icons.getExpIcon(LEVEL_BADGE_SCALE)), LEVEL_AREA);
    _level = add(titleText("", 18, CCColors::WHITE));
    _name = add(titleText("", NAME_SIZE, CCColors::WHITE));

    addCaption(*this, LootCaption, "available_loot");
    _coin.label = addAmount(*this, CoinLine, icons.getCoinIcon(ICON_SCALE));
    _oil.label = addAmount(*this, OilLine, icons.getOilIcon(ICON_SCALE));
    buildCupRows();
}

// The cup lines share one sprite, so that update can hide them together. It stays at the origin,
// which keeps the coordinates from areaOf valid inside it.
void AttackedPlayerInfoUI::buildCupRows() {
    const IconFactory& icons = IconFactory::instance();
    _cupRows = addNew<Sprite>();
    _cupsToWin = addAmount(*_cupRows, WinLine, icons.getGoldCupIcon(ICON_SCALE));
    addCaption(*_cupRows, DefeatCaption, "on_defeat");
    _cupsToLose = addAmount(*_cupRows, LoseLine, icons.getGoldCupIcon(ICON_SCALE));
}

// The panel is made anew because its height depends on the kind of battle. Index 0 puts it behind
// everything that init added.
void AttackedPlayerInfoUI::drawBackdrop(double bottom) {
    removeChild(_backdrop);
    _backdrop = guiPanel("btlfight_top_bg", WIDTH, bottom - ORIGIN.y + INSET);
    _backdrop->setPosition(ORIGIN);
    addChildAt(_backdrop, 0);
}

void AttackedPlayerInfoUI::update(const Player& defender) {
    const bool isCampaign = FightController::instance().battletype() == BattleType::PVE;
    _cupRows->setVisible(!isCampaign);
    // A campaign's backdrop ends where WinLine would start, at 134, which makes it 141 high;
    // otherwise it ends at 215 and is 222 high.
    drawBackdrop(areaOf(isCampaign ? WinLine : LineCount).y);

    _coin.show(lootIn(defender, Resource::Coin));
    _oil.show(lootIn(defender, Resource::Oil));
    if (!isCampaign) {
        // Outside a campaign an active player must exist here.
        const int ownCups = GameObjectManager::getInstance().activePlayer()->cup();
        _stakes = rules::cupStakes(ownCups, defender.cup());
        _cupsToWin->tweenValue(_stakes.win);
        // The stake is positive and shown as a loss: 12 appears as -12.
        _cupsToLose->tweenValue(-_stakes.lose);
    }

    _level->setText(std::to_string(std::max(defender.level(), 1)));
    centreIn(*_level, LEVEL_AREA);
    _name->setText(defender.gameuid());
    // Back to full size first, as a longer name before this one may have been shrunk.
    TextFieldFactory::resize(*_name, NAME_SIZE);
    shrinkToFit(*_name, NAME_AREA.width);
    alignIn(*_name, NAME_AREA, Anchor::Left);
}

int AttackedPlayerInfoUI::available(Resource resource) const {
    return (resource == Resource::Oil ? _oil : _coin).available;
}

void AttackedPlayerInfoUI::LootRow::show(int amount) {
    // The target is stored at once while the label still counts, so quick successive losses
    // subtract from the true amount. With 50 left and 80 taken, it becomes 0.
    available = std::max(amount, 0);
    label->tweenValue(available);
}

} // namespace tavrenn
