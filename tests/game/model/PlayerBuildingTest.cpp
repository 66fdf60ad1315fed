/*
 * Checks the life of a player's buildings: construction, upgrades, repairs, harvests, storage,
 * training and damage. A test loads a record and shows it, which gives each placed model a fake
 * view and a listener for its status. Models reach the builders, queues, troops and harvest sender
 * through ports, and here one fake takes all four places and writes down the calls. Time moves
 * when a test lets it pass, after which the fixture finishes whatever has run out. Most expected
 * numbers follow from the catalogue of the model fixture.
 */
#include "ModelTest.h"
#include "game/model/GameState.h"
#include "game/model/ModelLinks.h"
#include "game/model/PlayerBarrackBuilding.h"
#include "game/model/PlayerBomb.h"
#include "game/model/PlayerContainerEntity.h"
#include "game/model/PlayerDefenceEntity.h"
#include "game/model/PlayerGarbage.h"
#include "game/model/PlayerOutputBuilding.h"
#include "game/model/PlayerPet.h"
#include "game/model/PlayerWorkerBuilding.h"
#include "services/config/AppConfig.h"

#include <gmock/gmock.h>

namespace tavrenn::test {
namespace {

using enum BuildingStatus;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// Remembers what its model has told it.
struct FakeView : Object, IBuildingView {
    void updateImgWithLevel() override { ++redraws; }
    void removeFromMap() override { isOnMap = false; }
    void showCollectAnimation(ResourceAmount amount) override { collected.push_back(amount.num); }
    void showStateTooltip(const std::string& text) override { tooltip = text; }
    void hideStateTooltip() override { tooltip.clear(); }
    void changeStoredSkin(const std::string& key) override { skin = key; }
    void showTrainingBar(const Pet& pet) override { training = pet.id; }
    // Keeps the share done and drops the first argument.
    void updateTrainingBar(double, double share) override { progress = share; }
    void removeTrainingBar() override { training.clear(); }
    void setTrainHintVisible(bool visible) override { hasHint = visible; }
    // Notes the state that the event carries, which can differ from the one the model stores.
    void onStatus(PlayerBuildingStateChangeEvent& event) { statuses.push_back(event.newState); }

    std::vector<BuildingStatus> statuses;
    std::vector<int> collected;
    std::string tooltip;
    std::string skin;
    std::string training;
    double progress = 0;
    int redraws = 0;
    bool isOnMap = true;
    bool hasHint = false;
};

/// Stands in for the managers, with the first hut doing every job.
struct FakeManagers : IBuilders, ITrainingQueues, IHomeTroops, IHarvestSender {
    // Gives the job to the first hut, so a test that starts one must load a worker building;
    // without it, at() throws. An upgrade lasts the building's upgrade time and any other job its
    // build time.
    void makeOneIdleWorkerToWork(PlayerBuilding& building, BuildingStatus job) override {
        const int seconds = job == ST_UPGRADING ? building.getUpgradetime() : building.buildtime();
        ModelTest::player().workerBuildings().at(0)->startJob(building.dataid(), seconds);
        addWorkerToTagert(building);
    }
    void addWorkerToTagert(PlayerBuilding& building) override { jobs.push_back(building.dataid()); }
    // Removes by dataid, so an empty list later means that no recorded job is left open.
    void onWorkFinish(PlayerBuilding& building) override { std::erase(jobs, building.dataid()); }
    void replaceQueue(int dataid, const std::vector<rules::TrainingEntry>& queue) override {
        queues[dataid] = queue;
    }
    void checkProduceingPets(int dataid, double start) override { startedAt[dataid] = start; }
    void addPetToContainerCamp(const std::string&, GridPoint from) override {
        walkers.push_back(from);
    }
    void sendHarvest(PlayerOutputBuilding&, int seconds, ResourceAmount) override {
        harvests.push_back(seconds);
    }

