// Replies into the model. The client sends every kind of command in turn, and an input is a JSON
// object with the reply to each, by the command's name. The seed is what the real gateway says.

#include "fuzz/Fuzz.h"
#include "game/CommandFixture.h"
#include "game/business/UserActionManager.h"
#include "game/business/battle/BattleCommands.h"
#include "game/business/building/TrainingCommands.h"
#include "game/business/quest/QuestCommands.h"
#include "game/business/user/GemCommands.h"
#include "game/business/user/LoginCommands.h"
#include "game/model/PlayerGarbage.h"
#include "game/model/PlayerOutputBuilding.h"
#include "gateway/Gateway.h"
#include "platform/amf/AmfPacket.h"
#include "platform/http/Transfer.h"
#include "platform/time/Clock.h"
#include "platform/value/Json.h"

namespace tavrenn::test::fuzz {
namespace {

// Runs the real client commands against a route that answers from a function instead of the
// network. For the seeds that function is a real gateway whose replies are recorded by command
// name, and for an input it looks the reply up in the JSON. `Client` must install the route before
// `play` starts, and `play` logs in and loads the game before it builds, trades and fights. The
// commands share one player, so a bad reply early on shapes all that follows.
constexpr char URL[] = "http://gateway.test/";
constexpr char DEPLOYED[] = R"([{"itemid": "910101", "count": 3}])";

/// Data ids of the starting base, and of the first building bought.
constexpr int HALL = 1;
constexpr int MORTAR = 8;
constexpr int BARRACK = 9;
constexpr int TREE = 11;
constexpr int BOUGHT = 25;
constexpr int SEARCH_PRICE = 10;

// Each command is finished before the next one starts, so every reply acts on the model that the
// earlier ones left.
class Client : public Standalone<CommandFixture> {
public:
    /// Gives the body of the reply to a request, whose first command has that name.
    using Server = std::function<Value(const std::string& command, const std::string& request)>;

    explicit Client(Server server) {
        useGateway(URL);
        Transfers::instance().route(URL, [server = std::move(server)](const HttpRequest& request) {
            // Only the first command of a request picks the reply, even if the request carries
            // several.
            const Value calls = decodePacket(*request.body).messages.at(0).body["request"]["data"];
            const Value body = server(calls.at(0)["commandName"].toText(), *request.body);
            try {
                return RoutedReply{encodePacket({.messages = {{"/0/onResult", "null", body}}})};
            } catch (const AmfError&) {
                // JSON can hold values that AMF cannot. The client then gets a reply without a
                // packet, and the exception stays out of the transfer code.
                return RoutedReply{};
            }
        });
    }

    void play() {
        ask<UserLoginCommand>(nullptr);
        ask<LoadGameCommand>(nullptr);
        // The replies may have given no player, and all the steps below need one.
        if (objects().activePlayer()) {
            live(player());
            build();
            trade();
            fight();
            skip(HOUR);
            // An hour later, work begun above may have run out, so the same questions can take
            // other branches.
            live(player());
        }
    }

private:
    template <class Command, class... Args>
    void ask(Args&&... args) {
        make<Command>(std::forward<Args>(args)...)->execute();
        awaitReplies();
    }

    /// The same, for a command about an object that the replies may have left out.
    template <class Command, class Model = PlayerBuilding, class... Args>
    void askAbout(int dataid, Args&&... args) {
        // The model is null when the building is missing or of another type, and the command is
        // then left out.
        if (const auto model = as<Model>(player().getBuildingByDataId(dataid))) {
            ask<Command>(model, std::forward<Args>(args)...);
        }
    }

    void awaitReplies() {
        constexpr int PATIENCE = 1000;
        int seconds = 0;
        do {
            // The count goes up before the test, so 999 seconds may pass and the check fails on
            // the 1000th round.
            check(++seconds < PATIENCE, "every command has an outcome");
            skip(SECOND);
        } while (!CommandController::instance().isIdle());
    }

