/*
 * Runs the battle menu, which joins a paid search for an opponent to the campaign chart. Showing
 * the window refreshes cups, price and islands, and while it is active a timer keeps the price
 * current. The price on display is kept in _shownPrice, and a search goes ahead only if it still
 * matches a fresh calculation. The chart itself is left to CampaignMap, which calls back into
 * attack when its button is tapped.
 */
#include "game/view/popup/battle/AttackPopup.h"

#include "game/GameLayers.h"
#include "game/control/GameController.h"
#include "game/control/PlayerBuildingManager.h"
#include "game/control/battle/BattleMusic.h"
#include "game/control/battle/FightController.h"
#include "game/model/GameObjectManager.h"
#include "game/model/Player.h"
#include "game/model/PlayerTownBuilding.h"
#include "game/view/components/Skins.h"
#include "game/view/components/buttons/BasicBitmapButton.h"
#include "game/view/popup/battle/CampaignMap.h"
#include "game/view/popup/battle/Departure.h"
#include "platform/clip/MovieClip.h"
#include "platform/text/TextField.h"
#include "platform/time/Timer.h"
#include "rules/BattleMapInfo.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/EventActionDef.h"
#include "services/config/AppConfig.h"

#include <fmt/core.h>

namespace tavrenn {
namespace {

/// The screen that the art is drawn for.
constexpr Point DESIGN_SIZE{1280, 720};
/// As often as the status ticker would look.
constexpr double PRICE_CHECK_INTERVAL = PlayerBuildingManager::PASS_INTERVAL;

// Without a player or a town hall, the price is that of level 1.
int matchPrice() {
    const GameObjectManager& manager = GameObjectManager::getInstance();
    const auto& player = manager.activePlayer();
    const auto hall = player ? player->getPlayerTownBuilding() : nullptr;
    const int level = hall ? hall->dueLevel() : 1;
    return orBlank(manager.getPvpCostById(level)).cost;
}

} // namespace

AttackPopup::AttackPopup(SingleKey)
    : GenericPopup(GameLayers::stageWidth(), GameLayers::stageHeight()) {}

void AttackPopup::init() {
    GenericPopup::init();
    _clip = add(Skins::create("qox.attackPopupSprite"));
    // Art is fitted by width alone. On a stage of 1600 by 1000 the scale is 1.25, so the view is
    // 800 of the art's units high and the left panel is stretched by 800/720.
    _clip->setScale(width() / DESIGN_SIZE.x);
    // A taller screen shows more of the sea, and only the panel stretches.
    const double viewHeight = height() / _clip->scaleY();
    _clip->clip("leftSprite")->setScaleY(viewHeight / DESIGN_SIZE.y);

    buildMatchSide();
    // The chart lies inside the scaled clip, so it is given the height in the clip's units, not
    // the stage's.
    _campaign =
        make<CampaignMap>(_clip->clip("pvemap"), viewHeight, weakCall(this, &AttackPopup::attack));
    _priceTimer = make<Timer>(PRICE_CHECK_INTERVAL);
    _priceTimer->addEventListener(Timer::TIMER, this, &AttackPopup::showSearchPrice);
}

void AttackPopup::buildMatchSide() {
    const auto side = _clip->clip("leftSprite");
    // These are hidden and not removed, because the new button still takes its position from
    // matchbutton.
    for (const char* unused : {"matchinfo", "matchcup", "matchbutton"}) {
        side->getChildByName(unused)->setVisible(false);
    }
    const auto button =
        side->add(textButton(AppConfig::text().getValue("Find_a_match"),
                             weakCall(this, &AttackPopup::goMatch), "button_green_240_120", 1, 32));
    button->setName("findMatch");
    button->setPosition(side->clip("matchbutton")->position());
}

// Needs an active player, since the cups are read without a check. The islands are redrawn before
// the newest is selected.
void AttackPopup::showMbutton() {
    const auto side = _clip->clip("leftSprite");
    const int cups = GameObjectManager::getInstance().activePlayer()->cup();
    side->textField("playercups")->setText(std::to_string(cups));
    showSearchPrice();
    updatepve();
    _campaign->showNewest();
}

void AttackPopup::showSearchPrice() {
    // goMatch compares with this value and pays it, so field and text must change together.
    _shownPrice = matchPrice();
    _clip->clip("leftSprite")->textField("matchcost")->setText(std::to_string(_shownPrice));
}

// The timer first fires after a whole interval, so the price is brought up to date here at once.
void AttackPopup::activate() {
    showSearchPrice();
    _priceTimer->start();
}

void AttackPopup::deactivate() {
    _priceTimer->stop();
}

void AttackPopup::updatepve() {
    _campaign->redraw();
    _clip->textField("playerstars")
        ->setText(fmt::format("{}/{}", CampaignMap::progress().totalStars(),
                              rules::BattleMapInfo::MAP_COUNT * rules::MAX_STARS));
}

Ref<BasicBitmapButton> AttackPopup::showButton(bool show) {
    if (show) {
        return _campaign->attackButton();
    }
    _campaign->attackButton()->setVisible(false);
    return nullptr;
}

const PveMapInfo* AttackPopup::activityisland() const {
    return _campaign->selection();
}

bool AttackPopup::shoponce() const {
    return _campaign->shoponce();
}

void AttackPopup::setShoponce(bool sparesButton) {
    _campaign->setShoponce(sparesButton);
}

void AttackPopup::goMatch() {
    putAwayHomeTools();
    AnalyticsManager::instance().reportEvent(EventActionDef::PVP, "_begin");
    if (matchPrice() != _shownPrice) {
        // The hall has risen since the last look: the player sees the new price before paying it.
        showSearchPrice();
        return;
    }
    // The cost is passed as a negative change. If the payment is refused, no search starts and the
    // window stays open.
    if (!GameObjectManager::getInstance().reducePlayerResource({{Resource::Coin, -_shownPrice}})) {
        return;
    }
    GameController::getInstance().searchOpponent(_shownPrice);
    startBattleMusic();
    onClickClose();
}

void AttackPopup::attack() {
    putAwayHomeTools();
    // With no island selected yet, the tap does no more than put away the home tools.
    if (const PveMapInfo* island = activityisland()) {
        GameController::getInstance().getinPveMap(island->id);
        FightController::sendserverLog(BattleType::PVE, "BattleReady");
        // The window is a single instance that is shown again, so a button left visible would
        // still be there next time. Selecting an island brings it back.
        showButton(false);
        onClickClose();
    }
}

} // namespace tavrenn
