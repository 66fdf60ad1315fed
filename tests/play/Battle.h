#pragma once

#include "game/control/battle/BattleLogs.h"
#include "game/view/popup/battle/BattleResultPopup.h"
#include "play/Play.h"

namespace tavrenn::test {

inline constexpr char WORKMAN[] = "910101";
inline constexpr char MARKSMAN[] = "910102";
inline constexpr char CYCLOPS[] = "910104";

/// The steps of an attack and of a replay, by real input. The test launches the client.
class Battle : public Launch {
public:
    using Army = std::map<std::string, int>;

    /// Gives the user these troops.
    void giveArmy(const Army& army);

    /// Each goes from the home base to the scouting of the opponent's.
    void attackNewestIsland();
    void findMatch();

    /// The cell nearest to the town hall on which troops may land.
    static GridPoint landingCell();
    /// Selects a kind and holds a finger on the cell until none of that kind is left.
    void deployAll(const std::string& itemid, GridPoint cell);
    /// Runs until the result is on screen.
    BattleResult fightToTheEnd();
    void returnHome(std::string_view button = "resultHome");

    /// Opens the defence log and taps a button of its first row.
    void answerNewestAttack(std::string_view button);
    /// Goes from the home base to the start of the newest attack's replay.
    void watchReplay() { answerNewestAttack("replay"); }
};

} // namespace tavrenn::test
