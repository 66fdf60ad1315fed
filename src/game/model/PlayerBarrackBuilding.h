#pragma once

#include "game/model/PlayerBuilding.h"
#include "game/model/catalogue/Building.h"

namespace tavrenn {

/// A barrack. The training manager runs its queue; the model hands that manager the queue that the
/// server sent, decides what shows over the building, and turns finished units into troops.
class PlayerBarrackBuilding : public PlayerBuilding {
public:
    explicit PlayerBarrackBuilding(bool isNew = false);

    bool setProperty(std::string_view name, const Value& value) override;
    const BarrackBuilding& record() const override;

    /// The room in its training queue.
    int getPopulation() const { return record().population.at(level()); }

    /// The queue as the server sent it.
    const std::string& producepets() const { return _producepets; }
    void setProducepets(const std::string& queue) { _producepets = queue; }

    /// The server second at which the head of the queue started training; 0 for none.
    double producetime() const { return _producetime; }
    void setProducetime(double seconds);

    /// Hands the loaded queue to the training manager and starts its head as of `producetime`.
    void quickProduce();

    /// Shows the unit in training, and finishes it when its time is up.
    void showbarInfo(double millisLeft, const std::string& petId);
    bool isBarshow() const { return _isBarshow; }
    /// The bar hides while the barrack is being upgraded.
    void setBarVisible(bool visible);
    /// Takes the training bar off the map.
    void clearitems();

    /// Shows the hint to train while nothing trains and the camps have room, or else hides it.
    void showTrainInfo(bool hide = false);

    /// Gives the player one troop, which at home walks from here to a camp.
    void produceOnePet(const std::string& petId);

    void dispose() override;

private:
    std::string _producepets;
    double _producetime = 0;
    bool _isBarshow = false;
};

} // namespace tavrenn
