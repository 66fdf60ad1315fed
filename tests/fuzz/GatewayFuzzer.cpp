// The gateway. An input is a JSON list of requests by Ann and Bob, which are signed so that they
// reach the commands; anything else is posted as it is. Every request must get a reply, a refusal
// must change nothing, and no account may break the rules.

#include "fuzz/Fuzz.h"
#include "gateway/AccountJson.h"
#include "gateway/Catalogue.h"
#include "gateway/Gateway.h"
#include "gateway/Ground.h"
#include "platform/amf/AmfPacket.h"
#include "platform/core/Environment.h"
#include "platform/value/Json.h"
#include "platform/value/Strings.h"
#include "rules/Signing.h"

#include <fmt/core.h>

#include <algorithm>

namespace tavrenn::test::fuzz {
namespace {

// Turns a JSON script into signed requests, plays them on a fresh gateway and compares both
// accounts before and after each one. `Server` holds the clock, the two sessions and the gateway,
// and its constructor must log both players in before anything can be signed for them. Input that
// is not JSON skips all this and goes as a raw body to one shared gateway, where only the reply is
// decoded. The seeds are made by the same signing code and cover both kinds of input.
constexpr char SIGNING_KEY[] = "key";
// Thirty days in seconds. With sixteen requests a script can move the clock by 480 days at most.
constexpr int LONGEST_WAIT = 30 * 24 * 3600;
// Further entries of a longer list are ignored, which bounds the time one input can take.
constexpr std::size_t MAX_REQUESTS = 16;

/// A request is a "command" with its parameters. It may also have "wait" (seconds before it),
/// "bob" (he sends it), "resend", "metadata", and "also" (further commands of the same request).
constexpr const char* SCRIPTS[]{
    R"([{"command": "building/Buy", "itemid": "505001", "iso_x": 24, "iso_y": 10},
        {"command": "building/SpeedUpWorker", "dataid": 25, "timeleft": 10},
        {"command": "building/Upgrade", "dataid": 25},
        {"command": "building/Upgrade", "dataid": 25, "resend": true},
        {"command": "building/StopWorker", "dataid": 25, "wait": 4000}])",
    R"([{"command": "building/StartUpgradeRegardlessLackResources", "dataid": 1},
        {"command": "building/StartConstructRegardlessLackResources", "wait": 9000,
         "itemid": "505004", "iso_x": 24, "iso_y": 10},
        {"command": "building/Move", "dataid": 25, "iso_x": 23, "iso_y": 9},
        {"command": "building/SellBuildingCommand", "dataid": 25}])",
    R"([{"command": "building/Harvest", "dataid": 4, "timepassed": 300},
        {"command": "building/RemoveGarbage", "dataid": 11, "type": "destroy"},
        {"command": "building/RemoveGarbage", "dataid": 11, "type": "reward", "wait": 900},
        {"command": "battle/MapEditeCommand", "wall": [],
         "building": [{"itemid": "240001", "dataid": 8, "iso_x": 20, "iso_y": 20}]}])",
    R"([{"command": "building/ProducePets", "dataid": 9, "updatePets": "910101:10", "oil": -75,
         "producepets": "910101:3", "producetime": 1700000000},
        {"command": "building/ProducePets", "dataid": 9, "updatePets": "910101:11", "oil": 25,
         "producepets": "910101:1", "producetime": 0, "wait": 60},
        {"command": "building/FinishProducePets", "dataid": 9, "checkmoney": 1},
        {"command": "CleanTombCommand", "metadata": {"playerpets": "910101:5,910102:0",
         "updateProducePet": {"9": "910101:2"}, "producePetTime": {"9": 1700000000}}}])",
    R"([{"command": "building/StartUpgradeRegardlessLackResources", "dataid": 1},
        {"command": "building/StartUpgradeRegardlessLackResources", "dataid": 1, "wait": 9000},
        {"command": "GetAchieveReward", "itemid": "1", "level": 1, "wait": 90000}])",
    R"([{"command": "NorvPay", "token": "coin_id_300:1"},
        {"command": "BuySouceByPoints", "shopitemid": "502002"},
        {"command": "BuyShieldByPoints", "shopitemid": "506001"},
        {"command": "Login"}, {"command": "Log", "time": "1", "token": "x"}])",
    R"([{"command": "quest/Update", "questId": "1", "taskId": 2, "complete": 1},
        {"command": "GetUserQuest", "also": [{"command": "PromotionAPI"}, {"command": "Activity"}]},
        {"command": "UpdateUserTutorial", "stepid": 3},
        {"command": "battle/PveBattleLog", "to": 1010101, "invadeCoin": 60, "invadeOil": 40,
         "died": "[{\"itemid\":\"910101\",\"count\":3}]", "destroy": "[{\"dataid\":1}]"}])",
    R"([{"command": "battle/GetPvpInfo", "gameuid": ""},
        {"command": "battle/BattleLog", "to": "BOB", "time": 60000, "attakinglog": "[]",
         "defencelog": "{}", "died": "[{\"itemid\":\"910101\",\"count\":3}]",
         "destroy": "[{\"dataid\":1}]", "invadeCoin": "[{\"dataid\":1,\"number\":50}]",
         "diedTiles": "[{\"gridx\":3,\"gridy\":4}]"},
        {"command": "LoadGame", "bob": true}, {"command": "LoadNecessary", "bob": true},
        {"command": "battle/GetPvpInfo", "bob": true, "gameuid": "ANN", "updatetime": 1700000000},
        {"command": "GetFriendInfo", "fgameuid": "BOB"}])",
};

