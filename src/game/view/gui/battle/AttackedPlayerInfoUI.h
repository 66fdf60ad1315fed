#pragma once

#include "game/model/ResourceChange.h"
#include "platform/display/Sprite.h"
#include "rules/Battle.h"

namespace tavrenn {

class AbstractCostLabel;
class Player;
class TextField;

/// Who is being attacked, the loot that is still to be had and, against a player, the cups at
/// stake.
class AttackedPlayerInfoUI : public Sprite {
public:
    void update(const Player& defender);
    /// That much of the loot has been taken.
    void updatecoin(int taken) { _coin.show(_coin.available - taken); }
    void updateoil(int taken) { _oil.show(_oil.available - taken); }
    int available(Resource resource) const;

    /// Those of the last player battle; both are positive.
    int wincup() const { return _stakes.win; }
    int losecup() const { return _stakes.lose; }

protected:
    void init() override;

private:
    struct LootRow {
        /// Counts to the amount, but not below 0.
        void show(int amount);

        Ref<AbstractCostLabel> label;
        int available = 0;
    };

    void buildCupRows();
    void drawBackdrop(double bottom);

    Ref<DisplayObject> _backdrop;
    Ref<TextField> _level;
    Ref<TextField> _name;
    LootRow _coin;
    LootRow _oil;
    Ref<Sprite> _cupRows;
    Ref<AbstractCostLabel> _cupsToWin;
    Ref<AbstractCostLabel> _cupsToLose;
    rules::CupStakes _stakes;
};

} // namespace tavrenn
