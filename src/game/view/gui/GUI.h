#pragma once

#include "game/model/ResourceChange.h"
#include "platform/core/Scope.h"
#include "platform/display/Sprite.h"

#include <map>
#include <string>

namespace tavrenn {

class AttackedPlayerInfoUI;
class BasicBitmapButton;
class BattlePetsUI;
class BattleTopUI;
class CoinUserGraphicBar;
class CupUserGraphicBar;
class GUINextMathWarButton;
class HBox;
class LevelUserGraphicBar;
class MapEditeUI;
class MoneyUserGraphicBar;
class OilUserGraphicBar;
class OverDamageBuildingPanel;
class ReplayTimeCTUI;
class TapTipLabel;
class TextField;
class VBox;
class WorkerUserGraphicBar;

/// The heads-up display: everything that lies over the map and is not a window. It shows, hides
/// and places its parts for the game's state and keeps the bars true to the active player; the
/// battle drives the battle panels itself. It follows the game once it has reached the stage.
///
/// Its buttons are named "battleLog", "attack", "settings", "shop", "achievements", "returnHome",
/// "replaySpeed", "nextMatch" and "replay", and its bars after their getters.
class GUI : public Sprite {
public:
    /// The margin at the screen's edges, and the space between controls.
    static constexpr double GAP = 10;

    explicit GUI(SingleKey) {}
    static GUI& instance() { return single<GUI>(); }

    /// Arranges the parts for the game's state. It runs at every change of state.
    void layOut();

    /// Labels the coin and oil bars with what the storages hold at most.
    void updateCapLabels();
    /// Recounts the free builders.
    void updateWorkerInfo();

    /// The badge that tells of attacks on the base.
    void showBattleLogTipIcon();
    void hideBattleLogTipIcon();

    void show91Link();

    void onSettingsClick();
    void onBuildBtnClick();
    /// Opens the window that tops a resource up.
    void onAddResource(Resource resource);

    /// Where the tutorial and the quests look their targets up. An unknown name gives null.
    void pushChildMapWithName(const std::string& name, const Ref<DisplayObject>& object);
    Ref<DisplayObject> getChildWithName(const std::string& name) const;

    // The bars, in "game/view/gui/bars/UserBars.h".

    LevelUserGraphicBar& levelBar() const { return *_levelBar; }
    CupUserGraphicBar& cupBar() const { return *_cupBar; }
    WorkerUserGraphicBar& workerBar() const { return *_workerBar; }
    OilUserGraphicBar& oilBar() const { return *_oilBar; }
    CoinUserGraphicBar& coinBar() const { return *_coinBar; }
    MoneyUserGraphicBar& moneyBar() const { return *_moneyBar; }

    // The buttons.

    BasicBitmapButton& battleLogMathButton() const { return *_battleLogButton; }
    BasicBitmapButton& pveButton() const { return *_pveButton; }
    BasicBitmapButton& settingsButton() const { return *_settingsButton; }
    BasicBitmapButton& shopButton() const { return *_shopButton; }
    BasicBitmapButton& achieveButton() const { return *_achieveButton; }
    BasicBitmapButton& returnHomeButton() const { return *_returnHomeButton; }
    BasicBitmapButton& replaySpeedButton() const { return *_replaySpeedButton; }
    BasicBitmapButton& replayButton() const { return *_replayButton; }
    GUINextMathWarButton& nextMathButton() const { return *_nextMatchButton; }

    // The battle's panels, each made, hidden, on first use.

    BattlePetsUI& petsUI();
    BattleTopUI& battleTopUI();
    OverDamageBuildingPanel& overDamagePanel();
    AttackedPlayerInfoUI& attackedPlayerInfoUI();

    TapTipLabel& tapTip() const { return *_tapTip; }
    /// A replay's title, its clock, and the caption over that.
    TextField& replaybattleLabel() const { return *_replayTitle; }
    TextField& battleLabel() const { return *_replayClockCaption; }
    ReplayTimeCTUI& repalyCutDown() const { return *_replayClock; }
    /// The map editor's palette, made on first use.
    MapEditeUI& mapUI();

protected:
    void init() override;

private:
    void makeBars();
    void makeHomeButtons();
    void makeBattleControls();
    void makeReplayControls();
    void followTheGame();
    void anchorHomeBoxes();

    /// Adds a part that `layOut` shows only in the states that name it.
    template <class Part>
    Ref<Part> addPart(Ref<Part> part);
    template <class Part>
    Part& madeOnce(Ref<Part>& part);
    void showOnly(std::initializer_list<DisplayObject*> parts);
    void layOutScouting();
    void layOutFight();
    void layOutReplay();
    void layOutReplayOver();
    void layOutMapEdit();

    void onPlayerUpdate();
    void onAttackClick();
    void onBattleLogClick();
    void onNextMatchClick();
    void onReplaySpeedClick();

    std::vector<Ref<DisplayObject>> _parts;
    std::map<std::string, Weak<DisplayObject>> _namedChildren;

    Ref<Sprite> _homeControls;
    Ref<VBox> _resourceBars;
    Ref<LevelUserGraphicBar> _levelBar;
    Ref<CupUserGraphicBar> _cupBar;
    Ref<WorkerUserGraphicBar> _workerBar;
    Ref<OilUserGraphicBar> _oilBar;
    Ref<CoinUserGraphicBar> _coinBar;
    Ref<MoneyUserGraphicBar> _moneyBar;
    Ref<BasicBitmapButton> _battleLogButton;
    Ref<BasicBitmapButton> _pveButton;
    Ref<BasicBitmapButton> _settingsButton;
    Ref<BasicBitmapButton> _shopButton;
    Ref<BasicBitmapButton> _achieveButton;
    Ref<DisplayObject> _battleLogBadge;
    Ref<Sprite> _linkIcon;

    Ref<BattlePetsUI> _petsUI;
    Ref<BattleTopUI> _battleTopUI;
    Ref<OverDamageBuildingPanel> _overDamagePanel;
    Ref<AttackedPlayerInfoUI> _attackedPlayerInfoUI;
    Ref<HBox> _waitingBattleHbox;
    Ref<TapTipLabel> _tapTip;
    Ref<GUINextMathWarButton> _nextMatchButton;

    Ref<TextField> _replayTitle;
    Ref<TextField> _replayClockCaption;
    Ref<Sprite> _replayClockBox;
    Ref<ReplayTimeCTUI> _replayClock;
    Ref<BasicBitmapButton> _replaySpeedButton;
    Ref<BasicBitmapButton> _returnHomeButton;
    Ref<BasicBitmapButton> _replayButton;

    Ref<MapEditeUI> _mapUI;
};

/// Lets the models and the dialogs reach the HUD, the achievement window and the shop.
void connectHudLinks();

} // namespace tavrenn
