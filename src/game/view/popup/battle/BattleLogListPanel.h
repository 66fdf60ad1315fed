#pragma once

#include "game/control/battle/BattleLogs.h"
#include "game/view/components/list/TouchListPanelItem.h"

namespace tavrenn {

/// A row of the defence log: who attacked, when and with what, what they took and how it ended,
/// with the buttons to watch it again and to strike back.
class BattleLogListPanel : public TouchListCell<StoredBattle> {
public:
    using TouchListCell::TouchListCell;

protected:
    void init() override;
    void layOut() override;

private:
    void addAttacker();
    void addTroops();
    void addLoot();
    void addOutcome();
    void addButtons();

    void replay();
    void revenge();
};

} // namespace tavrenn
