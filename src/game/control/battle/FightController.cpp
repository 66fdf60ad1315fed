/*
 * Leads an attack through its stages and records it on the way. `start` resets the state and opens
 * the scouting countdown, `autoStart` begins the timed battle, and `whenBattleEnd` shows the
 * result, settles the loot, sends the report and clears up. In between, troops and buildings call
 * the recording methods, which drop everything while `_isBattleOver` is set. The records feed the
 * stars, the result window and the report, so all of these must be done with them before `dispose`
 * empties them.
 */
#include "game/control/battle/FightController.h"

#include "engine/astar/AStar.h"
#include "game/business/battle/BattleCommands.h"
#include "game/business/user/LogCommands.h"
#include "game/control/GameController.h"
#include "game/control/area/IsoHeroManager.h"
#include "game/control/battle/BattleAI.h"
#include "game/control/battle/TroopDeployer.h"
#include "game/control/battle/TroopSheets.h"
#include "game/model/GameObjectManager.h"
#include "game/model/Player.h"
#include "game/model/PlayerBomb.h"
#include "game/model/PlayerPet.h"
#include "game/util/sound/GameSoundMap.h"
#include "game/view/context/IsoMapEntityHealthBar.h"
#include "game/view/gui/GUI.h"
#include "game/view/gui/battle/AttackedPlayerInfoUI.h"
#include "game/view/gui/battle/BattlePetsUI.h"
#include "game/view/gui/battle/BattleTopUI.h"
#include "game/view/gui/battle/OverDamageBuildingPanel.h"
#include "game/view/iso/GameIsoPlayerGraveStone.h"
#include "game/view/iso/GameIsoPlayerWall.h"
#include "game/view/iso/GameMap.h"
#include "game/view/iso/character/IsoHeroCharacter.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/battle/BattleResultPopup.h"
#include "platform/time/Clock.h"
#include "platform/value/Convert.h"
#include "services/sound/NorvSoundManager.h"
#include "services/utils/DateUtil.h"

#include <algorithm>
#include <array>