// `login` is the data of the last successful Login. Until then it is empty, and so are the game id
// and the auth code that `signedPacket` takes from it.
struct Session {
    std::string uid;
    Value login;
};

// The whole step is passed as the parameters, so the script's own keys, such as "wait" and "bob",
// reach the command too.
Value callOf(const Value& step) {
    return Value::object({{"commandName", step["command"]}, {"params", Value::list({step})}});
}

// Throws `AmfError` when the step holds something that cannot be encoded. The caller has to catch
// it.
std::string signedPacket(const Session& session, const Value& step,
                         AmfEncoding encoding = AmfEncoding::Amf3) {
    Value calls = Value::list({callOf(step)});
    for (const Value& other : step["also"].items()) {
        calls.push(callOf(other));
    }
    Value request = Value::object({{"uid", session.uid},
                                   {"gameuid", session.login["gameuid"]},
                                   {"authcode", session.login["authcode"]},
                                   {"metadata", step["metadata"]},
                                   {"data", calls}});
    // The signature covers the request as it stands, so it comes last. A field set after this line
    // would not be signed.
    request.set("authkey", rules::signRequest(SIGNING_KEY, request));
    return encodePacket(
        {.version = encoding,
         .messages = {{"BrastelService.dispatch", "/0", Value::object({{"request", request}})}}});
}

Value command(const char* name) {
    return Value::object({{"command", name}});
}

void checkRules(const gateway::Catalogue& catalogue, const gateway::Account& account) {
    check(std::min({account.coin, account.oil, account.points, account.cup, account.exp}) >= 0,
          "no resource is negative");
    for (const auto& [itemid, count] : account.troops) {
        check(count >= 0, "no troop count is negative");
    }
    gateway::Ground ground;
    for (const gateway::Building& building : account.base.buildings) {
        const gateway::BuildingRow& row = catalogue.building(building.itemid);
        // A row whose highest level is 0 still allows level 1.
        check(building.level >= 1 && building.level <= std::max(row.maxLevel, 1),
              "every building has a level that exists");
        // Garbage that is being cleared may be built on before its reward is claimed.
        if (row.kind != gateway::Kind::Garbage || !building.job) {
            // The test comes before `take`, or each building would collide with itself.
            check(ground.fits(row, building.cell), "no two buildings overlap");
            ground.take(row, building.cell);
        }
    }
}

/// A gateway on which Ann and Bob have just started.
class Server {
public:
    Server() {
        for (Session& session : sessions) {
            // Login has to come first, because its reply holds the game id and auth code with
            // which LoadGame is signed.
            send(session, command("Login"));
            send(session, command("LoadGame"));
        }
    }

    /// Returns the first entry of the reply.
    Value post(std::string_view body, bool isResend = false) {
        const std::string query = fmt::format("r={}&timeRequestSent={:d}", ++_attempts, isResend);
        // A reply that cannot be decoded, or that has no entry, throws here. No caller catches it,
        // so it ends as a finding.
        return decodePacket(_gateway.handle(query, body)).messages.at(0).body["response"].at(0);
    }