    std::vector<int> jobs;
    std::map<int, std::vector<rules::TrainingEntry>> queues;
    std::map<int, double> startedAt;
    std::vector<GridPoint> walkers;
    std::vector<int> harvests;
};

class PlayerBuildingTest : public ModelTest {
public:
    // The initializer of managers has run before this body, although the member is declared
    // further down. One object serves all four ports.
    PlayerBuildingTest() {
        Port<IBuilders>::connect(managers);
        Port<ITrainingQueues>::connect(managers);
        Port<IHomeTroops>::connect(managers);
        Port<IHarvestSender>::connect(managers);
    }

    /// Loads a record and puts its buildings on the map.
    void show(const std::string& record) {
        load(record);
        using enum BuildingType;
        // The order decides the order of recorded jobs: town buildings come before producers,
        // whatever their place in the record. Bombs are not placed and so get no view.
        for (const BuildingType type :
             {Town, Worker, Barrack, Output, Defence, Container, Wall, Garbage}) {
            for (const auto& model : player().buildingsOfType(type)) {
                place(model);
            }
        }
    }

    // View and listener are attached before the model is told that the map is complete, because
    // that call can already change its status and the first entry in statuses would be lost.
    // Keeping the pair lets a test look at a view after its building has left the player.
    void place(const Ref<PlayerBuilding>& model) {
        const auto shown = make<FakeView>();
        _placed.emplace_back(model, shown);
        model->setView(shown);
        model->addEventListener(PlayerBuildingStateChangeEvent::CHANGE, shown.get(),
                                &FakeView::onStatus);
        model->onAllMapObjectAdded();
    }

    static FakeView& view(int dataid) { return dynamic_cast<FakeView&>(*building(dataid).view()); }

    /// Lets time pass, and then does what the status ticker does.
    void passAfter(double seconds) {
        skip(seconds * SECOND);
        for (const auto& [model, shown] : _placed) {
            const auto producer = as<PlayerOutputBuilding>(model);
            const auto garbage = as<PlayerGarbage>(model);
            // A building takes at most one branch in a pass, so a test that expects two changes in
            // a row needs either a second pass or a handler that makes both. Finished jobs come
            // first; readiness to harvest is looked at only when no job has just ended.
            if (model->isConstructingOver()) {
                model->onConstructFinished();
            } else if (model->isUpgradingOver()) {
                model->onUpgradeFinished();
            } else if (model->isRepairingOver()) {
                // A repaired producer returns to producing and has its harvest set up again, which
                // can make it ready within this same pass.
                model->setStatus(producer ? ST_PRODUCING : ST_IDLE);
                if (producer) {
                    producer->initHarvest();
                }
            } else if (garbage && garbage->isRecyclingOver()) {
                garbage->onRecycleFinished();
            } else if (producer && model->status() == ST_PRODUCING &&
                       producer->isReadyToHarvest()) {
                model->setStatus(ST_READY_TO_HARVEST);
            }
        }
    }

