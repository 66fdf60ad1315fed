#pragma once

#include "game/model/ModelEvents.h"
#include "game/model/Player.h"
#include "game/model/PlayerPackage.h"
#include "game/model/catalogue/Catalogue.h"
#include "platform/core/Scope.h"
#include "platform/events/EventDispatcher.h"

namespace tavrenn {

/// The way into the model: the catalogue, and the signed-in player with every change to what they
/// own. Each change made through it is followed by one `ActivePlayerUpdateEvent::UPDATE`.
class GameObjectManager : public EventDispatcher, public Catalogue {
public:
    explicit GameObjectManager(SingleKey key);
    ~GameObjectManager() override;
    static GameObjectManager& getInstance() { return single<GameObjectManager>(); }

    using Catalogue::init;

    /// Null until the first load, and replaced by every load. The operations below take a missing
    /// player for one who owns nothing.
    const Ref<Player>& activePlayer() const { return _activePlayer; }
    /// Announces nothing.
    void setActivePlayer(Ref<Player> player);

    void initializeActivePlayer(Ref<Player> player) { setActivePlayer(std::move(player)); }
    /// A player has one base only.
    static constexpr bool isUserInHometown() { return true; }
    /// Files a player under its `gameuid`, unless one is filed there already.
    void addPlayer(const Ref<Player>& player);
    Ref<Player> getPlayerByGameUid(std::string_view gameuid) const;

    /// Sets the members of a server record on a player or a model, skipping those that it lacks.
    template <class Target>
    static void applyProperties(Target& target, const Value& record) {
        target.applyRecord(record);
    }

    /// Sets the members of a server record on the active player.
    void refreshActivePlayer(const Value& record);
    /// Sets one property of the active player by name.
    void updatePlayer(std::string_view name, const Value& value);
    /// Adds each member of a server record to the active player's number of that name.
    void applyAccountChange(const Value& deltas);

    /// For a change that was made past this class, such as a new cap.
    void announceUpdate();

    /// The totals that the deltas would leave.
    ResourceChange getModifyValue(const ResourceChange& deltas) const;
    void updatePlayerMulit(const ResourceChange& totals);
    /// Applies deltas without asking whether the player can pay them.
    void changeResources(const ResourceChange& deltas) {
        updatePlayerMulit(getModifyValue(deltas));
    }

    /// The first resource that the deltas would take below 0, with the amount missing.
    std::optional<ResourceAmount> getNeedBuys(const ResourceChange& deltas) const;
    /// Whether the player can pay. If not, the shortfall dialog shows unless told otherwise.
    bool checkUserStatus(const ResourceChange& deltas, bool showDialog = true) const;
    /// Applies the deltas if `checkUserStatus` passes, and returns whether it did.
    bool reducePlayerResource(const ResourceChange& deltas);

    /// The most coin or oil that the active player can hold; 0 for gems.
    int getMaxLimitByProduceType(Resource resource) const;
    /// The gems that buy an amount of coin or oil.
    static int coinOrOil2Cash(int amount, Resource resource) {
        return rules::gemsForResource(amount, resource);
    }
    /// The gems that finish a timer now.
    int getSpeedUpCostByLeftTime(int seconds) const;
    int getSpeedUpCostByLeftTime2(int seconds) const;
    /// 1 without a town hall.
    int getTownBuildingLevel() const;

    /// The model of a building that the player is buying, already in the active player's list.
    /// The caller gives it a view. Null for garbage and `None`.
    Ref<PlayerBuilding> createBuildingFromType(BuildingType type, const std::string& itemid);

    /// The deltas that one production of a product costs.
    ResourceChange getProductCost(std::string_view productId) const;
    /// What a product still requires, as a text for the player; empty when it is open.
    std::string isLock(const Product& product) const;
    void updateUnlockItemList(const std::string& id);
    bool isInUnlockList(std::string_view id) const;

    /// Troops not yet released. The count outlives the application, in the local store.
    int getPlayerUnreleasePetCount() const;
    void updatePlayerUnreleasePetCount(int change);

    bool isSessionValid() const { return _isSessionValid; }
    void invalidateSession() { _isSessionValid = false; }

    /// The login reply's version object, with `code` and `info`.
    Value gameVersion;
    /// The activity command's replies, by the activity's name.
    Value activityRecord = Value::object();
    /// The tickets that rewards have brought for the horse race.
    int horseTickets = 0;
    /// The owner of the base shown while a neighbour is visited.
    Ref<Player> neighborPlayer;
    PlayerPackage activePlayerPackage;

private:
    rules::SpeedUpPrices speedUpPrices() const;

    Ref<Player> _activePlayer;
    ByText<Ref<Player>> _playerMap;
    std::vector<std::string> _unlockItemList;
    bool _isSessionValid = true;
};

} // namespace tavrenn
