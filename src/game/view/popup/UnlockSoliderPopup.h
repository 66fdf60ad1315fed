#pragma once

#include "game/view/popup/GeneralPopup.h"

namespace tavrenn {

/// The tutorial's reward window. However it is closed, a new player's tutorial then goes on.
class UnlockSoliderPopup : public GeneralPopup {
public:
    UnlockSoliderPopup() : GeneralPopup("UnlockSoliderPopup") {}

    void onClickClose() override;

private:
    void init() override;
};

} // namespace tavrenn