    /// What the map, the ticker and the HUD do with a base.
    static void live(Player& owner) {
        using enum BuildingType;
        for (const auto type : {Town, Worker, Barrack, Output, Defence, Container, Garbage}) {
            for (const Ref<PlayerBuilding>& building : owner.buildingsOfType(type)) {
                // Replies can leave a building without its record, and such a building is passed
                // over.
                if (building->hasRecord()) {
                    building->onAllMapObjectAdded();
                    building->getBuildingTimeLeft();
                    building->isConstructingOver();
                    building->isUpgradingOver();
                    building->isRepairingOver();
                }
            }
        }
        owner.isShielded();
        owner.getGraveStonesArray();
        owner.checkAddCoin(1, true);
        objects().getNeedBuys({{Resource::Coin, -1}, {Resource::Oil, -1}, {Resource::Points, -1}});
    }

    void build() {
        const auto tower = newBuilding("240001");
        ask<BuyBuildingCommand>(tower->shopItem()->id, tower, GridPoint{24, 10});
        // `BOUGHT` is the id that the real gateway gives the tower. Under another id this step is
        // skipped.
        askAbout<SpeedUpWorkerCommand>(BOUGHT, 10, BuildingStatus::ST_CONSTRUCTING);
        askAbout<UpgradeBuildingCommand>(MORTAR);
        askAbout<StopWorker>(MORTAR);
        askAbout<RemoveGarbageCommand, PlayerGarbage>(TREE);
        ask<StartUpgradeRegardlessLackResources>(HALL, BuildingType::Town);
        UserActionManager::getInstance().moveBuilding(tower, {23, 9});
        // The loop runs over a copy, so it stays valid if harvesting changes the player's own
        // list.
        for (const auto& producer : std::vector(player().outputBuildings())) {
            producer->startHarvest();
        }
        // The move and the harvests did not go through `ask`, so their replies are awaited here.
        awaitReplies();
    }

    void trade() {
        // The command is given only the barrack's id and the oil change, so the queue for that id
        // is filled first.
        above->queues[BARRACK] = "910101:1";
        ask<ProducePetCommand>(BARRACK, _oilChange);
        ask<FinishProducePets>(BARRACK, 1);
        ask<BuySouceByPointsCommand>("502001");
        ask<BuyShieldByPointsCommand>("506001");
        ask<CleanTombCommand>();
        ask<GetAchieveRewardCommand>("4", 1);
        ask<PromotionAPICommand>();
    }

    void fight() {
        ask<PveBattleLogCommand>(PveBattleLog{"", "1010101", DEPLOYED, R"([{"dataid": 1}])", 4, 6});
        const auto opponent = make<Player>();
        // The callback holds its own reference to the opponent. If it is never called, `live`
        // below runs on a player without data.
        ask<GetPvpInfoCommand>([opponent](const Value& record) { opponent->applyRecord(record); },
                               SEARCH_PRICE);
        live(*opponent);
    }

    int _oilChange = -25;
};

} // namespace

std::vector<std::string> seeds() {
    gateway::Gateway gateway({.databaseFile = Client::databaseFile(),
                              .secrets = {Client::SIGNING_KEY, Client::LOG_SALT},
                              .clock = deviceTime,
                              .seed = 1});
    Value replies;
    Client([&](const std::string& command, const std::string& request) {
        // Set again before every request, so the count is 3 whatever the request before it did.
        gateway.editAccount(Client::USER, [](auto& account) { account.feats["garbage"] = 3; });
        // Stores the reply and passes it on to the client. A command sent twice keeps only its
        // last reply, which is what both get when the seed is played.
        return replies.member(command) = decodePacket(gateway.handle("", request)).messages[0].body;
    }).play();
    // One gem less than this is a shortfall that no int can hold.
    Value inDebt = replies;
    // For a price of 1 the shortfall is 1 + 2147483647 = 2147483648, one more than the largest
    // int.
    inDebt.member("LoadGame").member("metadata").member("Account").set("points", -2147483647);
    return {toJson(replies), toJson(inDebt)};
}

void run(std::string_view input) {
    if (const std::optional<Value> replies = parseJson(input)) {
        // A command that the input does not name gets an empty value as its reply, so the client
        // has to cope with that too.
        Client([&](const std::string& command, const auto&) { return (*replies)[command]; }).play();
    }
}

} // namespace tavrenn::test::fuzz
