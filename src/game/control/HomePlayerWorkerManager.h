#pragma once

#include "game/model/ModelLinks.h"
#include "platform/core/Callback.h"
#include "platform/events/EventDispatcher.h"
#include "services/utils/IDisposable.h"

#include <vector>

namespace tavrenn {

class IsoWorkerCharacter;
class PlayerWorkerBuilding;

/// The builders. Every construction, upgrade and clearing takes a hut, whose builder walks to the
/// building, works there and walks home when the job ends.
class HomePlayerWorkerManager : public EventDispatcher, public IBuilders, public IDisposable {
public:
    explicit HomePlayerWorkerManager(SingleKey) {}
    static HomePlayerWorkerManager& instance() { return single<HomePlayerWorkerManager>(); }

    void makeOneIdleWorkerToWork(PlayerBuilding& building, BuildingStatus job) override;
    void addWorkerToTagert(PlayerBuilding& building) override;
    void onWorkFinish(PlayerBuilding& building) override;

    /// Pays to have the ticker's next pass finish a job: the gems that were quoted, or its present
    /// price if that is lower. False when the player cannot pay, or the job has ended.
    bool onCleanTime(PlayerBuilding& building, int gems);
    /// The gems that finish the building's job now; 0 without a job.
    static int getCleanTimeCostByBuilding(PlayerBuilding& building);

    /// Whether a hut is free. If none is, a dialog offers to finish the cheapest job for gems:
    /// `onPaid` runs when the player has done so, and `onClose` when they decline.
    bool hasFreeWorkerBuilding(Callback onPaid = {}, bool showDialog = true, Callback onClose = {});
    /// The first such hut, or null.
    static Ref<PlayerWorkerBuilding> getFreeWorkerBuilding();
    /// Whether a hut is free for a new job: one that no clearing awaiting its reply will take.
    static bool hasBuilderToSpare();
    static Ref<PlayerWorkerBuilding> getWorkerBuildingByBuildDataId(int dataid);

    /// Lets the huts whose builders are in show that they sleep.
    static void updateFreeWokbuingAniamtion();

    /// The builders that have a job.
    std::vector<Ref<IsoWorkerCharacter>> atWorkHeros() const;
    bool cangetIdleHero() const { return !_idleBuilders.empty(); }

    /// Forgets the jobs and disposes the builders.
    void dispose() override;

private:
    struct Job {
        Ref<PlayerBuilding> building;
        Ref<PlayerWorkerBuilding> hut;
        Ref<IsoWorkerCharacter> builder;
    };

    /// Marks the hut busy and gives the job a builder, who is not yet on the map.
    Ref<IsoWorkerCharacter> assign(PlayerBuilding& building, const Ref<PlayerWorkerBuilding>& hut);
    Ref<PlayerBuilding> cheapestJob() const;
    void offerToFinish(const Ref<PlayerBuilding>& building, Callback onPaid, Callback onClose);

    std::vector<Job> _jobs;
    /// In order of their release.
    std::vector<Ref<IsoWorkerCharacter>> _idleBuilders;
};

} // namespace tavrenn
