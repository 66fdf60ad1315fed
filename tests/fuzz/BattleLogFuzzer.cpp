// The texts that an attacker leaves for the defender's replay, and the JSON reader under them.
// Whatever is read lies on the map and within the battle, and reads the same when written again.

#include "fuzz/Fuzz.h"
#include "game/control/battle/BattleLogs.h"
#include "platform/value/Json.h"
#include "rules/Battle.h"

namespace tavrenn::test::fuzz {
namespace {

// Gives each input to three readers in turn, since nothing in it says which one it is meant for.
// The two log readers return a log for whatever text they get, and the loops check the cells and
// times in it. After that the log is written and parsed again, and the two parsed logs are
// compared instead of the texts, so another spelling of the same log is no failure. JSON is
// treated the same way and also read as a stored battle.
void checkCell(GridPoint cell) {
    check(std::min(cell.gridX, cell.gridY) >= 0 &&
              std::max(cell.gridX, cell.gridY) < rules::MAP_SIZE,
          "every cell is on the map");
}

void readAttack(std::string_view text) {
    const AttackLog log = parseAttackLog(text);
    // Starting from 0 also rules out a negative time for the first troop. Equal times pass.
    int time = 0;
    for (const AttackRecord& troop : log) {
        check(troop.createtime >= time && troop.createtime <= rules::BATTLE_MILLIS,
              "troops land in order, during the battle");
        time = troop.createtime;
        checkCell(troop.start);
        for (const LoggedTarget& target : troop.comands) {
            checkCell(target.cell);
        }
    }
    check(parseAttackLog(writeAttackLog(log)) == log, "an attack log survives the round trip");
}

void readDefence(std::string_view text) {
    const DefenceLog log = parseDefenceLog(text);
    for (const LoggedBuilding& building : log) {
        checkCell(building.cell);
    }
    check(parseDefenceLog(writeDefenceLog(log)) == log, "a defence log survives the round trip");
}

} // namespace

std::vector<std::string> seeds() {
    using enum BuildingType;
    // The last seed keeps its battle result as JSON inside a JSON string, hence the escaped quotes
    // within the raw literal.
    return {writeAttackLog({{900, 1, 2, "910101", {3, 4}, {{Defence, 8, {5, 6}}, {None, 1}}},
                            {400, 1, 1, "910102", {39, 0}, {{Wall, 30, {7, 7}}}}}),
            writeDefenceLog({{Town, 2, "200001", 1, {18, 18}}, {Wall, 1, "260001", 30, {7, 8}}}),
            R"({"attakgameuid": "7", "updatetime": 1700000000, "battletime": 60000,
                "battleresult": "{\"iswin\":1,\"stars\":2,\"cup\":-5,\"coin\":10,\"oil\":1e3}"})"};
}

void run(std::string_view input) {
    readAttack(input);
    readDefence(input);
    if (const std::optional<Value> record = parseJson(input)) {
        check(parseJson(toJson(*record)) == record, "JSON survives the round trip");
        // The record may be any JSON value, not just an object, and must still give a star count
        // in range.
        const int stars = StoredBattle::fromRecord(*record).stars;
        check(stars >= 0 && stars <= rules::MAX_STARS, "a battle has up to three stars");
    }
}

} // namespace tavrenn::test::fuzz
