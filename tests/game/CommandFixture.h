#pragma once

#include "game/business/CommandController.h"
#include "game/business/CommandLinks.h"
#include "game/business/building/BuildingCommands.h"
#include "game/model/GameObjectManager.h"
#include "game/model/PlayerBuilding.h"
#include "platform/core/Environment.h"
#include "platform/core/Files.h"
#include "services/extensions/StandIns.h"
#include "services/proxy/GameSession.h"
#include "services/proxy/ServerErrorDialog.h"
#include "support/ScopeTest.h"

namespace tavrenn::test {

/// Stands in for everything above the commands, and writes down what the player would notice.
struct CommandSurroundings : ServerErrorDialog, ICommandNotices, ICommandFlow, ITrainingState {
    // Each call appends a word and a space, so comparing the log checks the number and the order
    // of the notices too.
    void showServerError(std::string_view) override { log += "error "; }
    void showRefreshDialog() override { log += "refresh "; }
    void showLoginRefused() override { log += "full "; }
    void showUnderProtection() override { log += "shielded "; }
    void reloadHome() override { log += "home "; }
    bool isStartupComplete() const override { return true; }
    // Queues and times are keyed by the data id of a building. A test fills them before it sends a
    // command that reports training.
    std::map<int, std::string> getProducePetsForMetadata() const override { return queues; }
    std::map<int, double> producePetsTimeArr() const override { return times; }

    std::string log;
    std::map<int, std::string> queues;
    std::map<int, double> times;
};

/// The catalogue, a session and the commands, without a map or a screen.
struct CommandFixture : ScopeTest {
    static constexpr const char* USER = "ann";
    static constexpr const char* SIGNING_KEY = "a key for tests";
    static constexpr const char* LOG_SALT = "a salt";

    static std::string databaseFile() {
        return Environment::programDir() + "/assets/database.local.xml";
    }
    static GameObjectManager& objects() { return GameObjectManager::getInstance(); }
    // Dereferences the active player, so a load must have succeeded first.
    static Player& player() { return *objects().activePlayer(); }

    CommandFixture() {
        // The catalogue must be readable and well formed, since both results are unwrapped without
        // a fallback.
        objects().init(Xml::parse(readFile(databaseFile()).value()).value());
        // One recorder serves four ports, so their notices share a single log and keep their
        // order. Members are initialised before this body runs, so it exists already.
        Port<ServerErrorDialog>::connect(above);
        Port<ICommandNotices>::connect(above);
        Port<ICommandFlow>::connect(above);
        Port<ITrainingState>::connect(above);
        // The real sender is connected, so startHarvest on a building leads to an actual command.
        Port<IHarvestSender>::connect(std::make_shared<HarvestSender>());
    }

    static void useGateway(const std::string& url) {
        GameSession::setActiveSession(GameSession({.uid = USER,
                                                   .appVersion = "1.2",
                                                   .gateway = url,
                                                   .signingKey = SIGNING_KEY,
                                                   .logSalt = LOG_SALT}));
    }

    /// Waits until every command has had its outcome.
    void settle() {
        step();
        // A failed assertion leaves just this helper; the calling test carries on with the failure
        // recorded.
        ASSERT_TRUE(pumpUntil([] { return CommandController::instance().isIdle(); }));
    }

    template <class Command, class... Args>
    void send(Args&&... args) {
        // Nothing else is queued alongside a command sent this way. To have several under way
        // together, execute them directly and settle once.
        make<Command>(std::forward<Args>(args)...)->execute();
        settle();
    }

    /// The model that the shop makes for a purchase.
    static Ref<PlayerBuilding> newBuilding(const std::string& itemid) {
        return objects().createBuildingFromType(getBuildingTypeById(itemid), itemid);
    }

    Ref<CommandSurroundings> above = std::make_shared<CommandSurroundings>();
    StandIns device = installStandIns();
};

} // namespace tavrenn::test
