/*
 * Finds the slowest frame while windows open and close, and while the game moves between two
 * bases. The windows are visited in turn in one client, so a later one may find content that an
 * earlier one loaded, and reordering the table can change the figures. The result window comes
 * last because it needs a battle, for which the opponent's base is opened. The switching scene
 * goes back and forth, and notes the memory on the way to show whether it keeps growing.
 */
#include "bench/GameRig.h"
#include "bench/Scenes.h"
#include "game/control/BuildingActions.h"
#include "game/control/GameController.h"
#include "game/control/battle/FightController.h"
#include "game/control/gui/GuiController.h"
#include "game/model/Player.h"
#include "game/model/PlayerBuilding.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/RechargePopup.h"
#include "game/view/popup/battle/BattleLogPopup.h"

namespace tavrenn::bench {
namespace {

const Player& shownPlayer() {
    return *GameController::getInstance().targetPlayer();
}

Ref<PlayerBuilding> first(BuildingType kind) {
    // Throws when the player has no building of this kind.
    return shownPlayer().buildingsOfType(kind).at(0);
}

void openUpgrade() {
    const auto tower = first(BuildingType::Defence);
    // The base stands at its top level, so the tower is set back to leave an upgrade to show. It
    // stays so for the windows that follow.
    tower->setLevel(1);
    BuildingActions::showUpgrade(tower);
}

void openBattleLog() {
    BattleLogPopup::instance().setLog(shownPlayer().beAttackedLogs());
    PopupManager::instance().addPopup(BattleLogPopup::instance());
}

constexpr std::pair<const char*, void (*)()> HOME_WINDOWS[] = {
    {"shop", [] { GuiController::getInstance().openShopPopup(); }},
    {"shop_items", [] { GuiController::getInstance().openShopCategory("Defence"); }},
    {"attack", [] { GuiController::getInstance().openBattlePopup(); }},
    {"achievements", [] { GuiController::getInstance().openAchievePopup(); }},
    {"settings", [] { GuiController::getInstance().openSettingPopup(); }},
    {"recharge", [] { PopupManager::instance().addPopup(RechargePopup::instance()); }},
    {"battle_log", openBattleLog},
    {"info", [] { BuildingActions::showInfo(first(BuildingType::Town)); }},
    {"upgrade", openUpgrade},
    {"training", [] { BuildingActions::showTraining(first(BuildingType::Barrack)); }},
};

/// Opens a window, waits for its pictures and closes it. Returns the slowest frame.
double visit(GameRig& rig, const std::string& name, const Callback& open) {
    PopupManager& popups = PopupManager::instance();
    // A window left open would satisfy the wait below before the new one had come.
    require(!popups.isActive(), "no window before " + name);
    return rig.slowestFrameOf([&] {
        rig.frame(open);
        rig.runUntil("the window " + name, [&] { return popups.isActive(); });
        rig.settle();
        // Runs another frame after the first calm, so that any loading which that frame sets off
        // is waited for as well.
        rig.settle();
        rig.frame([&] { popups.removeCurrentPopup(); });
        // The closing slide counts as part of the visit, and must end before the next one begins.
        rig.settle();
    });
}

} // namespace

Value windows(const Settings& settings) {
    GameRig rig(settings);
    Value slowestFrames = Value::object();
    Samples all;
    const auto measure = [&](const std::string& name, const Callback& open) {
        const double slowest = visit(rig, name, open);
        slowestFrames.set(name, slowest);
        all.add(slowest);
    };
    for (const auto& [name, open] : HOME_WINDOWS) {
        measure(name, open);
    }
    rig.scoutOpponent();
    // The handler is called directly, so the battle need not be fought out.
    measure("result", [] { FightController::instance().whenBattleEnd(); });
    return Value::object({{"scene", "windows"},
                          {"worst_frame_ms", all.worst()},
                          {"by_window", slowestFrames},
                          {"peak_mb", peakMemory()}});
}

Value switches(const Settings& settings) {
    GameRig rig(settings);
    const int roundTrips = rig.countOf(1, 50);
    Samples slowestFrames;
    Value::List memory;
    for (int trip = 0; trip < roundTrips; ++trip) {
        // Each direction adds its own value, so a full run has 100 of them for the median.
        slowestFrames.add(rig.slowestFrameOf([&] { rig.scoutOpponent(); }));
        require(!isAtHome() && !FightController::instance().isBattleOver(), "an opponent's base");
        slowestFrames.add(rig.slowestFrameOf([&] { rig.goHome(); }));
        require(isAtHome(), "the home base");
        // After the first round trip, which loads what battles need, and after every tenth.
        if (trip == 0 || (trip + 1) % 10 == 0) {
            // A full run leaves six values, after round trips 1, 10, 20, 30, 40 and 50; a quick
            // run leaves one.
            memory.emplace_back(residentMemory());
        }
    }
    return Value::object({{"scene", "switches"},
                          {"switches", 2 * roundTrips},
                          {"worst_frame_ms", slowestFrames.worst()},
                          {"typical_worst_frame_ms", slowestFrames.median()},
                          {"resident_mb", memory},
                          {"peak_mb", peakMemory()}});
}

} // namespace tavrenn::bench