    const Ref<FakeManagers> managers = std::make_shared<FakeManagers>();

private:
    std::vector<std::pair<Ref<PlayerBuilding>, Ref<FakeView>>> _placed;
};

TEST_F(PlayerBuildingTest, JobsInMidFlightEndWhenTheirHutsSay) {
    // Hut 1 started 100 seconds ago on a job of 300, which leaves 200 for building 10. Hut 2
    // started 1000 seconds ago on a job of 1600, which leaves 600 for building 11. The jobs' times
    // come from the huts, not from the buildings they work on.
    show(R"({"workerBuildings": [
            {"dataid": 1, "build_dataid": 10, "build_updatetime": @-100, "build_time": 300},
            {"dataid": 2, "build_dataid": 11, "build_updatetime": @-1000, "build_time": 1600}],
        "outputBuildings": [{"dataid": 10, "itemid": "230001", "status": 1, "harvesttime": @-100}],
        "townBuildings": [{"dataid": 11, "itemid": "200001", "status": 3}]})");
    // The hall is placed before the producer, hence 11 before 10.
    EXPECT_THAT(managers->jobs, ElementsAre(11, 10));
    EXPECT_EQ(building(10).constructionTimePeriod().end(), (NOW + 200) * SECOND);
    EXPECT_EQ(building(11).getBuildingTimeLeft(), 600'000);

    passAfter(199);
    EXPECT_EQ(building(10).status(), ST_CONSTRUCTING);
    passAfter(1);
    // Placing the building already announces its construction. When the job ends, it passes
    // through idle before it starts to produce.
    EXPECT_THAT(view(10).statuses, ElementsAre(ST_CONSTRUCTING, ST_IDLE, ST_PRODUCING));
    EXPECT_EQ(building(11).level(), 1);

    // Together with the 200 seconds above this makes 600, when the second hut is done.
    passAfter(400);
    EXPECT_EQ(building(11).level(), 2);
    EXPECT_EQ(building(11).status(), ST_IDLE);
    EXPECT_EQ(view(11).redraws, 1);
    EXPECT_THAT(managers->jobs, IsEmpty());
}

TEST_F(PlayerBuildingTest, JobsThatRanOutWhileAwayEndAtTheFirstPass) {
    // The hut's job ended 400 seconds ago, and building 11 is under construction with no hut
    // working on it at all.
    show(
        R"({"workerBuildings": [{"dataid": 1, "build_dataid": 10, "build_updatetime": @-1000, "build_time": 600}],
        "townBuildings": [{"dataid": 10, "itemid": "200001", "status": 3}],
        "defenceEntities": [{"dataid": 11, "itemid": "240001", "status": 1}]})");
    // The upgrade is still shown as running, but no builder is sent for a job that is already
    // over.
    EXPECT_EQ(building(10).status(), ST_UPGRADING);
    EXPECT_THAT(managers->jobs, IsEmpty());

    // No time passes here; the pass itself must finish both. The upgrade yields a level, the
    // construction does not.
    passAfter(0);
    EXPECT_EQ(building(10).level(), 2);
    EXPECT_EQ(building(11).level(), 1);
    EXPECT_EQ(building(11).status(), ST_IDLE);
}

TEST_F(PlayerBuildingTest, AHutsJobMakesAnIdleBuildingUpgradeButNotGarbageOrAPurchase) {
    // Three huts are at work: one on a hall whose own status says idle, one on garbage that is
    // being cleared, and one whose target is -1. The hall must follow its hut and start upgrading,
    // while the garbage keeps its own job.
    show(R"({"workerBuildings": [
            {"dataid": 1, "build_dataid": 10, "build_updatetime": @0, "build_time": 50},
            {"dataid": 2, "build_dataid": 11, "build_updatetime": @-20, "build_time": 60},
            {"dataid": 3, "build_dataid": -1, "build_updatetime": @0, "build_time": 50}],
        "townBuildings": [{"dataid": 10, "itemid": "200001", "status": 0}],
        "garbages": [{"dataid": 11, "itemid": "600001", "status": 6, "startcleantime": @-20}]})");
    // A new wall has been given no dataid yet. It must not be mistaken for the target of the third
    // hut and start an upgrade.
    const auto wall = manager().createBuildingFromType(BuildingType::Wall, "260001");
    place(wall);
    EXPECT_THAT(view(10).statuses, ElementsAre(ST_UPGRADING));
    EXPECT_EQ(wall->status(), ST_IDLE);
    EXPECT_THAT(managers->jobs, ElementsAre(10, 11));

    const auto garbage = player().garbages().at(0);
    // The garbage was started 20 seconds ago and takes 60, so it is gone after 40 and leaves the
    // player's list. The hall's 50 seconds end after 39 + 1 + 10.
    passAfter(39);
    EXPECT_EQ(garbage->status(), ST_RECYCLING);
    passAfter(1);
    EXPECT_EQ(garbage->status(), ST_RECYCLED);
    EXPECT_THAT(player().garbages(), IsEmpty());
    passAfter(10);
    EXPECT_EQ(building(10).level(), 2);
}

