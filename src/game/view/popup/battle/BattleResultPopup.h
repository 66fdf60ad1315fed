#pragma once

#include "game/control/battle/BattleLogs.h"
#include "game/view/popup/GenericPopup.h"

namespace tavrenn {

/// How a battle came out for the attacker.
struct BattleResult {
    int stars = 0;
    int oil = 0;
    int coin = 0;
    /// Won or, when negative, lost; nothing in the campaign.
    std::optional<int> cups;
    std::vector<TroopCount> troops;
};

/// Closes a battle with its stars, loot and expended troops. The only way on is home.
class BattleResultPopup : public GenericPopup {
public:
    explicit BattleResultPopup(BattleResult result);

    const BattleResult& result() const { return _result; }

protected:
    void init() override;

private:
    void addBanner();
    Ref<DisplayObject> addRule(double aboveBottom);
    void addSection(double aboveBottom, std::string_view caption,
                    const Ref<DisplayObject>& content);
    Ref<DisplayObject> makeLootLine() const;
    Ref<DisplayObject> makeTroopList() const;
    void goHome();

    BattleResult _result;
};

} // namespace tavrenn
