// Bases and replays into the whole game, which takes up where the model's fuzzer stops: in the
// views, the troops and the windows. An input is a JSON object with the data of one reply.

#include "fuzz/Fuzz.h"
#include "platform/amf/AmfPacket.h"
#include "platform/core/Log.h"
#include "platform/value/Json.h"
#include "play/Battle.h"

namespace tavrenn::test::fuzz {
namespace {

constexpr char HOME[] = "LoadGame";
constexpr char REPLAY[] = "LoadNecessary";
constexpr char OPPONENT[] = "battle/GetPvpInfo";

constexpr double FIGHTING_TIME = 8 * SECOND;

bool canBeSent(const Value& data) {
    try {
        encodePacket({.messages = {{.body = data}}});
        return true;
    } catch (const AmfError&) {
        return false;
    }
}

class Victim : public Standalone<Battle> {
public:
    Victim() {
        // What the client asks for after a false reply need not be allowed, nor exist.
        server.allowRefusals = true;
    }
    ~Victim() override { missingContent.clear(); }

    void play(const std::string& command, const Value& data) {
        server.tamper(command, [data](Value& entry) { entry.set("data", data); });
        launch();
        if (command == HOME) {
            lookAround();
        } else if (command == REPLAY) {
            watchReplay();
            run(FIGHTING_TIME);
        } else if (command == OPPONENT) {
            findMatch();
            deployAll(WORKMAN, landingCell());
            run(FIGHTING_TIME);
        }
    }

private:
    void lookAround() {
        passTime(MINUTE);
        using enum BuildingType;
        for (const BuildingType type : {Town, Barrack, Output, Container}) {
            for (const Ref<PlayerBuilding>& building : player().buildingsOfType(type)) {
                tapBuilding(*building);
            }
        }
        passTime(HOUR);
        tapButton("attack");
    }
};

} // namespace

std::vector<std::string> seeds() {
    Victim game;
    game.launch();
    game.findMatch();
    std::vector<std::string> inputs;
    for (const char* command : {HOME, REPLAY, OPPONENT}) {
        inputs.push_back(
            toJson(Value::object({{command, game.server.received(command).at(0).data}})));
    }
    return inputs;
}

void run(std::string_view input) {
    const Value reply = parseJson(input).value_or(Value());
    if (reply.members().empty() || !canBeSent(reply)) {
        return;
    }
    try {
        Victim().play(reply.members().front().key, reply.members().front().value);
    } catch (const std::exception& error) {
        // The fixture gave up, as it must when the game refuses the reply. What the game itself
        // throws is caught by the loop and reported as a fault.
        logLine(error.what());
    }
}

} // namespace tavrenn::test::fuzz
