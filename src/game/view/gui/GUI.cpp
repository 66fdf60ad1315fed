/*
 * Builds the HUD's bars, buttons and panels and switches their visibility as the game's state
 * changes. Parts registered through `addPart` form one list, and each layout method names those it
 * wants, which hides the others. `init` makes bars and buttons before the boxes that take them in,
 * and the listeners follow when the sprite first reaches the stage. Player updates run from the
 * models into the bars whatever the state, while clicks go out to the controllers and popups.
 */
#include "game/view/gui/GUI.h"

#include "game/Game.h"
#include "game/GameInitialLoadEvent.h"
#include "game/GameLayers.h"
#include "game/control/CameraController.h"
#include "game/control/GameController.h"
#include "game/control/HomePlayerWorkerManager.h"
#include "game/control/PlayerBuildingManager.h"
#include "game/control/battle/FightController.h"
#include "game/control/battle/RePlayFightingController.h"
#include "game/control/gui/GuiController.h"
#include "game/model/GameObjectManager.h"
#include "game/model/ModelEvents.h"
#include "game/model/Player.h"
#include "game/model/PlayerWorkerBuilding.h"
#include "game/model/catalogue/Rows.h"
#include "game/util/icons/IconFactory.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/components/Boxes.h"
#include "game/view/components/Layout.h"
#include "game/view/components/labels/Labels.h"
#include "game/view/gui/MapEditeUI.h"
#include "game/view/gui/bars/UserBars.h"
#include "game/view/gui/battle/AttackedPlayerInfoUI.h"
#include "game/view/gui/battle/BattlePetsUI.h"
#include "game/view/gui/battle/BattleTopUI.h"
#include "game/view/gui/battle/OverDamageBuildingPanel.h"
#include "game/view/gui/battle/ReplayTimeCTUI.h"
#include "game/view/gui/buttons/GuiButtons.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/GameMap.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/RechargePopup.h"
#include "game/view/popup/battle/BattleLogPopup.h"
#include "game/view/tooltip/BaseScrollingTextSprite.h"
#include "platform/input/InputEvents.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/EventActionDef.h"
#include "services/config/AppConfig.h"
#include "services/events/NorvReadyEvent.h"
#include "services/proxy/GameSession.h"

#include <fmt/core.h>

#include <algorithm>

