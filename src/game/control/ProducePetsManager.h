#pragma once

#include "game/business/CommandLinks.h"
#include "game/model/ModelLinks.h"
#include "platform/core/Scope.h"
#include "platform/events/EventDispatcher.h"

#include <map>
#include <string>
#include <vector>

namespace tavrenn {

class PlayerBarrackBuilding;

/// The training queues of the player's barracks, by the barrack's data id. Each barrack trains one
/// unit at a time, while the home map is shown and the camps have room for it. Queues outlive the
/// map; every load of the home base hands them over anew.
class ProducePetsManager : public Object, public ITrainingQueues, public ITrainingState {
public:
    /// Head first, one entry for each kind. An entry still counts its unit in training.
    using Queue = std::vector<rules::TrainingEntry>;

    struct UnitInTraining {
        std::string itemid;
        /// In server milliseconds.
        double endtime = 0;
    };

    explicit ProducePetsManager(SingleKey) {}
    static ProducePetsManager& instance() { return single<ProducePetsManager>(); }

    const Queue& queueOf(int dataid) const;
    /// Null while the barrack trains nothing.
    const UnitInTraining* unitInTraining(int dataid) const;
    /// The room that the queued units take, in one barrack and in all of them.
    int getPopulation(int dataid) const;
    int getAllPopulation() const;

    /// Adds units of a kind to a queue or, below 0, takes them off it. The oil is the caller's
    /// business. Emptying the head entry abandons the unit in training.
    void updateproducePets(const std::string& itemid, int change, int dataid);

    /// Reports a queue, the army and the oil that the training window has not yet reported.
    /// `onAccepted` runs when the server has taken them.
    void sendCommand(int dataid, Callback onAccepted = {});
    /// Produces the whole queue at once, for gems that the caller has taken.
    void doFinish(int dataid, int gems);

    // For the barracks' models.
    void setProduceTime(int dataid, double seconds) override;
    void replaceQueue(int dataid, const Queue& queue) override;
    void checkProduceingPets(int dataid, double startMillis) override;

    // For the commands.
    std::map<int, std::string> queueTexts() const override;
    std::map<int, double> produceTimes() const override;

private:
    void changeQueue(int dataid, const std::string& itemid, int change, double now);
    void abandonUnit(int dataid);
    void onTick();
    void advance(PlayerBarrackBuilding& barrack, double now, double sinceLastTick);

    std::map<int, Queue> _queues;
    std::map<int, UnitInTraining> _units;
    /// The server time of the last tick at home; 0 while nothing trains.
    double _lastTick = 0;
};

} // namespace tavrenn