    void play(const Value& step) {
        // The clock moves before the first snapshot, so that the two snapshots differ only by what
        // the request did. A negative wait counts as 0, which keeps time from running backwards.
        _now += std::clamp(step["wait"].toInt(), 0, LONGEST_WAIT);
        const std::string before = checkedAccounts();
        // False picks Ann at index 0 and true picks Bob at index 1.
        const bool isAnswered = send(sessions[step["bob"].toBool()], step);
        const std::string after = checkedAccounts();
        check(isAnswered || after == before, "a refusal changes nothing");
    }

    /// Returns whether the command was answered.
    bool send(Session& session, const Value& step) {
        std::string packet;
        try {
            packet = signedPacket(session, step);
        } catch (const AmfError&) {
            // Nothing was sent, so this counts as a refusal and the accounts must be unchanged.
            return false;
        }
        const Value entry = post(packet, step["resend"].toBool());
        // A refused Login leaves the old session in place, so the steps after it are still signed
        // with the last good auth code.
        if (entry["data"].has("authcode") && entry["commandName"].toText() == "Login") {
            session.login = entry["data"];
        }
        return entry["status"].toBool();
    }

    Session sessions[2]{{"ann"}, {"bob"}};

private:
    // Joins both accounts into one text, whoever sent the request, because a battle can change the
    // other player's account as well.
    std::string checkedAccounts() {
        std::string saved;
        for (const Session& session : sessions) {
            const gateway::Account account = _gateway.account(session.uid).value();
            checkRules(_gateway.catalogue(), account);
            saved += gateway::accountToJson(account);
        }
        return saved;
    }

    // In seconds, while the gateway's clock gives milliseconds: 1'700'000'000 becomes
    // 1'700'000'000'000. It is declared before `_gateway`, so it has its value before the clock
    // can be asked.
    double _now = 1'700'000'000;
    int _attempts = 0;
    // The clock captures `this`, so a `Server` must stay where it was made. The fixed seed and
    // starting time let a finding be repeated.
    gateway::Gateway _gateway{
        {.databaseFile = Environment::programDir() + "/assets/database.local.xml",
         .secrets = {SIGNING_KEY, "salt"},
         .clock = [this] { return _now * 1000; },
         .seed = 1}};
};

} // namespace

std::vector<std::string> seeds() {
    // Needed only for the players' game ids. It is built just like the server in `run`, with the
    // same seed, clock and order of logins.
    const Server server;
    std::vector<std::string> inputs{signedPacket({"eve"}, command("Login"))};
    // A command whose name is an object with a nameless member, which no reply can echo.
    const Value named = Value::object({{"command", Value::object({{"?", 1}})}});
    // An AMF0 member name is a two-byte length and then its text, so "?" is the bytes 0, 1, '?',
    // and two zero bytes make an empty name. The explicit length 3 is needed because the text
    // starts with a zero byte.
    inputs.push_back(replaceFirst(signedPacket({"eve"}, named, AmfEncoding::Amf0),
                                  std::string("\0\1?", 3), std::string(2, '\0')));
    for (const char* script : SCRIPTS) {
        const auto idOf = [&](int who) { return server.sessions[who].login["gameuid"].toText(); };
        // The match is by case, so the placeholder "BOB" is replaced and the key "bob" is left
        // alone.
        inputs.push_back(replaceAll(replaceAll(script, "ANN", idOf(0)), "BOB", idOf(1)));
    }
    return inputs;
}

void run(std::string_view input) {
    const std::optional<Value> script = parseJson(input);
    if (!script) {
        // Next to none of these is signed, so one gateway serves them all.
        static Server shared;
        shared.post(input);
        return;
    }
    // A new server for each script makes a finding depend on that one input alone.
    Server server;
    // A script without items goes straight to the last check.
    for (std::size_t index = 0; index < std::min(script->items().size(), MAX_REQUESTS); ++index) {
        server.play(script->at(index));
    }
    for (Session& session : server.sessions) {
        // This uses whatever session the script left behind, so a Login within the script must
        // have left a usable one.
        check(server.send(session, command("LoadGame")), "every player can still load");
    }
}

} // namespace tavrenn::test::fuzz
