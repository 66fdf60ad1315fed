#pragma once

#include "engine/iso/entities/IWorkerHut.h"
#include "game/model/PlayerBuilding.h"
#include "game/model/catalogue/Building.h"

namespace tavrenn {

/// A worker hut. It carries its builder's job, from which the building worked on takes its timer.
class PlayerWorkerBuilding : public PlayerBuilding, public IWorkerHut {
public:
    explicit PlayerWorkerBuilding(bool isNew = false);

    bool setProperty(std::string_view name, const Value& value) override;
    const WorkerBuilding& record() const override;

    /// The data id of the building of its current or last job: -1 for one that the server has not
    /// yet acknowledged, 0 after a speed-up or a cancel.
    int build_dataid() const { return _build_dataid; }
    void setBuildDataid(int dataid) { _build_dataid = dataid; }
    /// The job's length in seconds, and the server second at which it began.
    int build_time() const { return _build_time; }
    int build_updatetime() const { return _build_updatetime; }

    /// Takes a job that begins now.
    void startJob(int buildingDataid, int seconds);
    /// Milliseconds; 0 once the job's time is up.
    double jobTimeLeft() const;

    /// Whether its builder is out. Setting it makes the HUD recount the free builders.
    bool isBusy() const { return _isBusy; }
    void setBusy(bool busy) override;
    GridPoint hutCell() const override { return {gridX(), gridY()}; }

private:
    int _build_dataid = 0;
    int _build_time = 0;
    int _build_updatetime = 0;
    bool _isBusy = false;
};

} // namespace tavrenn
