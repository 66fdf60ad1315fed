#pragma once

#include "game/business/CommandLinks.h"
#include "game/model/ModelLinks.h"
#include "platform/core/Scope.h"
#include "platform/events/EventDispatcher.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tavrenn {

class Player;
class PlayerBarrackBuilding;

/// The training queues of the player's barracks, by the barrack's data id. Each barrack trains one
/// unit at a time, while the home map is shown and the camps have room for it.
///
/// The queues outlive the map but not the player's record: a load brings army and queues together,
/// and mixing an old queue with a new army would lose units or count them twice.
class ProducePetsManager : public EventDispatcher, public ITrainingQueues, public ITrainingState {
public:
    /// Units have joined or left a queue.
    static constexpr EventType<> QUEUE_CHANGE{"ProducePetsManager.QUEUE_CHANGE"};

    /// Head first, one entry for each kind. The head entry still counts the unit in training.
    using Queue = std::vector<rules::TrainingEntry>;

    struct UnitInTraining {
        std::string itemid;
        /// In server milliseconds.
        double starttime = 0;
        double endtime = 0;
    };

    /// Stands for the barrack that the training window shows, or showed last.
    static constexpr int WINDOW_BARRACK = -1;

    explicit ProducePetsManager(SingleKey) {}
    static ProducePetsManager& instance() { return single<ProducePetsManager>(); }

    const Queue& queueOf(int dataid) const { return lineOf(dataid).queue; }
    const std::optional<UnitInTraining>& unitInTraining(int dataid) const {
        return lineOf(dataid).unit;
    }
    int countOf(const std::string& itemid, int dataid) const;
    /// The room that the queued units take, in one barrack and in all of them.
    int getPopulation(int dataid) const;
    int getAllPopulation() const;
    /// How long the whole queue still takes, and the gems that finish it now.
    double millisLeft(int dataid) const;
    int finishPrice(int dataid) const;

    /// Adds units of a kind to a queue or, below 0, takes them off it. Emptying the head entry
    /// abandons the unit in training. A unit that can then start does so at `serverMillis`, or now.
    void updateproducePets(const std::string& itemid, int change, int dataid = WINDOW_BARRACK,
                           std::optional<double> serverMillis = {});
    /// Takes the oil for that many units from the player or, below 0, gives it back. The server
    /// hears of it with the next report.
    void updateCost(const std::string& itemid, int units);

    /// Reports a queue, the army and the oil spent since the last report. `onAccepted` runs when
    /// the server has taken them.
    void sendCommand(int dataid, Callback onAccepted = {});
    /// Adds every queued unit to the army at once. The queue is left as it is.
    void produceQuickLy(int dataid);
    /// Produces the whole queue at once and empties it, for gems that the caller has taken.
    void doFinish(int dataid, int gems);

    // For the barracks' models.
    void replaceQueue(int dataid, const Queue& queue) override;
    void checkProduceingPets(int dataid, double startMillis) override;

    // For the commands.
    std::map<int, std::string> getProducePetsForMetadata() const override;
    std::map<int, double> producePetsTimeArr() const override;

private:
    /// The work of one barrack.
    struct Line {
        Queue queue;
        std::optional<UnitInTraining> unit;
    };
    using Lines = std::map<int, Line>;

    /// Empty once the player that they belong to has been replaced.
    const Lines& lines() const;
    const Line& lineOf(int dataid) const;
    Line& editLine(int dataid);
    void followActivePlayer();

    void abandonUnit(int dataid);
    void onTick();
    void advance(PlayerBarrackBuilding& barrack, double now, double sinceLastTick);

    Weak<Player> _owner;
    Lines _lines;
    /// Negative after spending.
    int _oilCost = 0;
    /// The server time of the last tick at home; none while nothing trains.
    std::optional<double> _lastTick;
};

} // namespace tavrenn
