#pragma once

#include "engine/iso/map/GridPoint.h"
#include "game/business/AbstractAmfCommand.h"

#include <optional>

namespace tavrenn {

class PlayerBuilding;

/// Fetches an opponent's player record for the completion. One who turns out to have a shield
/// sends the player home instead.
class GetPvpInfoCommand : public AbstractSynchronousAmfCommand {
public:
    /// For a revenge, the attacker and the time of the defence log's entry; for a search, "" and 0.
    GetPvpInfoCommand(const std::string& gameuid, int updatetime, ReplyCallback completion);
    /// A search, for which the player has been charged `paidCoin` already. Should the reply say
    /// that the server charged another price, the player's coin follows the server's.
    GetPvpInfoCommand(ReplyCallback completion, int paidCoin);

    bool isRevenge() const { return _isRevenge; }

private:
    void onSuccess(const Value& data) override;

    ReplyCallback _completion;
    bool _isRevenge;
    int _paidCoin = 0;
};

/// The end of a battle against a player. All but the ids and the time are JSON texts.
struct BattleLog {
    /// The defender's layout, and the record from which the attack is replayed.
    std::string defencelog;
    std::string attakinglog;
    /// Game user ids.
    std::string from;
    std::string to;
    /// The troops deployed, and what was damaged or destroyed.
    std::string died;
    std::string destroy;
    /// Milliseconds from the end of the scouting.
    double time = 0;
    /// The loot records; none when nothing of the kind was taken.
    std::optional<std::string> invadeOil;
    std::optional<std::string> invadeCoin;
    std::string diedTiles = "[]";
};

class BattleLogCommand : public AbstractSynchronousAmfCommand {
public:
    explicit BattleLogCommand(const BattleLog& log);
};

/// The end of a campaign battle.
struct PveBattleLog {
    std::string from;
    /// The map's id.
    std::string to;
    std::string died;
    std::string destroy;
    int invadeOil = 0;
    int invadeCoin = 0;
};

/// The reply has the new campaign progress.
class PveBattleLogCommand : public AbstractSynchronousAmfCommand {
public:
    explicit PveBattleLogCommand(const PveBattleLog& log);

private:
    void onSuccess(const Value& data) override;
};

/// Stores the whole layout after the map editor.
class MapEditCommand : public AbstractSynchronousAmfCommand {
public:
    /// A model with the cell on which its view now stands.
    struct Placed {
        Ref<PlayerBuilding> model;
        GridPoint cell;
    };

    MapEditCommand(const std::vector<Placed>& buildings, const std::vector<Placed>& walls);
};

} // namespace tavrenn