namespace tavrenn {
namespace {

constexpr double OPENING_ZOOM = 0.7;
constexpr double STRIP_MARGIN = 5;
constexpr double REPLAY_OVER_DIMMING = 0.5;
constexpr int TOP_UP_AMOUNT = 1000;
constexpr char BARRACK_ID[] = "220001";
/// The social platform that allows no top-ups.
constexpr char CLOSED_PLATFORM[] = "qq_pengyou";

constexpr char SMALL_SKIN[] = "guibutton_80_80";
constexpr char LARGE_SKIN[] = "shop_pvp";
constexpr char GREEN_FACE[] = "button_green_164_80";

std::string text(std::string_view key) {
    return AppConfig::text().getValue(key);
}

template <class T>
Ref<T> named(std::string name, Ref<T> object) {
    object->setName(std::move(name));
    return object;
}

Ref<BasicBitmapButton> homeButton(std::string name, std::string label, std::string_view skin,
                                  Ref<DisplayObject> icon, Callback action) {
    return named(std::move(name), make<GuiBitmapButton>(std::move(label), std::move(action),
                                                        guiPicture(skin), std::move(icon)));
}

Ref<BasicBitmapButton> faceButton(std::string name, std::string label, std::string_view face,
                                  Callback action) {
    return named(std::move(name), textButton(std::move(label), std::move(action), face));
}

void anchor(DisplayObject& part, Anchor where, Point margin = {GUI::GAP, GUI::GAP}) {
    alignIn(part, GameLayers::stageArea(), where, margin);
}

// Looked up anew at each call, because the price depends on the level of the town building.
int nextMatchCost() {
    const GameObjectManager& objects = GameObjectManager::getInstance();
    return orBlank(objects.getPvpCostById(objects.getTownBuildingLevel())).cost;
}

} // namespace

// A part starts hidden and joins `_parts`, the list that `showOnly` walks. The list takes its own
// reference before `part` is moved into `add`.
template <class Part>
Ref<Part> GUI::addPart(Ref<Part> part) {
    part->setVisible(false);
    _parts.push_back(part);
    return add(std::move(part));
}

// The first call fills the given member and registers the panel; later calls return the same one.
// The private members of these panels are null until then, so a layout calls the getter before it
// touches the member.
template <class Part>
Part& GUI::madeOnce(Ref<Part>& part) {
    if (!part) {
        part = addPart(make<Part>());
    }
    return *part;
}

BattlePetsUI& GUI::petsUI() {
    return madeOnce(_petsUI);
}

BattleTopUI& GUI::battleTopUI() {
    return madeOnce(_battleTopUI);
}

OverDamageBuildingPanel& GUI::overDamagePanel() {
    return madeOnce(_overDamagePanel);
}

AttackedPlayerInfoUI& GUI::attackedPlayerInfoUI() {
    return madeOnce(_attackedPlayerInfoUI);
}

MapEditeUI& GUI::mapUI() {
    return madeOnce(_mapUI);
}

void GUI::init() {
    makeBars();
    makeHomeButtons();
    anchorHomeBoxes();
    makeBattleControls();
    makeReplayControls();
    // Parts start hidden and `layOut` waits for a change of state, so the home view has to be
    // switched on here.
    showOnly({_homeControls.get(), _resourceBars.get()});
    addEventListener(ADDED_TO_STAGE, this, &GUI::followTheGame);
}

void GUI::makeBars() {
    _levelBar = named("levelBar", make<LevelUserGraphicBar>());
    _cupBar = named("cupBar", make<CupUserGraphicBar>());
    _workerBar = named("workerBar", make<WorkerUserGraphicBar>());
    _oilBar = named("oilBar", make<OilUserGraphicBar>());
    _coinBar = named("coinBar", make<CoinUserGraphicBar>());
    _moneyBar = named("moneyBar", make<MoneyUserGraphicBar>());
}

void GUI::makeHomeButtons() {
    const IconFactory& icons = IconFactory::instance();
    _battleLogButton = homeButton("battleLog", "", SMALL_SKIN, icons.getMailIcon(),
                                  weakCall(this, &GUI::onBattleLogClick));
    _pveButton = homeButton("attack", text("gui_attack"), LARGE_SKIN, icons.getPveIcon(),
                            weakCall(this, &GUI::onAttackClick));
    _settingsButton = homeButton("settings", "", SMALL_SKIN, icons.getSettingIcon(),
                                 weakCall(this, &GUI::onSettingsClick));
    _shopButton = homeButton("shop", text("gui_shop"), LARGE_SKIN, icons.getShopIcon(),
                             weakCall(this, &GUI::onBuildBtnClick));
    _achieveButton = homeButton("achievements", "", SMALL_SKIN, icons.getAchieveIcon(),
                                [] { GuiController::getInstance().openAchievePopup(); });

    _battleLogBadge = named("battleLogBadge", icons.getInfoIcon(0.5));
    // The position is in the button's own coordinates, as the badge becomes its child when shown:
    // on a button 80 wide the centre lies at (70, 10).
    centreAt(*_battleLogBadge, {_battleLogButton->width() - GAP, GAP});

    _linkIcon = named(
        "link", iconButton(icons.getButtonWithName("link"), [] {
            Game::instance().dispatchEvent(GameInitialLoadEvent(GameInitialLoadEvent::ENTER_91));
            Game::instance().dispatchEvent(GameInitialLoadEvent(GameInitialLoadEvent::ENTER_CPB));
        }));
    // The icon lies inside `_homeControls` and has its own flag, so showing the home group does
    // not reveal it; `show91Link` does.
    _linkIcon->setVisible(false);
}

void GUI::anchorHomeBoxes() {
    using enum HorizontalAlign;
    _homeControls = addPart(make<Sprite>());
    Sprite& home = *_homeControls;
    anchor(*home.add(column({_battleLogButton, _pveButton}, GAP, Left)), Anchor::BottomLeft);
    anchor(*home.add(column({_settingsButton, _shopButton}, GAP, Right)), Anchor::BottomRight);

    const auto standing = home.add(column({_levelBar, _cupBar}, GAP / 2, Left));
    anchor(*standing, Anchor::TopLeft, {GAP, GAP / 2});
    // The achievements button takes its place from the box above it, so that box must be anchored
    // first. The link icon depends on the worker bar in the same way.
    placeBelow(*home.add(_achieveButton), *standing, GAP, Left);

    anchor(*home.add(_workerBar), Anchor::Top, {0, GAP / 2});
    placeRightOf(*home.add(_linkIcon), *_workerBar, GAP);

    // A part of its own rather than a child of `_homeControls`, because scouting and fighting show
    // the resources without the home buttons.
    _resourceBars = addPart(column({_oilBar, _coinBar, _moneyBar}, 0, Right));
    anchor(*_resourceBars, Anchor::TopRight, {GAP / 2, GAP / 2});
}

void GUI::makeBattleControls() {
    // The tip and the next-match button are not registered as parts. They are only held here, and
    // `layOutScouting` puts them into the waiting box, whose visibility then covers them.
    _tapTip = make<TapTipLabel>();
    _nextMatchButton =
        named("nextMatch", make<GUINextMathWarButton>(weakCall(this, &GUI::onNextMatchClick)));
    _waitingBattleHbox = addPart(make<HBox>(GAP));
}

void GUI::makeReplayControls() {
    _replayTitle = addPart(titleText(text("replay"), 30, CCColors::RED));
    anchor(*_replayTitle, Anchor::TopRight);

    _replayClock = make<ReplayTimeCTUI>();
    // Caption and clock share one box, so a single entry in `showOnly` switches both.
    _replayClockBox = addPart(make<Sprite>());
    _replayClockCaption = titleText(text("Replay_ends_in"), 20, CCColors::WHITE);
    anchor(*_replayClockBox->add(_replayClockCaption), Anchor::Top);
    placeBelow(*_replayClockBox->add(_replayClock), *_replayClockCaption);

    _replaySpeedButton = addPart(
        faceButton("replaySpeed", "1X", GREEN_FACE, weakCall(this, &GUI::onReplaySpeedClick)));
    anchor(*_replaySpeedButton, Anchor::Bottom);

    _returnHomeButton = addPart(faceButton("returnHome", text("return_home"), GREEN_FACE,
                                           [] { GameController::getInstance().goHome(); }));
    anchor(*_returnHomeButton, Anchor::BottomLeft);

    _replayButton = addPart(faceButton("replay", text("Replay"), "replayButton", [] {
        GameController::getInstance().rePlayFightingHistory();
    }));
    anchor(*_replayButton, Anchor::Centre);
}

void GUI::followTheGame() {
    // Runs once: without this, a second arrival on the stage would register the listeners below
    // again.
    removeEventListener(ADDED_TO_STAGE, this, &GUI::followTheGame);
    constexpr auto UPDATE = ActivePlayerUpdateEvent::UPDATE;
    // Both senders share one handler, since a change in the buildings can alter the storage caps
    // and the builder count as well as the player's own figures.
    GameObjectManager::getInstance().addEventListener(UPDATE, this, &GUI::onPlayerUpdate);
    PlayerBuildingManager::instance().addEventListener(UPDATE, this, &GUI::onPlayerUpdate);
    Game::map().addEventListener(NorvReadyEvent::READY, this, [] {
        // The opening zoom never goes below what the camera allows: a lowest zoom of 0.4 gives
        // 0.7, and one of 0.9 gives 0.9.
        Game::isoStage().zoom(std::max(OPENING_ZOOM, CameraController::instance().lowestZoom()));
    });
    GameController::getInstance().addEventListener(GameControllerEvent::STATE_CHANGE, this,
                                                   &GUI::layOut);
}

void GUI::layOut() {
    // Wipes the dimming that `layOutReplayOver` draws, whichever state comes next.
    graphics().clear();
    switch (gameState()) {
    case GameState::HOME:
        return showOnly({_homeControls.get(), _resourceBars.get()});
    // Both states share a layout; only the next-match button tells them apart.
    case GameState::FIGHTWAITING:
    case GameState::REVENGE:
        return layOutScouting();
    case GameState::FIGHT:
        return layOutFight();
    case GameState::REFIGHT:
        return layOutReplay();
    case GameState::WAITINGREPLAY:
        return layOutReplayOver();
    case GameState::MAP_EDITE:
        return layOutMapEdit();
    // An empty list hides every registered part.
    case GameState::FIGHTOVER:
    case GameState::NEIGHBOR:
    case GameState::REFIGHTOVER:
        return showOnly({});
    // While data loads, the parts stay as the state before left them.
    case GameState::LOADINGUSERDATA:
        return;
    }
}

// Compares by address, so a null entry matches no part and is harmless; `layOutFight` relies on
// that. An object that was never registered is not affected by being listed.
void GUI::showOnly(std::initializer_list<DisplayObject*> parts) {
    for (const auto& part : _parts) {
        part->setVisible(std::ranges::find(parts, part.get()) != parts.end());
    }
}

void GUI::layOutScouting() {
    // The getters in this list also make the panels, before the loop in `showOnly` runs, so the
    // members used below are set.
    showOnly({_resourceBars.get(), &petsUI(), &battleTopUI(), &overDamagePanel(),
              &attackedPlayerInfoUI(), _waitingBattleHbox.get()});
    if (const auto& player = GameObjectManager::getInstance().activePlayer()) {
        _petsUI->setData(player->pets());
    }
    anchor(*_petsUI, Anchor::BottomLeft, {STRIP_MARGIN, STRIP_MARGIN});
    // Rests on the pets strip, so the strip must have its data and its place by now.
    placeAbove(*_overDamagePanel, *_petsUI, GAP, HorizontalAlign::Left);
    centreXIn(*_battleTopUI, GameLayers::stageArea());

    // The box is refilled at each entry, so a next-match button from an earlier search does not
    // linger in a revenge.
    _waitingBattleHbox->clear();
    _waitingBattleHbox->addChild(_tapTip);
    // Only a search for a player opponent can move on to another one; a revenge has a fixed
    // target.
    const bool isSearch = gameState() == GameState::FIGHTWAITING &&
                          FightController::instance().battletype() == BattleType::PVP;
    if (isSearch) {
        _nextMatchButton->setTipText(std::to_string(nextMatchCost()));
        _waitingBattleHbox->addChild(_nextMatchButton);
    }
    _waitingBattleHbox->refit();
    // Keeps the box clear of the strip below: a strip 100 high gives a bottom margin of 5 + 100 +
    // 10 = 115.
    anchor(*_waitingBattleHbox, Anchor::BottomRight, {GAP, STRIP_MARGIN + _petsUI->height() + GAP});
    // The tip is centred on the stage though it lies in the box, so the stage's span is shifted by
    // the box's x. With the box at 600 on a stage 1000 wide, a tip 200 wide gets x -200, which is
    // 400 on the stage. The box must be anchored before this.
    centreXIn(*_tapTip, {-_waitingBattleHbox->x(), 0, GameLayers::stageWidth(), 0});
}

void GUI::layOutFight() {
    // Read before `showOnly` overwrites the flag: a damage panel that is up during scouting stays
    // up in the fight, and a hidden or newly made one stays hidden.
    DisplayObject* damage = overDamagePanel().visible() ? _overDamagePanel.get() : nullptr;
    showOnly({_resourceBars.get(), &petsUI(), &battleTopUI(), &attackedPlayerInfoUI(), damage});
    centreXIn(*_battleTopUI, GameLayers::stageArea());
    addChild(_attackedPlayerInfoUI);
}

void GUI::layOutReplay() {
    showOnly({_replayTitle.get(), _replayClockBox.get(), _replaySpeedButton.get(),
              _returnHomeButton.get()});
    // The button is reused, so the label may still show the speed chosen in an earlier replay.
    _replaySpeedButton->setLabel("1X");
}

void GUI::layOutReplayOver() {
    showOnly({_returnHomeButton.get()});
    graphics().beginFill(CCColors::BLACK, REPLAY_OVER_DIMMING);
    graphics().drawRect(GameLayers::stageArea()).endFill();
}

void GUI::layOutMapEdit() {
    showOnly({&mapUI()});
    // The editor loads the map of a newly made player, not that of the active one.
    GameController::getInstance().loadPlayerMap(make<Player>());
}

void GUI::onPlayerUpdate() {
    const auto& player = GameObjectManager::getInstance().activePlayer();
    // Without an active player the bars keep their last values.
    if (!player) {
        return;
    }
    _moneyBar->setValue(player->points());
    _coinBar->setValue(player->coin());
    _oilBar->setValue(player->oil());
    _levelBar->setValue(player->exp());
    _cupBar->setValue(player->cup());
    updateCapLabels();
    updateWorkerInfo();
}

void GUI::updateCapLabels() {
    const auto capText = [](Resource resource) {
        const int cap = GameObjectManager::getInstance().getMaxLimitByProduceType(resource);
        return AppConfig::text().getText("gui_bar_max", cap);
    };
    _oilBar->setLabel(capText(Resource::Oil));
    _coinBar->setLabel(capText(Resource::Coin));
}

void GUI::updateWorkerInfo() {
    const auto& player = GameObjectManager::getInstance().activePlayer();
    if (!player) {
        return;
    }
    // The idle builders' animation is refreshed only at home, but the count below is updated
    // everywhere.
    if (isAtHome()) {
        HomePlayerWorkerManager::updateFreeWokbuingAniamtion();
    }
    const auto& huts = player->workerBuildings();
    // Counts the huts that are not busy: with 5 huts and 2 of them busy the bar reads "3/5".
    const auto free = std::ranges::count(huts, false, &PlayerWorkerBuilding::isBusy);
    _workerBar->setInfoText(fmt::format("{}/{}", free, huts.size()));
}

void GUI::showBattleLogTipIcon() {
    _battleLogButton->addChild(_battleLogBadge);
}

void GUI::hideBattleLogTipIcon() {
    _battleLogBadge->removeFromParent();
}

void GUI::show91Link() {
    _linkIcon->setVisible(true);
}

void GUI::pushChildMapWithName(const std::string& name, const Ref<DisplayObject>& object) {
    // The map holds weak references, so a registered name does not keep its object alive. Using a
    // name again replaces the former target.
    _namedChildren[name] = object;
}

Ref<DisplayObject> GUI::getChildWithName(const std::string& name) const {
    const auto found = _namedChildren.find(name);
    // An object that has since been destroyed gives null too, just like an unknown name.
    return found == _namedChildren.end() ? nullptr : found->second.lock();
}

void GUI::onSettingsClick() {
    GuiController::getInstance().openSettingPopup();
}

void GUI::onBuildBtnClick() {
    GuiController::getInstance().openShopPopup();
}

void GUI::onAddResource(Resource resource) {
    if (GameSession::activeSession().sns_id == CLOSED_PLATFORM) {
        return;
    }
    // Points have their own recharge window; another resource gets a window that asks for a fixed
    // 1000 of it.
    if (resource == Resource::Points) {
        PopupManager::instance().addPopup(RechargePopup::instance());
    } else {
        const ResourceChange needs{{resource, TOP_UP_AMOUNT}};
        PopupManager::instance().addPopup(make<NeedResourcePopup>(needs));
    }
}

void GUI::onAttackClick() {
    const auto& player = GameObjectManager::getInstance().activePlayer();
    // A missing player is treated like one without troops and falls through to the message.
    if (player && player->hasTroops()) {
        GuiController::getInstance().openBattlePopup();
        AnalyticsManager::instance().reportEvent(EventActionDef::UI_CLICK,
                                                 EventActionDef::PVE_BTN_CLICK);
        return;
    }
    showRisingMessage(*this, GameLayers::stageArea().centre(), text("please_produce_some_pets"),
                      CCColors::RED);
    // The arrow points at the first barrack found; with none on the map only the message appears.
    if (const auto barracks = Game::map().getBuildingByItemId(BARRACK_ID); !barracks.empty()) {
        GameIsoStage::showBuildingArrowTooltip(*barracks.front());
    }
}

void GUI::onBattleLogClick() {
    // The badge goes as soon as the log is clicked, even when there is no player whose log could
    // open.
    hideBattleLogTipIcon();
    if (const auto& player = GameObjectManager::getInstance().activePlayer()) {
        BattleLogPopup::instance().setLog(player->beAttackedLogs());
        PopupManager::instance().addPopup(BattleLogPopup::instance());
    }
}

void GUI::onNextMatchClick() {
    // One reading of the price serves the tip, the charge and the search, so the three agree.
    const int cost = nextMatchCost();
    _nextMatchButton->setTipText(std::to_string(cost));
    // The cost is passed as a negative change, so 500 becomes -500. The search starts only if the
    // call reports success.
    if (GameObjectManager::getInstance().reducePlayerResource({{Resource::Coin, -cost}})) {
        GameController::getInstance().searchOpponent(cost);
    }
}

void GUI::onReplaySpeedClick() {
    RePlayFightingController::instance().cycleReplayStep();
    // Read after the step has cycled, so the label shows the new speed: a step of 2 gives "2X".
    _replaySpeedButton->setLabel(fmt::format("{}X", RePlayFightingController::replayStep()));
}

} // namespace tavrenn
