/*
 * Shows the dialogs for a failed server call and for a map that did not load. A server error is
 * logged and then put over the other windows, with the loading screen hidden so that it does not
 * stay in front. If the same dialog is still closing when a new error arrives, it is opened again
 * once it has been disposed of.
 */
#include "game/view/popup/ErrorPopups.h"

#include "game/GameLayers.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/ToolkitLinks.h"
#include "game/view/components/Layout.h"
#include "game/view/components/PanelBackground.h"
#include "game/view/loaders/AreaLoadingScreen.h"
#include "game/view/popup/PopupManager.h"
#include "services/config/AppConfig.h"
#include "services/utils/GameLog.h"

namespace tavrenn {
namespace {

void goHome(bool showLoadingText) {
    // Without a registered link nothing happens.
    if (auto* flow = Port<IHomeLink>::get()) {
        flow->goHome(showLoadingText);
    }
}

} // namespace

// No onCancel is given, so the default Cancel caption yields no button. OK goes home without the
// loading text, while the close button goes home with it.
ServerErrorPopup::ServerErrorPopup(SingleKey)
    : ConfirmPopup({.title = AppConfig::text().getText("tip"),
                    .message = AppConfig::text().getText("err_and_refresh_tip"),
                    .onOk = [] { goHome(false); },
                    .okText = AppConfig::text().getText("refresh")}) {
    setName(REFRESH_DIALOG);
}

void ServerErrorPopup::report(std::string_view reason) {
    GameLog::printError(reason);
    // A reload can fail before the dialog that asked for it has slid out. The player would be left
    // with a stale base and nothing to press.
    _reopens = PopupManager::instance().isClosing(*this);
    open();
}

void ServerErrorPopup::open() {
    GameLayers::instance().areaLoadingScreen().hide();
    PopupManager::instance().addPopup(*this, {.priority = PopupPriority::Immediate});
}

void ServerErrorPopup::dispose() {
    ConfirmPopup::dispose();
    // The flag is cleared as it is read, so one report reopens the dialog once. The timeout lets
    // this disposal finish before the same object is shown again.
    if (std::exchange(_reopens, false)) {
        setTimeout(0, this, &ServerErrorPopup::open);
    }
}

void ServerErrorPopup::clickToClose() {
    ConfirmPopup::clickToClose();
    goHome(true);
}

MapLoadErrorPopup::MapLoadErrorPopup() : GenericPopup(400, 180) {}

void MapLoadErrorPopup::init() {
    GenericPopup::init();
    _defaultBackground->setConfirmPopupBitmap();
    setTitle("ERROR LOADING ");
    const auto message =
        add(bodyText("Please try loading a different area.", 18, CCColors::DARK_BLUE));
    // The title must be set by now, because the room for the message starts at its lower edge.
    centreIn(*message, Rect::fromEdges(0, frameOf(*_titleField).bottom(), width(), height()));
}

} // namespace tavrenn
