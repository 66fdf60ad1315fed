/*
 * Plays the game by drawing weighted random moves until enough stepped time has run, then restores
 * trust and reloads the home base. Errands are chains of steps joined with &&, so a step that
 * finds nothing to tap ends the rest, and play() goes home before the next errand to clear up
 * whatever screen was left. Noise runs on the screen that happens to be open. Draws come from one
 * seeded source in the base class, so adding, removing or reordering a draw changes everything
 * that follows for a given seed.
 */
#include "play/random/RandomPlayer.h"

#include "game/control/BuildingActions.h"
#include "game/control/GameController.h"
#include "game/model/GameObjectManager.h"
#include "game/view/gui/shop/ShopItemPanel.h"
#include "game/view/iso/DisplayObjectMouseController.h"
#include "game/view/iso/GameMap.h"
#include "game/view/iso/IsoBuilding.h"
#include "game/view/popup/training/TrainingCells.h"
#include "gateway/BaseGenerator.h"
#include "gateway/Catalogue.h"
#include "platform/input/Input.h"
#include "rules/BattleMapInfo.h"

#include <fmt/core.h>

namespace tavrenn::test {
namespace {

constexpr const char* USERS[] = {"ann", "bob"};
// Entries are drawn with equal chance, so a repeated one counts double: "en" comes up half the
// time here.
constexpr const char* LANGUAGES[] = {"en", "en", "zh_CN", "zh_TW"};
constexpr double LATENCIES[] = {0, 30, 150, 600, 2000};
constexpr const char* SHOP_CATEGORIES[] = {"Resources", "Resources", "Army",     "Defence",
                                           "Defence",   "Treasure",  "Treasure", "Shield"};
// As a string_view, its size leaves out the terminating zero. A plain char array would count it,
// and anyOf() could then draw a zero as a key.
constexpr std::string_view DEVELOPER_KEYS = "ABDEFMQS";
// openAccount() may draw one more than this, which selects the ready-made top base instead of a
// generated one.
constexpr int TOP_HALL_LEVEL = 8;
/// How often an errand is interrupted, at each of its steps.
constexpr double WHIM = 0.06;

template <class T>
bool isA(const DisplayObject& object) {
    return dynamic_cast<const T*>(&object) != nullptr;
}

// The returned filter keeps a view of the prefix and no copy, so the text must outlive it. The
// callers here pass literals.
auto namedLike(std::string_view prefix) {
    return [prefix](const DisplayObject& object) { return object.name().starts_with(prefix); };
}

// Shop cards count even when their button mode is off. An object that is no container fails the
// cast and is no control.
bool isControl(const DisplayObject& object) {
    const auto* container = dynamic_cast<const Container*>(&object);
    return container && (container->buttonMode() || isA<ShopItemPanel>(object));
}

bool isAnyBuilding(const PlayerBuilding& /*building*/) {
    return true;
}

// A replay has the state REFIGHT and does not count, so watchReplay() tests for that itself.
bool isOnBattlefield() {
    using enum GameState;
    return gameState() == FIGHTWAITING || gameState() == REVENGE || gameState() == FIGHT;
}

} // namespace

// One row of the table in drawMove(). The weight has meaning relative to the heaviest row, and
// isErrand makes play() go home before the move.
struct RandomPlayer::Move {
    const char* name;
    void (RandomPlayer::*make)();
    int weight;
    bool isErrand = true;
};

RandomPlayer::RandomPlayer(int seed) : WatchedPlay(seed), _seed(seed) {}

// Picks a row with equal chance and keeps it with a probability of weight / heaviest, or else
// draws again. With a heaviest weight of 30, a picked "buy" is always kept and a picked "quit" 2
// times in 30. The heaviest row is never turned down, so the loop ends. Weights need not add up to
// anything, but a row with weight 0 would never come. The reference points into a static table and
// stays valid.
const RandomPlayer::Move& RandomPlayer::drawMove() {
    static constexpr Move MOVES[] = {
        {"buy", &RandomPlayer::buy, 30},
        {"upgrade", &RandomPlayer::upgrade, 24},
        {"end a job", &RandomPlayer::endJob, 20},
        {"use a building", &RandomPlayer::useBuilding, 24},
        {"move a building", &RandomPlayer::moveBuilding, 10},
        {"train", &RandomPlayer::train, 20},
        {"raid an island", &RandomPlayer::raidIsland, 4},
        {"raid a player", &RandomPlayer::raidPlayer, 4},
        {"take revenge", &RandomPlayer::takeRevenge, 2},
        {"watch a replay", &RandomPlayer::watchReplay, 3},
        {"browse", &RandomPlayer::browse, 6},
        {"fidget", &RandomPlayer::fidget, 30, false},
        {"tap a control", &RandomPlayer::tapControl, 20, false},
        {"linger", &RandomPlayer::linger, 6, false},
        {"doze", &RandomPlayer::doze, 8, false},
        {"quit", &RandomPlayer::quit, 2, false},
        {"press a developer key", &RandomPlayer::pressDeveloperKey, 1, false},
        {"change the network", &RandomPlayer::changeNetwork, 3, false},
    };
    const int heaviest = std::ranges::max(MOVES, {}, &Move::weight).weight;
    while (true) {
        const Move& move = MOVES[between(0, std::size(MOVES) - 1)];
        if (between(1, heaviest) <= move.weight) {
            return move;
        }
    }
}

// The limit is measured in stepped time, so the hours jumped over by doze() and quit() do not use
// it up. It is tested between moves, and the last move may overrun it.
void RandomPlayer::play(double milliseconds) {
    language = anyOf(LANGUAGES);
    server.latency = anyOf(LATENCIES);
    for (const char* uid : USERS) {
        openAccount(uid);
    }
    note(fmt::format("launch in {} with a latency of {} ms", language, server.latency));
    launch();
    while (steppedTime() < milliseconds) {
        const Move& move = drawMove();
        if (move.isErrand) {
            findWayHome();
        }
        note(fmt::format("-- {}", move.name));
        count("moves");
        (this->*move.make)();
        // A developer key or a bad network suspends the strict checks. At 7% after each move,
        // trust comes back after about 14 moves on average, so both modes get their share of the
        // play.
        if (!isTrusted() && chance(0.07)) {
            recover();
        }
    }
    // The reload inside recover() happens before trust is back. The one after it runs with the
    // strict checks in force.
    recover();
    reloadHome();
}

/// Every third seed begins as a new player; the others anywhere up to the top.
void RandomPlayer::openAccount(const std::string& uid) {
    const gateway::Catalogue& catalogue = server.gateway().catalogue();
    server.gateway().editAccount(uid, [&](gateway::Account& account) {
        if (_seed % 3 == 0) {
            return;
        }
        // Half the accounts get a hall of 2 to 4, the others 2 to 9, where 9 stands for the top
        // base. That base therefore comes up once in 16 draws.
        const int hall = between(2, chance(0.5) ? TOP_HALL_LEVEL / 2 : TOP_HALL_LEVEL + 1);
        account.isNew = false;
        account.base = hall > TOP_HALL_LEVEL ? gateway::topLevelBase(catalogue)
                                             : gateway::generateBase(catalogue, hall, _seed);
        // The upper bound grows with the square of the hall: 18000 for hall 3, and 162000 for the
        // top base.
        account.coin = between(0, 2000 * hall * hall);
        account.oil = between(0, 2000 * hall * hall);
        account.points = between(0, 5000);
        account.campaignMap += between(0, rules::BattleMapInfo::MAP_COUNT - 1);
        // Adds one troop for each hall level. The same kind may be drawn again, which raises its
        // number.
        for (int units = 0; units < hall; ++units) {
            const int kinds = static_cast<int>(catalogue.troops().size());
            ++account.troops[std::next(catalogue.troops().begin(), between(0, kinds - 1))->first];
        }
    });
}

// About 12% of the steps are interrupted: 6% by a gesture or a tap, and 6% of the remainder by a
// pause. The interruption comes before the tap and may close the very screen that holds the
// button. tapNamed() then finds nothing, and the false it returns ends the errand.
bool RandomPlayer::choose(std::string_view button) {
    if (chance(WHIM)) {
        chance(0.5) ? fidget() : tapControl();
    } else if (chance(WHIM)) {
        chance(0.3) ? linger() : doze();
    }
    return tapNamed(button);
}

// Groups the suitable buildings by kind, leaving out those without a view, and taps one of them.
// Returns false without touching the screen when none suits.
bool RandomPlayer::select(const Choice& suits) {
    // The kind is drawn first, or it would nearly always be a wall.
    std::vector<std::vector<IsoBuilding*>> kinds;
    using enum BuildingType;
    for (const auto kind :
         {Town, Worker, Barrack, Output, Defence, Container, Wall, Bomb, Garbage}) {
        std::vector<IsoBuilding*> views;
        for (const auto& model : player().buildingsOfType(kind)) {
            if (const auto view = IsoBuilding::of(*model); view && suits(*model)) {
                views.push_back(view.get());
            }
        }
        if (!views.empty()) {
            kinds.push_back(std::move(views));
        }
    }
    if (kinds.empty()) {
        return false;
    }
    // The inner draw picks a kind and the outer one a building of it. With one hall and a hundred
    // walls, the hall is selected half the time.
    IsoBuilding& view = *anyOf(anyOf(kinds));
    const Ref<PlayerBuilding>& model = view.model();
    note(fmt::format("select {} #{} of level {} in status {}", model->base_cache_key(),
                     model->dataid(), model->level(), static_cast<int>(model->status())));
    tap(lookFor(view));
    return true;
}

Point RandomPlayer::anyPoint() {
    const double x = between(0, stage().stageWidth() - 1);
    return {x, static_cast<double>(between(0, stage().stageHeight() - 1))};
}

// Answers at most three windows, each with a chance of 85%. One that is left open stays for the
// next move to deal with.
void RandomPlayer::answerDialogs() {
    for (int dialogs = 0; dialogs < 3 && isWindowOpen() && chance(0.85); ++dialogs) {
        choose("ok");
    }
}

void RandomPlayer::buy() {
    if (!choose("shop") || !choose(anyOf(SHOP_CATEGORIES))) {
        return;
    }
    // Scrolls the cards to the left now and then, so that those beyond the first screenful can be
    // bought too.
    if (chance(0.4)) {
        const Point middle = stage().area().centre();
        flick(middle, middle - Point{static_cast<double>(between(100, 500)), 0});
        wait(SECOND);
    }
    // Drawn once, outside the filter. The filter runs for many objects and again at each look, so
    // a draw inside it would change its mind from card to card.
    const bool isChoosy = chance(0.8);
    tapAny([isChoosy](const DisplayObject& each) {
        const auto* card = dynamic_cast<const ShopItemPanel*>(&each);
        return card && !(isChoosy && card->offer().isLocked());
    });
    answerDialogs();
    // Walls come in a chain.
    while (find("yes") && chance(0.9)) {
        // The building may be moved before it is confirmed. When the loop stops with "yes" still
        // shown, the next errand's way home can leave through "no".
        if (chance(0.3)) {
            dragSelection();
        }
        choose("yes");
        answerDialogs();
    }
}

void RandomPlayer::upgrade() {
    if (select(BuildingActions::canUpgrade) && choose("upgrade") && choose("confirm")) {
        answerDialogs();
    }
}

void RandomPlayer::endJob() {
    // The button is drawn only after a building with a job was found, so a failed selection uses
    // up no draw for it.
    if (select(BuildingActions::hasRunningJob) && choose(chance(0.7) ? "speedUp" : "cancelJob")) {
        answerDialogs();
    }
}

// Four times in ten it looks for a building that has something to collect, and otherwise takes
// any. Whichever of the four buttons is within reach may then be tapped.
void RandomPlayer::useBuilding() {
    const auto isUse = [](const DisplayObject& each) {
        return std::set<std::string>{"collect", "remove", "sell", "info"}.contains(each.name());
    };
    if (select(chance(0.4) ? BuildingActions::canCollect : isAnyBuilding) && tapAny(isUse)) {
        answerDialogs();
    }
}

void RandomPlayer::moveBuilding() {
    if (select(isAnyBuilding)) {
        dragSelection();
    }
}

void RandomPlayer::dragSelection() {
    Point from;
    if (const auto view = DisplayObjectMouseController::getInstance().lastSelectedIsoBuilding()) {
        from = pointOf(*view);
    }
    // The drag is real input at a screen point, so a building that lies outside the stage cannot
    // be grabbed.
    if (stage().area().contains(from)) {
        note("drag the selected building");
        drag(from, anyPoint());
        wait(between(0, 500));
    }
}

void RandomPlayer::train() {
    const auto isBarrack = [](const PlayerBuilding& each) {
        return each.type() == BuildingType::Barrack;
    };
    if (!select(isBarrack) || !choose("train")) {
        return;
    }
    // With a patience of 0, a tap that finds no panel is skipped at once and the errand goes on.
    for (int taps = between(1, 10); taps > 0; --taps) {
        tapAny(chance(0.85) ? isA<ProducePetsPanel> : isA<ProduceingPetsPanel>, 0);
    }
    choose(chance(0.5) ? "finish" : "close");
}

// In 40% of the raids another "pve" object is tapped first, and the errand ends if there is none.
void RandomPlayer::raidIsland() {
    if (choose("attack") && (chance(0.6) || tapAny(namedLike("pve"))) && choose("attackIsland")) {
        fight();
    }
}

void RandomPlayer::raidPlayer() {
    if (choose("attack") && choose("findMatch")) {
        // The loop has no body, as its condition does the work: wait for the opponent's base, then
        // ask for another in 30% of the cases. Three bases or more are seen in about 9% of the
        // raids.
        while (awaitBattlefield() && chance(0.3) && choose("nextMatch")) {
        }
        fight();
    }
}

void RandomPlayer::takeRevenge() {
    if (choose("battleLog") && choose("revenge")) {
        fight();
    }
}

// Waits for the loading to end before it reads the state. An open window, such as an error or a
// result, also means that no fighting is possible.
bool RandomPlayer::awaitBattlefield() {
    return waitUntil(isMapShown, 10 * SECOND) && isOnBattlefield() && !isWindowOpen();
}

// Lands up to eight waves, possibly none, and stops early when the battlefield goes away. The
// player then waits up to 40 seconds, or 4 minutes in 15% of the battles, for the end. A battle
// given up stays open, and the next errand has to leave it.
void RandomPlayer::fight() {
    for (int waves = between(0, 8); waves > 0 && awaitBattlefield(); --waves) {
        if (chance(0.7)) {
            tapAny(namedLike("troop_"), 0);
        }
        chance(0.85) ? landTroops() : fidget();
    }
    if (chance(WHIM)) {
        chance(0.5) ? doze() : quit();
    }
    const double patience = chance(0.15) ? 4 * MINUTE : between(0, 40) * SECOND;
    count(waitUntil([] { return !isOnBattlefield() || isWindowOpen(); }, patience)
              ? "battles seen out"
              : "battles given up");
}

void RandomPlayer::landTroops() {
    // An interruption may have led away from the map. The test for tiles also keeps the draw below
    // from having an empty range.
    if (!isMapShown() || GameMap::instance().tiles().empty()) {
        return;
    }
    const auto& tiles = GameMap::instance().tiles();
    const auto anyTile = [&] { return &tiles[between(0, static_cast<int>(tiles.size()) - 1)]; };
    const Tile* tile = anyTile();
    // Redraws an invalid tile up to five times. After that the tile is used as it is, so a landing
    // on a bad spot is tried as well.
    for (int tries = 0; tries < 5 && tile->invalid(); ++tries) {
        tile = anyTile();
    }
    const GridPoint cell = tile->gridPoint();
    note(fmt::format("land troops on {},{}", cell.gridX, cell.gridY));
    lookAt(pointOf(cell));
    // Computed again, because lookAt() may have moved the map and the earlier point would then lie
    // on another cell.
    const Point spot = pointOf(cell);
    press(spot);
    run(between(0, 2500));
    release(spot);
    wait(between(0, 1000));
}

void RandomPlayer::watchReplay() {
    if (!choose("battleLog") || !choose("replay") || !waitUntil(isMapShown, 10 * SECOND) ||
        gameState() != GameState::REFIGHT) {
        return;
    }
    count("replays");
    for (int taps = between(0, 4); taps > 0; --taps) {
        choose("replaySpeed");
        wait(between(0, 3000));
    }
    // A wait that runs out leaves the replay running, and the next move starts from there.
    if (waitUntil([] { return gameState() != GameState::REFIGHT; }, between(0, 40) * SECOND)) {
        count("replays seen out");
    }
}

void RandomPlayer::browse() {
    if (choose(
            anyOf(std::array{"achievements", "achievements", "settings", "plus", "battleLog"}))) {
        // A pack is looked for only when there was nothing to claim.
        tapNamed("claim", 0) || tapAny(namedLike("pack"), 0);
        for (int taps = between(0, 3); taps > 0; --taps) {
            chance(0.5) ? fidget() : tapControl();
        }
    }
}

// Both points and the amount are drawn before the gesture, so the journal line can show them
// whatever the gesture uses. The amount serves several scales: 100 means a hold of 400 ms, a pinch
// from 200 to 100, or a wheel step of 100 % 13 - 6 = 3.
void RandomPlayer::fidget() {
    const Point from = anyPoint();
    const Point to = anyPoint();
    const int amount = between(20, 500);
    const std::pair<const char*, Callback> gestures[] = {
        {"tap", [&] { tap(from); }},
        {"double tap", [&] { tap(from), tap(from); }},
        {"hold", [&] { press(from), run(amount * 4), release(from); }},
        {"drag", [&] { drag(from, to); }},
        {"flick", [&] { flick(from, to); }},
        {"leave", [&] { press(from), Input::instance().mouseLeave(), release(to); }},
        {"hover", [&] { moveTo(from); }},
        {"pinch", [&] { pinch(from, 200, amount); }},
        {"wheel", [&] { wheel(amount % 13 - 6); }},
        {"key",
         [&] {
             pressKey(anyOf(std::array<int, 4>{KeyboardEvent::BACK, 'R', 'X', ' '}));
         }},
    };
    const auto [name, gesture] = anyOf(gestures);
    note(fmt::format("{} {},{} {},{} {}", name, from.x, from.y, to.x, to.y, amount));
    gesture();
    wait(between(0, 400));
}

void RandomPlayer::tapControl() {
    tapAny(isControl, 0);
}

void RandomPlayer::linger() {
    const int seconds = between(1, 20);
    note(fmt::format("wait for {} s", seconds));
    wait(seconds * SECOND);
}

// Mostly 10 to 230 seconds, and otherwise 4 minutes to 4 hours, so short and long absences both
// occur.
void RandomPlayer::doze() {
    sleep(chance(0.7) ? between(10, 230) * SECOND : between(4, 240) * MINUTE);
}

// Comes back within five minutes or after 1 to 20 hours, as either user, so the account may change
// on the way.
void RandomPlayer::quit() {
    restart(chance(0.5) ? between(0, 300) * SECOND : between(1, 20) * HOUR, anyOf(USERS));
}

void RandomPlayer::pressDeveloperKey() {
    const char key = anyOf(DEVELOPER_KEYS);
    note(fmt::format("key {}", key));
    // Must come before the key, whose effects may already break a rule that holds for a trusted
    // client.
    distrust();
    pressKey(key);
    wait(between(0, 2000));
}

void RandomPlayer::changeNetwork() {
    spoilNetwork(between(5, 50) / 100.0);
}

} // namespace tavrenn::test
