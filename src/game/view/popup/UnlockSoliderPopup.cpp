/*
 * Gives the window one extra button bound to the same handler as closing, which moves a running
 * tutorial on by one step and then leaves the closing itself to the base class.
 */
#include "game/view/popup/UnlockSoliderPopup.h"

#include "game/control/help/UserHelpController.h"
#include "game/view/popup/PopupManager.h"
#include "services/config/AppConfig.h"

namespace tavrenn {

void UnlockSoliderPopup::init() {
    GeneralPopup::init();
    setTitle(AppConfig::text().getValue("tutorial_reward"));
    registerButton("rechargeBtn", weakCall(this, &UnlockSoliderPopup::onClickClose),
                   AppConfig::text().getValue("recharge"));
}

void UnlockSoliderPopup::onClickClose() {
    // Closed again while it slides out, it would skip a step.
    if (PopupManager::instance().isClosing(*this)) {
        return;
    }
    // Outside the tutorial the window simply closes.
    if (auto& tutorial = UserHelpController::instance(); tutorial.inHelpingForNewUser()) {
        tutorial.doNextStep();
    }
    GeneralPopup::onClickClose();
}

} // namespace tavrenn