TEST_F(PlayerBuildingTest, RuinsRepairThemselvesExceptWalls) {
    show(R"({"townBuildings": [{"dataid": 1, "itemid": "200001", "status": 4}],
        "outputBuildings": [{"dataid": 2, "itemid": "230001", "status": 4, "harvesttime": @-9000}],
        "walls": [{"dataid": 3, "itemid": "260001", "status": 4}]})");
    // A ruined wall is whole as soon as it is shown.
    EXPECT_EQ(building(3).status(), ST_IDLE);

    passAfter(0);
    // The repair takes the catalogue's 10 seconds from the moment of showing, so after 9 both
    // buildings must still be under repair.
    passAfter(9);
    EXPECT_EQ(building(1).status(), ST_REPAIRING);
    EXPECT_EQ(building(2).status(), ST_REPAIRING);
    passAfter(1);
    EXPECT_EQ(building(1).status(), ST_IDLE);
    // Its last harvest lies 9000 seconds back, so it is ready in the pass that ends the repair.
    EXPECT_EQ(building(2).status(), ST_READY_TO_HARVEST);
}

TEST_F(PlayerBuildingTest, AwayFromHomeEveryStatusIsStoredAsIdle) {
    // The state must be set before the record is loaded and shown, since it decides what the
    // buildings store.
    storeGameState(GameState::FIGHT);
    show(R"({"townBuildings": [{"dataid": 1, "itemid": "200001", "status": 4}]})");
    building(1).setStatus(ST_UPGRADING);
    EXPECT_EQ(building(1).status(), ST_IDLE);
    // The ruin is announced as idle. The later change is still announced as asked for, although
    // idle is what gets stored.
    EXPECT_THAT(view(1).statuses, ElementsAre(ST_IDLE, ST_UPGRADING));
}

TEST_F(PlayerBuildingTest, AWallUpgradesAtOnceWithoutABuilder) {
    // There is no worker building in this record, so asking for a builder would throw in the fake.
    show(R"({"walls": [{"dataid": 1, "itemid": "260001"}]})");
    building(1).startUpgrade();
    EXPECT_EQ(building(1).level(), 2);
    EXPECT_EQ(view(1).redraws, 1);
    EXPECT_THAT(managers->jobs, IsEmpty());
}

TEST_F(PlayerBuildingTest, ACancelledConstructionLeavesTheMapThePlayerAndTheCamps) {
    show(R"({"workerBuildings": [{"dataid": 1}]})");
    const auto camp = manager().createBuildingFromType(BuildingType::Container, "250001");
    // The dataid has to be set before construction starts, because the fake passes it to the hut
    // and files the job under it.
    camp->setDataid(2);
    place(camp);
    camp->startConstruction();
    EXPECT_THAT(PlayerContainerEntity::campArr(), ElementsAre(camp));
    // Fetched now because the building can't be looked up by its dataid once it has left the
    // player; the fixture keeps the view alive.
    const FakeView& shown = view(2);

    // The cancelled status comes first and the clean-up second. The old status must still tell
    // that a construction was cancelled.
    camp->setStatus(ST_CANCELED);
    EXPECT_EQ(camp->oldStatus(), ST_CONSTRUCTING);
    camp->onConstructCanceled();
    EXPECT_FALSE(shown.isOnMap);
    EXPECT_THAT(player().containerEntities(), IsEmpty());
    EXPECT_THAT(PlayerContainerEntity::campArr(), IsEmpty());
    EXPECT_THAT(managers->jobs, IsEmpty());
}

