#pragma once

#include "game/model/AbstractGamePlayerAssectObject.h"
#include "game/model/IBuildingView.h"
#include "services/utils/IDisposable.h"
#include "services/utils/TimePeriod.h"

#include <optional>

namespace tavrenn {

struct BuildingUpgrade;
struct ShopItem;

/// A placed object with a status and the timers of its jobs: construction and upgrade, which a
/// builder carries out, and repair, which runs by itself. Nothing here runs on its own: the status
/// ticker polls the timers and ends the jobs. Away from home every status is stored as idle.
class PlayerBuilding : public AbstractGamePlayerAssectObject, public IDisposable {
public:
    using enum BuildingStatus;

    /// A model of a kind; null for `None`. It is new when the client makes it for a purchase.
    static Ref<PlayerBuilding> create(BuildingType type, bool isNew = false);

    bool setProperty(std::string_view name, const Value& value) override;
    void setLevel(int level) override;

    /// The view on the map; null while there is none.
    Ref<IBuildingView> view() const { return _view.lock(); }
    void setView(Weak<IBuildingView> view) { _view = std::move(view); }

    /// Called once by the view when it is on the map and listening. The status that was loaded is
    /// reconciled with the huts' jobs and announced, and builders are sent to running jobs.
    virtual void onAllMapObjectAdded();
    bool isPlaced() const { return _isPlaced; }
    /// Forgets having been placed.
    void clearTags();

    /// Lets go of the view and the timers.
    void dispose() override;

    bool isNew() const { return _isNew; }
    /// Whether the player is still choosing its place, and has not bought it yet.
    bool isOnOffer() const { return _isNew && !_isPurchaseSent && dataid() < 1; }
    /// Once its purchase is on its way to the server, `Player::flushBuilding` leaves it alone.
    bool isPurchaseSent() const { return _isPurchaseSent; }
    void markPurchaseSent() { _isPurchaseSent = true; }

    BuildingStatus status() const { return _status; }
    /// The status before the last change: for a sped-up or cancelled job, the job.
    BuildingStatus oldStatus() const { return _oldStatus; }
    /// Dispatches `PlayerBuildingStateChangeEvent::CHANGE`, also for an unchanged status.
    virtual void setStatus(BuildingStatus status);
    /// Back to what it does when no job runs.
    virtual void setIdle();

    /// The milliseconds left of the job of the hut that works on it; 0 without one.
    double getBuildingTimeLeft() const;

    /// Each runs from the moment at which it is first read, until it is dropped.
    TimePeriod constructionTimePeriod();
    TimePeriod upgradeTimePeriod();
    TimePeriod repairingTimePeriod();
    void setConstructionTimePeriod(std::optional<TimePeriod> period) { _construction = period; }
    void setUpgradeTimePeriod(std::optional<TimePeriod> period) { _upgrade = period; }
    void setRepairingTimePeriod(std::optional<TimePeriod> period) { _repair = period; }

    /// Its level once the upgrade under way has ended, if its time is over: the server ends such
    /// jobs before it answers anything, while the status ticker may be resting.
    int dueLevel() const;

    /// Whether that job is running and out of time. On true its period is dropped.
    bool isConstructingOver();
    bool isUpgradingOver();
    bool isRepairingOver();

    /// Assign a builder and enter the job's status. Walls and props need no construction.
    void startConstruction();
    virtual void startUpgrade();

    /// End a job and free its builder. A cancelled construction leaves the map and the player.
    void onConstructFinished();
    void onUpgradeFinished();
    void onConstructCanceled();
    void onUpgradeCanceled();

    /// The seconds that constructing it takes.
    int buildtime() const { return record().buildtime; }
    double attacked_range() const { return record().attacked_range; }
    /// The upgrade row of its kind, or null.
    const BuildingUpgrade* upgradetime() const;
    /// The seconds that its next upgrade takes.
    virtual int getUpgradetime() const;
    /// The shop row that sells it, or null.
    const ShopItem* shopItem() const;

protected:
    PlayerBuilding(BuildingType type, int id, bool isNew)
        : AbstractGamePlayerAssectObject(type, id), _isNew(isNew), _isPlaced(isNew) {}

    /// Runs after the status is stored and before it is announced.
    virtual void onStatusChanged(BuildingStatus /*status*/) {}
    /// The status in which it rests between jobs.
    virtual BuildingStatus restingStatus() const { return ST_IDLE; }

    void gainLevel();
    static TimePeriod periodFromNow(double millis);

private:
    void applyFirstStatus(BuildingStatus status);
    void changeStatus(BuildingStatus from, BuildingStatus to);

    Weak<IBuildingView> _view;
    BuildingStatus _status = ST_IDLE;
    BuildingStatus _oldStatus = ST_IDLE;
    std::optional<TimePeriod> _construction;
    std::optional<TimePeriod> _upgrade;
    std::optional<TimePeriod> _repair;
    bool _isNew;
    bool _isPlaced;
    bool _isReconciled = false;
    bool _needsBuilder = false;
    bool _isPurchaseSent = false;
};

} // namespace tavrenn
