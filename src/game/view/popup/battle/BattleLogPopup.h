#pragma once

#include "game/view/popup/LargePopup.h"
#include "platform/core/Scope.h"
#include "platform/value/Value.h"

namespace tavrenn {

class ScrollTouchList;

/// The attacks that the player's base has suffered, each to be replayed or avenged.
class BattleLogPopup : public LargePopup {
public:
    explicit BattleLogPopup(SingleKey) {}
    static BattleLogPopup& instance() { return single<BattleLogPopup>(); }

    /// One row for each of the server's records, in their order.
    void setLog(const Value::List& records);

protected:
    void init() override;

private:
    Ref<ScrollTouchList> _list;
};

} // namespace tavrenn
