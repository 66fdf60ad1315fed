/*
 * Puts up a confirm popup whose two callbacks both run the same reload: loading screen up, popups
 * closed, tutorial stopped, then home. Nothing is reloaded until one of them fires.
 */
#include "game/errors/AmfErrorManager.h"

#include "game/GameLayers.h"
#include "game/util/GameUtils.h"
#include "game/view/ToolkitLinks.h"
#include "game/view/loaders/AreaLoadingScreen.h"
#include "game/view/popup/ErrorPopups.h"
#include "game/view/popup/PopupManager.h"
#include "services/config/AppConfig.h"

namespace tavrenn {
namespace {

void reload() {
    GameLayers::instance().areaLoadingScreen().show();
    // Each closing shortens the manager's list.
    for (const auto& popup : std::vector(PopupManager::instance().activePopups())) {
        popup->onClickClose();
    }
    // The tutorial and the home flow are reached through ports that may be empty; a missing one
    // just skips its step.
    if (auto* tutorial = Port<ITutorialLink>::get()) {
        tutorial->stop();
    }
    if (auto* flow = Port<IHomeLink>::get()) {
        flow->goHome(false);
    }
}

} // namespace

void AmfErrorManager::showError(std::string_view textKey) const {
    GameUtils::showConfirmPopup(AppConfig::text().getText(textKey), reload, {}, {}, reload)
        ->setName(REFRESH_DIALOG);
}

} // namespace tavrenn
