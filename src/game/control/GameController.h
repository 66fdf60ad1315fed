#pragma once

#include "game/model/GameState.h"
#include "platform/core/Scope.h"
#include "platform/events/EventDispatcher.h"
#include "services/utils/IDisposable.h"

#include <functional>
#include <string>

namespace tavrenn {

class GetPvpInfoCommand;
class IsoBuilding;
class MapStreamer;
class Player;
class Value;
namespace rules {
struct CampaignLayout;
}

/// Dispatched by `GameController`.
struct GameControllerEvent {
    /// Comes while the old map is still on screen.
    static constexpr EventType<> STATE_CHANGE{"GameControllerEvent.STATE_CHANGE"};
    static constexpr EventType<> PLAYER_LOGIN_COMPLETE{"GameControllerEvent.PLAYER_LOGIN_COMPLETE"};
    /// At every rebuild: when the target player is set, and when the empty map is laid out.
    static constexpr EventType<> AREA_SERVER_LOAD_COMPLETE{
        "GameControllerEvent.AREA_SERVER_LOAD_COMPLETE"};
    static constexpr EventType<> AREA_MAP_LOAD_COMPLETE{
        "GameControllerEvent.AREA_MAP_LOAD_COMPLETE"};

    // These are never dispatched.
    static constexpr EventType<> AVATAR_LOAD_COMPLETE{"GameControllerEvent.AVATAR_LOAD_COMPLETE"};
    static constexpr EventType<> GIFTS_PRELOAD_COMPLETE{
        "GameControllerEvent.GIFTS_PRELOAD_COMPLETE"};
    static constexpr EventType<> NEWSPAPER_PRELOAD_COMPLETE{
        "GameControllerEvent.NEWSPAPER_PRELOAD_COMPLETE"};
    static constexpr EventType<> START_GAME{"GameControllerEvent.START_GAME"};
    static constexpr EventType<> ALL_MAP_OBJECT_ADDED{"GameControllerEvent.ALL_MAP_OBJECT_ADDED"};
};

/// The game's flow from map to map. A transition sets its state at once and rebuilds the map when
/// its player has arrived; the managers of the new state start when the map's last object stands.
/// No transition is refused.
class GameController : public EventDispatcher, public IDisposable {
public:
    explicit GameController(SingleKey) {}
    static GameController& getInstance() { return single<GameController>(); }

    GameState state() const { return gameState(); }
    /// Announces a change, and only a change.
    void setState(GameState state);
    GameState oldState() const { return _oldState; }
    bool inHome() const { return isAtHome(); }

    /// The player whose map is being built, or was built last.
    const Ref<Player>& targetPlayer() const { return _targetPlayer; }
    /// The last opponent, replayed defender or neighbour.
    const Ref<Player>& fplayer() const { return _fplayer; }
    /// From the clearing of the map until the new one's managers have started.
    bool isoAddingPlayerObjects() const;

    void startGame();
    void logIn();
    /// Reloads the player and rebuilds the home map. After a login or a load that has not
    /// succeeded it logs in first.
    void goHome(bool showLoading = true);
    /// Changes whenever the player sets out for a map, their own included: a reply that comes
    /// after that is not for the map on screen.
    int journey() const { return _journey; }

    /// Scouts a campaign map.
    void getinPveMap(int id);
    void onPveDataLoaded(const rules::CampaignLayout& layout);
    /// Scouts an opponent that the server picks or, for a revenge, the attacker of a log entry.
    void invadePlayer(const std::string& gameuid = {}, int updatetime = 0);
    /// A search that the player has already paid `paidCoin` for.
    void searchOpponent(int paidCoin);
    /// Replays the battle that the replay controller holds.
    void rePlayFightingHistory();
    void visitNeighbor();

    void StartBattle() { setState(GameState::FIGHT); }
    void BattleOver() { setState(GameState::FIGHTOVER); }
    void waittingReplay() { setState(GameState::WAITINGREPLAY); }

    /// Clears the map and streams the player's objects onto it.
    void loadPlayerMap(Ref<Player> player);
    void clearManagersAndMap();

    /// Selects a bought building, which is on the map already, and asks to confirm its place.
    void tryPurchaseObjectPlacing(IsoBuilding& view);
    /// Puts it down for good.
    void startPurchaseObject(IsoBuilding& view);
    /// Takes the selected building off the map.
    void cancelPurchaseObject();

    /// Loads the quests, and then the tutorial.
    void initQuest();

    void dispose() override;

private:
    void init() override;
    void onLoggedIn();
    void loadOwnPlayer();
    void loadForeignPlayer(const Value& record);
    void scout(const Ref<GetPvpInfoCommand>& command);
    /// Loads the record that the reply brings, unless another journey has begun meanwhile.
    std::function<void(const Value&)> foreignPlayerOfNewJourney();
    void onMapReady();
    void initGameIsoObject();
    void onAllObjectsAdded();

    GameState _oldState = GameState::HOME;
    bool _isSessionGood = false;
    /// Counts the maps that the player has set out for.
    int _journey = 0;
    Ref<Player> _targetPlayer;
    Ref<Player> _fplayer;
    Ref<MapStreamer> _streamer;
};

} // namespace tavrenn
