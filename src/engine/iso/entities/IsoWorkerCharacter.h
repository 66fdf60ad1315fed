#pragma once

#include "engine/iso/entities/IWorkerHut.h"
#include "engine/iso/entities/IsoCharacter.h"

namespace tavrenn {

/// A builder: it walks from its hut to a building, works at it from changing cells, and walks home
/// and leaves the stage when the job is done. The home simulation pools builders, so the stage
/// never disposes one.
class IsoWorkerCharacter : public IsoCharacter {
public:
    enum class Status { ST_NEW = -1, ST_BUSY = 1, ST_FREE = 2 };
    using enum Status;

    bool isPooled() const final { return true; }
    Status status() const { return _status; }
    void setStatus(Status status) { _status = status; }

    /// Null once the hut's record has gone. Cast it back with `as<>`.
    Ref<IWorkerHut> playerWorkerbuilding() const { return _hut.lock(); }
    /// Also marks the hut busy.
    void setPlayerWorkerbuilding(const Ref<IWorkerHut>& hut);
    Ref<IsoMapEntity> targetplayerbuilding() const { return _target.lock(); }
    void setTargetplayerbuilding(const Ref<IsoMapEntity>& building) { _target = building; }

    /// Takes the job of working on a building, and sets out for it.
    void addIAttackCommand(const Ref<IsoMapEntity>& building);
    void dealCommand();
    /// Starts working where it stands, facing the building.
    void doWork(const Ref<IsoMapEntity>& building);
    /// Becomes free and walks to the hut's door.
    void goHomeLab();
    /// A random cell of the footprint's last column: the origin only when there is no other.
    static GridPoint getWorkPoint(const IsoMapEntity& building);
    /// The cell that a hut's builder sets out from and returns to.
    static GridPoint doorOf(GridPoint hutCell) { return {hutCell.gridX + 2, hutCell.gridY + 1}; }

    /// Every stop of a busy builder begins its work, and that of a free one takes it off the stage.
    void stop() override;
    void setAction(IsoCharacterActions action) override;
    void setIsoStage(IsoStage* stage) override;

protected:
    /// Makes it the brisker builder that is drawn from the clips of loaded animation libraries.
    void useClips(std::string key);
    void onActionEnd() override;

private:
    /// The building of the job, while the builder is busy with one.
    Ref<IsoMapEntity> jobSite() const;
    void walkToWork(const IsoMapEntity& site);
    void leaveStage();

    Status _status = ST_NEW;
    Weak<IWorkerHut> _hut;
    Weak<IsoMapEntity> _target;
    /// How many more cycles it works before it moves to another cell.
    int _workround = 1;
};

/// The builder that the game shows, drawn from the sprite sheet "Worker".
class IsoSpriteSheetWorkerCharacter final : public IsoWorkerCharacter {
protected:
    void init() override;
};

} // namespace tavrenn
