/*
 * Reports a barrack's training to the server, either its current queue or the purchase of its
 * immediate end. The queue, its time and the army are read in `init`, so `ITrainingState` must be
 * up to date by then.
 */
#include "game/business/building/TrainingCommands.h"

#include "game/business/CommandLinks.h"
#include "platform/value/Convert.h"

namespace tavrenn {

// If the caller has gathered -300, the command keeps -300 and the caller's variable drops to 0, so
// the next report covers only what is queued afterwards.
ProducePetCommand::ProducePetCommand(int barrackDataid, int& oilChange, Callback completion)
    : AbstractSynchronousAmfCommand("building/ProducePets"),
      _barrackDataid(barrackDataid),
      _oilChange(std::exchange(oilChange, 0)),
      _completion(std::move(completion)) {}

void ProducePetCommand::init() {
    const ITrainingState& training = linked<ITrainingState>();
    setParam("dataid", _barrackDataid);
    setParam("producepets", training.getProducePetsForMetadata()[_barrackDataid]);
    setParam("producetime", toInt(training.producePetsTimeArr()[_barrackDataid]));
    setParam("oil", _oilChange);
    setParam("updatePets", armyText());
}

void ProducePetCommand::onSuccess(const Value& data) {
    // This reply alone holds the list one level deeper.
    applyHeldResources(data["updatedBuildings"]["updatedBuildings"]);
    complete(_completion);
}

FinishProducePets::FinishProducePets(int barrackDataid, int gemPrice, ReplyCallback completion)
    : AbstractSynchronousAmfCommand(
          "building/FinishProducePets",
          Value::object({{"dataid", barrackDataid}, {"checkmoney", gemPrice}})),
      _completion(std::move(completion)) {}

} // namespace tavrenn