TEST_F(PlayerBuildingTest, AProducerIsReadyAtFifteenPercentAndPaysOncePerReply) {
    show(
        R"({"coin": 10, "outputBuildings": [{"dataid": 1, "itemid": "230002", "harvesttime": @-600}]})");
    auto& mine = building<PlayerOutputBuilding>(1);
    // Ready means 15 percent of 1000, which is 150. At 400 an hour that takes 1350 seconds, of
    // which 600 have passed.
    EXPECT_NEAR(mine.harvestPeriod().value().timeLeft(), 750'000, 1);
    // 600 seconds at 400 an hour make 66.7, cut down to 66.
    EXPECT_EQ(mine.getHarvestOuputs(mine.getModifiedTimePassedSec()), 66);
    passAfter(749);
    EXPECT_EQ(mine.status(), ST_PRODUCING);
    passAfter(1);
    EXPECT_EQ(mine.status(), ST_READY_TO_HARVEST);

    mine.startHarvest();
    // The second call comes before the server has answered and must pay nothing: 10 + 150 stays
    // 160, with one animation and one request.
    mine.startHarvest();
    EXPECT_EQ(player().coin(), 160);
    EXPECT_THAT(view(1).collected, ElementsAre(150));
    EXPECT_THAT(managers->harvests, ElementsAre(1350));
    // The period starts afresh at the harvest, without waiting for the reply.
    EXPECT_EQ(mine.harvestPeriod().value().timeLeft(), 1'350'000);

    // Stands for the server's reply, which confirms the harvest at 600 + 150 seconds into the
    // wait, or 750 after the start. Once answered, the producer can pay again.
    mine.setHarvesttime(NOW + 750);
    mine.onHarvestAnswered();
    passAfter(90);
    // 90 seconds at 400 an hour give 10 more coins.
    mine.startHarvest();
    EXPECT_EQ(player().coin(), 170);
}

TEST_F(PlayerBuildingTest, AHarvestIsCutToTheRoomUnderTheCap) {
    // A level 2 storage holds 4000 and the player has room for 1000 without any, so the cap is
    // 5000 and just 10 more coins fit.
    show(R"({"coin": 4990, "containerEntities": [{"dataid": 2, "itemid": "250003", "level": 2}],
        "outputBuildings": [{"dataid": 1, "itemid": "230002", "harvesttime": @-9000}]})");
    auto& mine = building<PlayerOutputBuilding>(1);
    EXPECT_EQ(mine.status(), ST_READY_TO_HARVEST);
    mine.startHarvest();
    EXPECT_EQ(player().coin(), 5000);
    EXPECT_EQ(mine.status(), ST_HARVEST_FULL);

    mine.onHarvestAnswered();
    // With more coins than the cap allows, the room counts as 0 and not as a negative amount.
    player().setCoin(6000);
    EXPECT_EQ(mine.getHarvestOuputs(9000), 0);
}

TEST_F(PlayerBuildingTest, ReachingTheCapLeavesAProducersJobAlone) {
    // Without a storage the cap for oil is 1000. Reaching it may mark a producing building as
    // full, but must not overwrite a job or a status that something else still has to handle.
    show(R"({"outputBuildings": [{"dataid": 1, "itemid": "230001"}]})");
    for (const BuildingStatus job :
         {ST_CONSTRUCTING, ST_UPGRADING, ST_REPAIRING, ST_SPEEDUPED, ST_CANCELED}) {
        building(1).setStatus(job);
        player().setOil(1000);
        EXPECT_EQ(building(1).status(), job);
    }
    building(1).setStatus(ST_PRODUCING);
    // An amount of 1001 leaves the producer at work; the change to full comes with exactly 1000.
    player().setOil(1001);
    EXPECT_EQ(building(1).status(), ST_PRODUCING);
    player().setOil(1000);
    EXPECT_EQ(building(1).status(), ST_HARVEST_FULL);
}

TEST_F(PlayerBuildingTest, AStorageShowsHowFullItIs) {
    AppConfig::text().populate("storage_full=Voll!");
    show(R"({"workerBuildings": [{"dataid": 9}], "containerEntities": [
        {"dataid": 1, "itemid": "250003", "number": 1200},
        {"dataid": 2, "itemid": "250002", "number": 1500, "level": 2}]})");
    auto& storage = building<PlayerContainerEntity>(1);
    // The recorded 1200 is cut to the storage's own 1000.
    EXPECT_EQ(storage.number(), 1000);
    // This one holds 1500 of the 3000 at its level, hence the skin for 50 percent.
    EXPECT_EQ(view(2).skin, "MagicStorage50_2_SE");

    // Skins go in steps of 25 percent, rounded down: 249 of 1000 shows none, 250 the first, and
    // 999 still the one for 75. The tooltip appears once the storage is full.
    const std::tuple<int, const char*, const char*> cases[]{{249, "", ""},
                                                            {250, "GoldStorage25_1_SE", ""},
                                                            {999, "GoldStorage75_1_SE", ""},
                                                            {1200, "GoldStorage100_1_SE", "Voll!"}};
    for (const auto& [number, skin, tooltip] : cases) {
        storage.setNumber(number);
        EXPECT_EQ(view(1).skin, skin);
        EXPECT_EQ(view(1).tooltip, tooltip);
    }

    // The job hides the tooltip although the storage is still full.
    storage.startUpgrade();
    EXPECT_EQ(view(1).tooltip, "");
    passAfter(60);
    // The capacity has risen from 1000 to 4000, so the same 1000 now fill a quarter of it.
    EXPECT_EQ(view(1).skin, "GoldStorage25_1_SE");
    EXPECT_EQ(manager().getMaxLimitByProduceType(Resource::Coin), 5000);

    storage.dispose();
    // The amount is held to the capacity even after the model has been disposed.
    storage.setNumber(9000);
    EXPECT_EQ(storage.number(), 4000);
}