namespace tavrenn {
namespace {

struct TroopSounds {
    std::string_view troopName;
    const char* deploy;
    const char* attack;
    const char* death;
};

constexpr auto TROOP_SOUNDS = [] {
    using namespace GameSoundMap;
    return std::to_array<TroopSounds>({
        {"Cyclops", Set_Giant, Attack_Giant, Die_Giant},
        {"Workman", Set_Infantry, Attack_Infantry, Die_Infantry},
        {"Marksman", Set_Archer, Attack_Archer, Die_Archer},
        {"Greedykid", Set_Thief, Attack_Thief, Die_Thief},
        {"Wallsvandals", Set_ExplosiveSoldier, Attack_ExplorSoldier, Die_ExplorSoldier},
        {"Archmage", Set_Mage, Attack_Mage, Die_Mage},
        {"BrightAnge", Set_Angel, Attack_Angel, Die_Angel},
        {"Ancientdragon", Set_Dragon, Attack_Dragon, Die_Dragon},
        {"Soulknight", Set_SoulSoider, Attack_SoulSoldier, Die_SoulSoldier},
    });
}();

// The member pointer picks the column of the table, so one lookup serves all three occasions. A
// troop whose name has no row stays silent.
void playTroopSound(const IsoHeroCharacter& troop, const char* TroopSounds::*occasion) {
    const auto* sounds =
        std::ranges::find(TROOP_SOUNDS, troop.playerPet()->pet().name, &TroopSounds::troopName);
    if (sounds != TROOP_SOUNDS.end()) {
        NorvSoundManager::getInstance().playSoundFX(sounds->*occasion);
    }
}

TimePeriod periodFromNow(double millis) {
    // The clock is read once, so that the period is exactly `millis` long.
    const double now = DateUtil::serverNow();
    return {now, now + millis};
}

Player& attacker() {
    return *GameObjectManager::getInstance().activePlayer();
}

const Player& defender() {
    return *GameController::getInstance().fplayer();
}

bool isCountable(const Ref<IsoBuilding>& view) {
    return isTypeOfBuilding(view->model()->type());
}

LoggedBuilding logged(const PlayerBuilding& model, int level, GridPoint cell) {
    return {model.type(), level, model.itemid(), model.dataid(), cell};
}

LoggedTarget logged(const IsoMapEntity& target, GridPoint attackCell) {
    if (const auto* building = dynamic_cast<const IsoBuilding*>(&target)) {
        return {building->model()->type(), building->model()->dataid(), attackCell};
    }
    // Walls are buildings too and have been handled above. Anything that is neither a building nor
    // a troop makes this reference cast throw `std::bad_cast`.
    const auto& troop = dynamic_cast<const IsoHeroCharacter&>(target);
    return {BuildingType::None, troop.playerPet()->dataid(), attackCell};
}

} // namespace

void FightController::init() {
    // `start` and `stop` use the deployer without a check, so it has to exist before either of
    // them runs.
    _deployer = make<TroopDeployer>();
}

void FightController::start() {
    _isBattleOver = false;
    _isBattleEnd = false;
    _isStarted = false;
    _destruction = {};
    _records = {};
    // Paths and targeting state from an earlier battle must not carry over to this base.
    AStar::pathCache().clear();
    BattleAI::reset();

    GUI& hud = GUI::instance();
    // `logResult` reads this mark to name its event, so one left from the last battle would give a
    // wrong name.
    hud.battleTopUI().setPauseToEnd(false);
    hud.battleTopUI().startReadTime(periodFromNow(rules::SCOUTING_MILLIS),
                                    weakCall(this, &FightController::autoStart),
                                    TimeCTUI::Mode::BigDigits, "battle_begin_in");
    hud.attackedPlayerInfoUI().update(defender());
    hud.overDamagePanel().resetStar();
    hud.overDamagePanel().setStarlabel("0%");
    hud.petsUI().initSelectOne();
    _deployer->start();

    for (const auto& group : attacker().pets()) {
        // Only the kinds that the player has in stock are loaded ahead.
        if (group->number() > 0) {
            TroopSheets::instance().preload(group->itemid());
        }
    }
}

void FightController::autoStart() {
    // The exchange sets the flag and returns its old value, so of several calls in one battle only
    // the first gets through.
    if (_isBattleOver || std::exchange(_isStarted, true)) {
        return;
    }
    // This has to come first, because `startReadTime` does nothing while the top bar is marked as
    // starting.
    GUI::instance().battleTopUI().setStarting(false);
    startLog();
    startReadTime();
    GameController::getInstance().StartBattle();
    NorvSoundManager::getInstance().playSoundFX(GameSoundMap::BattleStartKey);
    sendserverLog(_battletype, "BattleStart");
}

void FightController::startLog() {
    _startTime = getTimer();
}

void FightController::startReadTime() {
    if (BattleTopUI& topBar = GUI::instance().battleTopUI(); !topBar.isStarting()) {
        topBar.startReadTime(periodFromNow(rules::BATTLE_MILLIS),
                             weakCall(this, &FightController::whenBattleEnd), TimeCTUI::Mode::Plain,
                             "battle_end_in");
    }
}

void FightController::whenBattleEnd() {
    // The countdown and the fall of the last building both lead here, and the flag lets only the
    // first of them through. It stays set until `leaveResult` or the next `start`.
    if (_isBattleOver || std::exchange(_isBattleEnd, true)) {
        return;
    }
    // The window gets its own copy of the figures, so it can stay open after `dispose` has emptied
    // the records.
    showResult();
    logResult();
    // With no troop deployed there is nothing to report. The battle is then neither stopped nor
    // disposed of here; `leaveResult` stops it.
    if (_records.damagedHeros().empty()) {
        return;
    }
    // Stopped first, so that the troops that leave now are not recorded as dead.
    stop();
    IsoHeroManager::instance().stopBattle();
    // Works although recording has stopped, since it credits the player directly and not through
    // `addInvade`. It needs the records and `_credited`, both of which `dispose` clears.
    settleLoot();
    sendReport();
    dispose();
    GameController::getInstance().BattleOver();
}

void FightController::showResult() const {
    BattleResult result{.stars = stars(),
                        .oil = _records.lootOf(Resource::Oil),
                        .coin = _records.lootOf(Resource::Coin),
                        .cups = std::nullopt,
                        .troops = _records.damagedHeros()};
    if (_battletype == PVP) {
        const AttackedPlayerInfoUI& stakes = GUI::instance().attackedPlayerInfoUI();
        // One star is enough for the full win. With no star and a `losecup` of 12, the result
        // shows -12. Campaign battles leave `cups` unset.
        const int cups = stars() > 0 ? stakes.wincup() : -stakes.losecup();
        // Without a troop there is no report, and so nothing is won or lost.
        result.cups = result.troops.empty() ? 0 : cups;
    }
    PopupManager::instance().addPopup(make<BattleResultPopup>(std::move(result)));
}

void FightController::logResult() const {
    // The two parts join into one of four names, such as "BattleWin" or "BattlePauseLose".
    std::string event = GUI::instance().battleTopUI().isPauseToEnd() ? "BattlePause" : "Battle";
    event += stars() > 0 ? "Win" : "Lose";
    sendserverLog(_battletype, event);
}

void FightController::sendReport() const {
    if (_battletype == PVE) {
        PveBattleLog report = _records.campaignReport();
        report.from = attacker().gameuid();
        report.to = defender().gameuid();
        make<PveBattleLogCommand>(report)->execute();
        return;
    }
    BattleLog report = _records.playerReport();
    report.from = attacker().gameuid();
    report.to = defender().gameuid();
    // The base is written down at the end of the battle, so the map must still hold it at this
    // point.
    report.defencelog = logBattleBuildings();
    // `dispose` sets `_startTime` to 0, so the report has to be sent before it.
    report.time = getTimer() - _startTime;
    make<BattleLogCommand>(report)->execute();
}

void FightController::leaveResult() {
    _isBattleEnd = false;
    _battletohome = true;
    // A battle without troops is still open, and the home map takes a moment to come.
    stop();
}

void FightController::stop() {
    _isBattleOver = true;
    _isStarted = false;
    _deployer->stop();
}

void FightController::dispose() {
    stop();
    GUI::instance().battleTopUI().stop();
    _startTime = 0;
    // `_destruction` is left alone, so `stars` still answers for this battle until the next
    // `start`.
    _records = {};
    _credited.clear();
    _selectedPlayerPetItem.reset();
    clearHealthBars();
}

void FightController::setSelectedPlayerPetItem(Weak<BattlePetsPanel> slot) {
    _selectedPlayerPetItem = std::move(slot);
}

HeroCommand FightController::makeComandForHero(const IsoHeroCharacter& troop, int lostTarget) {
    return {.attackedObj = BattleAI::getHeroAttackingTarget(troop, lostTarget)};
}

Ref<IsoMapEntityHealthBar> FightController::showHurtedHealthBar(IsoMapEntity& entity,
                                                                Ref<IsoMapEntityHealthBar> bar) {
    if (!bar) {
        // The list holds a second reference to each bar made here, through which `clearHealthBars`
        // can dispose of it whoever else keeps it.
        bar = _healthBars.emplace_back(make<IsoMapEntityHealthBar>(refOf(&entity)));
    }
    // A bar that was taken off the display or faded out is brought back instead of being made
    // anew.
    if (!bar->parent()) {
        entity.container()->addChild(bar);
    }
    if (bar->alpha() == 0) {
        bar->show();
    }
    return bar;
}

void FightController::clearHealthBars() {
    // The list is emptied before the loop, so a bar's `dispose` can't disturb the iteration by
    // changing it.
    for (const auto& bar : std::exchange(_healthBars, {})) {
        bar->dispose();
    }
}

void FightController::playSetSound(const IsoHeroCharacter& troop) {
    playTroopSound(troop, &TroopSounds::deploy);
}

void FightController::playAttackSound(const IsoHeroCharacter& troop) {
    playTroopSound(troop, &TroopSounds::attack);
}

void FightController::playDieSound(const IsoHeroCharacter& troop) {
    playTroopSound(troop, &TroopSounds::death);
}

void FightController::updateDamgaedBuilding(BuildingType type, int dataid) {
    if (_isBattleOver) {
        return;
    }
    _records.addDestroyedBuilding(type, dataid);
    // Walls are left out of both figures. If 10 of 20 counted buildings and 5 walls have fallen,
    // the destruction is 10 of 20.
    const auto total = std::ranges::count_if(GameMap::instance().buildings(), isCountable);
    _destruction = {.destroyed = _records.destroyedCount(),
                    .total = static_cast<int>(total),
                    .townHallDestroyed = _records.isTownHallDestroyed()};

    OverDamageBuildingPanel& panel = GUI::instance().overDamagePanel();
    panel.setStarlabel(std::to_string(_destruction.percent()) + "%");
    panel.addStar(stars());
    if (_destruction.share() >= 1) {
        // Has to stay last: when troops were deployed, this call disposes of the battle and
        // empties the records.
        whenBattleEnd();
    }
}

void FightController::updateDestroiedItems(BuildingType type, int dataid) {
    if (!_isBattleOver) {
        _records.addExplodedTrap(type, dataid);
    }
}

void FightController::updateDamgaedHeros(const std::string& itemid) {
    if (!_isBattleOver) {
        _records.addExpendedTroop(itemid);
    }
}

void FightController::updateDiedHeroTiles(GridPoint cell) {
    // The order matters: after the end `addDeath` is not even called, so troops leaving the map
    // neither count as dead nor get a stone.
    if (!_isBattleOver && _records.addDeath(cell)) {
        const auto stone = make<GameIsoPlayerGraveStone>();
        stone->setGridPoint(cell);
        GameMap::instance().addObject(stone);
    }
}

void FightController::addInvadeOil(int dataid, BuildingType type, int amount) {
    if (addInvade(Resource::Oil, dataid, type, amount)) {
        GUI::instance().attackedPlayerInfoUI().updateoil(amount);
    }
}

void FightController::addInvadeCoin(int dataid, BuildingType type, int amount) {
    if (addInvade(Resource::Coin, dataid, type, amount)) {
        GUI::instance().attackedPlayerInfoUI().updatecoin(amount);
    }
}

bool FightController::addInvade(Resource resource, int dataid, BuildingType type, int amount) {
    // The loot of a replay, or of a shot that lands after the end, is nobody's.
    if (_isBattleOver || amount == 0) {
        return false;
    }
    // The full amount is recorded, whatever the player has room for. With a blow of 100 and room
    // for 60, the records gain 100 and the player 60, and `settleLoot` looks after the other 40.
    _records.addLoot(resource, type, dataid, amount);

    const int room = attacker().capOf(resource) - attacker().amountOf(resource);
    // A store at or above its cap leaves no positive room. Without this check, `std::min` could
    // pass on a negative change and take resources away.
    if (room > 0) {
        GameObjectManager::getInstance().changeResources({{resource, std::min(amount, room)}});
        _credited[resource] += std::min(amount, room);
    }
    return true;
}

void FightController::settleLoot() {
    // The home's jobs rest during a battle. The server ends those that are over before it credits
    // the loot, so a storage that has risen meanwhile takes what it had no room for before.
    for (const Resource resource : {Resource::Coin, Resource::Oil}) {
        // If 100 was looted and 60 credited, 40 is owed. With room for 25 by now, the player gets
        // 25 and the last 15 is not credited.
        const int owed = _records.lootOf(resource) - _credited[resource];
        const int room = attacker().capOf(resource) - attacker().amountOf(resource);
        if (owed > 0 && room > 0) {
            GameObjectManager::getInstance().changeResources({{resource, std::min(owed, room)}});
            _credited[resource] += std::min(owed, room);
        }
    }
}

void FightController::logAttackingBattle(const IsoHeroCharacter& troop, const IsoMapEntity* target,
                                         GridPoint attackCell) {
    if (_isBattleOver) {
        return;
    }
    const PlayerPet& pet = *troop.playerPet();
    // The record is built on each call but filed only on the troop's first. Its time and starting
    // cell are therefore those of the first call: a troop entered at 4000 ms that takes a target
    // at 9000 ms keeps 4000.
    AttackRecord& record = _records.recordOf({.createtime = toInt(getTimer() - _startTime),
                                              .level = pet.level(),
                                              .dataid = pet.id(),
                                              .itemid = pet.itemid(),
                                              .start = troop.gridPoint(),
                                              .comands = {}});
    // Without a target the call only enters the troop, which leaves it in the log even if it never
    // attacks.
    if (target) {
        record.comands.push_back(logged(*target, attackCell));
    }
}

std::string FightController::logBattlePlayers() const {
    return writeAttackLog(_records.attackLog());
}

std::string FightController::logBattleBuildings() {
    DefenceLog log;
    const auto add = [&log](const IsoBuilding& view) {
        log.push_back(logged(*view.model(), view.model()->level(), view.gridPoint()));
    };
    for (const auto& view : GameMap::instance().buildings()) {
        if (isCountable(view)) {
            add(*view);
        }
    }
    // Walls don't count towards the destruction, so `isCountable` may not filter them, but the
    // stored base needs them.
    for (const auto& wall : GameMap::instance().wallProps()) {
        add(*wall);
    }
    // Traps that have gone off are no longer on the map.
    for (const auto& trap : defender().bombs()) {
        // The trap's cell therefore comes from the defender's data instead of a view, and its
        // level is written as 1.
        log.push_back(logged(*trap, 1, {trap->gridX(), trap->gridY()}));
    }
    return writeDefenceLog(log);
}

void FightController::sendserverLog(BattleType type, std::string_view event) {
    // A campaign opponent goes by the id of its map. A replayed base has no owner.
    const auto& opponent = GameController::getInstance().fplayer();
    // An opponent with id "7" is logged as "7" in a player battle and as "-7" in a campaign. A
    // missing opponent or an empty id becomes "null".
    const std::string id = opponent && !opponent->gameuid().empty() ? opponent->gameuid() : "null";
    sendBattleLog(event, type == PVE ? "-" + id : id);
}

} // namespace tavrenn