TEST_F(PlayerBuildingTest, ALoadedTrainingQueueReachesTheManager) {
    // The queue mixes good and bad entries: an unknown unit, a word, an empty part, an entry with
    // a number in front and a repeated unit. Of these, 910106:2 is still read, and the second
    // 910101 is dropped in favour of the first. The dataid stands last to show that the order of
    // the fields doesn't matter.
    show(R"({"barrackBuildings": [
        {"producetime": @-5, "producepets": "910101:3,999999:1,junk,7:910106:2,,910101:9", "dataid": 1},
        {"dataid": 2, "producetime": 0, "producepets": "910101:3"}]})");

    storeGameState(GameState::REFIGHT);
    // Away from home nothing may reach the training manager.
    building<PlayerBarrackBuilding>(1).quickProduce();
    EXPECT_THAT(managers->queues, IsEmpty());

    storeGameState(GameState::HOME);
    building<PlayerBarrackBuilding>(1).quickProduce();
    building<PlayerBarrackBuilding>(2).quickProduce();
    const std::vector<rules::TrainingEntry> queue{{"910101", 3}, {"910106", 2}};
    // The second barrack has a start time of 0, so its queue counts as empty. It is still handed
    // over, but no start time goes with it.
    EXPECT_THAT(managers->queues, ElementsAre(Pair(1, queue), Pair(2, IsEmpty())));
    EXPECT_THAT(managers->startedAt, ElementsAre(Pair(1, (NOW - 5) * SECOND)));
}

TEST_F(PlayerBuildingTest, ABarrackShowsItsUnitAndThenSendsItToACamp) {
    // The camp has room for 20 and the unit takes 1 place, so exactly one more fits.
    show(R"({"barrackBuildings": [{"dataid": 1, "itemid": "220001", "iso_x": 4, "iso_y": 7}],
        "containerEntities": [{"dataid": 2, "itemid": "250001"}],
        "pets": [{"itemid": "910101", "number": 19}]})");
    auto& barrack = building<PlayerBarrackBuilding>(1);
    barrack.showTrainInfo();
    EXPECT_TRUE(view(1).hasHint);

    // 2.5 of the unit's 10 seconds are left, which makes three quarters done. While a unit is in
    // training, the hint gives way to the bar.
    barrack.showbarInfo(2500, "910101");
    barrack.showTrainInfo();
    EXPECT_FALSE(view(1).hasHint);
    EXPECT_EQ(view(1).training, "910101");
    EXPECT_EQ(view(1).progress, 0.75);

    // No time left means that the unit is finished: the bar goes, the player gains one unit, and
    // it walks off from cell (4 + 1, 7 + 2).
    barrack.showbarInfo(0, "910101");
    EXPECT_EQ(view(1).training, "");
    EXPECT_EQ(player().getPlayerPetById("910101")->number(), 20);
    EXPECT_THAT(managers->walkers, ElementsAre(GridPoint{5, 9}));
    barrack.showTrainInfo();
    EXPECT_FALSE(view(1).hasHint) << "the camp is full";
}

TEST_F(PlayerBuildingTest, HealthStartsFullAndEveryFatalBlowIsAnnounced) {
    load(R"({"townBuildings": [{"dataid": 1, "itemid": "200001", "level": 2}],
        "bombs": [{"dataid": 2, "itemid": "270001", "level": 3}]})");
    PlayerBuilding& hall = building(1);
    int announced = 0;
    hall.addEventListener(PlayerAssectEvent::DAMAGED, &hall, [&] { ++announced; });
    // The record gives no health, so the hall starts with the full value of its level 2.
    EXPECT_EQ(hall.health(), 1600);
    hall.setHealth(1);
    // Falls below zero and is stored as 0. Both this and the next call announce a fatal blow,
    // whereas the 1 before them did not.
    hall.setHealth(-5);
    hall.setHealth(0);
    EXPECT_EQ(hall.health(), 0);
    EXPECT_EQ(announced, 2);

    // The bomb's row lists no healths, which reads as -1 and not as 0, the value of a destroyed
    // building.
    EXPECT_EQ(building(2).health(), -1);
    EXPECT_EQ(building<PlayerBomb>(2).hurtValue(), 50);
}

TEST_F(PlayerBuildingTest, ATowerShootsOnlyAtItsKindsOfTarget) {
    load(
        R"({"defenceEntities": [{"dataid": 1, "itemid": "240001"}, {"dataid": 2, "itemid": "240002"}]})");
    const auto walker = make<PlayerPet>("910101");
    const auto flier = make<PlayerPet>("910106");
    // The first tower lists ground alone and the second ground and air, so the flier is a target
    // for the second only.
    EXPECT_TRUE(building<PlayerDefenceEntity>(1).canAttackTarget(*walker));
    EXPECT_FALSE(building<PlayerDefenceEntity>(1).canAttackTarget(*flier));
    EXPECT_TRUE(building<PlayerDefenceEntity>(2).canAttackTarget(*flier));
    // Each new pet gets the next number from a running count, so the order of creation shows in
    // the ids.
    EXPECT_EQ(flier->id(), walker->id() + 1);
}

TEST_F(PlayerBuildingTest, BuildingsOfAnyMalformedRecordCanBeShownAndRun) {
    // Field names from different kinds of record are thrown together, so each list gets the ones
    // it reads as well as ones it doesn't know.
    const char* members[]{"dataid",         "itemid",      "level",      "status",
                          "health",         "iso_x",       "number",     "harvesttime",
                          "producepets",    "producetime", "build_time", "build_updatetime",
                          "startcleantime", "type",        "unknown"};
    for (const char* junk :
         {"null", "true", "\"x\"", "[1]", "{}", "-1", "3", "6", "1e300", "2147483647"}) {
        // The hut's target stays a proper 3, so in the round where the junk is 3 it matches the
        // dataid of the buildings.
        std::string element = "{\"build_dataid\": 3";
        for (const char* member : members) {
            element += std::string(", \"") + member + "\": " + junk;
        }
        std::string record = "{\"props\": [" + element + "}]";
        for (const char* list :
             {"townBuildings", "workerBuildings", "barrackBuildings", "outputBuildings",
              "containerEntities", "defenceEntities", "walls", "bombs", "garbages", "pets"}) {
            // After the object with junk fields comes the bare junk value, so the lists must also
            // cope with members that may not be objects.
            record += std::string(", \"") + list + "\": [" + element + "}, " + junk + "]";
        }
        show(record + "}");
        // Buildings from earlier rounds stay in the fixture's list, so each pass runs them again
        // along with the new ones.
        passAfter(100);
        // The at(0) calls also prove that a malformed entry still becomes a building; it is not
        // dropped from its list.
        player().barrackBuildings().at(0)->quickProduce();
        player().outputBuildings().at(0)->startHarvest();

        const auto& tower = *player().defenceEntities().at(0);
        EXPECT_EQ(tower.type(), BuildingType::Defence) << junk;
        // An itemid without a catalogue row leaves the derived values at 0 and the cache key
        // empty, and the type still comes from the list.
        EXPECT_EQ(tower.maxHealth() + tower.hurtValue() + tower.getUpgradetime(), 0) << junk;
        EXPECT_EQ(tower.base_cache_key(), "") << junk;
        EXPECT_EQ(player().freeCampRoom(), 0) << junk;
    }
}

} // namespace
} // namespace tavrenn::test
