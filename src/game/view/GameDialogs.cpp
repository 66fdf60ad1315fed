/*
 * Answers requests for dialogs from the lower layers, which know only interfaces and reach them
 * through ports. connectGameDialogs() puts a single object behind three of these ports, and its
 * methods look up the wording in the text configuration and pass it to a popup, the error manager
 * or a layer on the stage. checkHarvestsAnswered() stands apart as a check that callers make
 * themselves.
 */
#include "game/view/GameDialogs.h"

#include "game/GameLayers.h"
#include "game/business/CommandLinks.h"
#include "game/business/building/BuildingCommands.h"
#include "game/errors/AmfErrorManager.h"
#include "game/util/GameUtils.h"
#include "game/util/icons/IconFactory.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/ToolkitLinks.h"
#include "game/view/components/Layout.h"
#include "game/view/loaders/AreaLoadingScreen.h"
#include "game/view/popup/ConfirmPopup.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/tooltip/BaseScrollingTextSprite.h"
#include "services/config/AppConfig.h"
#include "services/proxy/ServerErrorDialog.h"

namespace tavrenn {
namespace {

// Does nothing when no shop is connected to the port.
void openTreasure() {
    if (auto* shop = Port<IShopLink>::get()) {
        shop->openTreasure();
    }
}

// Holds no state of its own, which is why one instance can serve all three interfaces.
class GameDialogs : public IModelDialogs, public ICommandNotices, public ServerErrorDialog {
public:
    void showShortfall(Resource resource) override {
        // The popup on show is taken down first, so that the shortfall does not have to share the
        // screen with it.
        PopupManager::instance().removeCurrentPopup();
        const Config& texts = AppConfig::text();
        // The resource's name serves twice, as the end of the title's text key and as the key of
        // the icon, so a new resource needs both a "not_enough_" text and an icon under that name.
        const std::string name(rules::resourceName(resource));
        ConfirmPopup::showImmediately({
            .title = texts.getText("not_enough_" + name),
            .message = texts.getText("not_enough_tip"),
            .icon = IconFactory::instance().getResourceIconByType(name),
            .width = 500,
            .height = 250,
            .onOk = openTreasure,
            .okText = texts.getText("goto_shop"),
        });
    }

    // Takes the key of a text, not the message itself.
    void showServerError(std::string_view textKey) override {
        GameUtils::showServerErrorPopup(AppConfig::text().getText(textKey));
    }

    void showRefreshDialog() override { AmfErrorManager::instance().showError(); }

    void showSaveFailure() override { AmfErrorManager::instance().showError("save_failed_tip"); }

    void hideAreaLoadingScreen() override { GameLayers::instance().areaLoadingScreen().hide(); }

    // A plain label on the cursor container instead of a popup: it has no button and does not go
    // through PopupManager.
    void showLoginRefused() override {
        const auto warning =
            titleText(AppConfig::text().getText("access_waring"), 30, CCColors::RED);
        warning->setBackground(CCColors::WHITE);
        warning->setBorder(CCColors::BLACK);
        // Centred only after it has its text, since its size depends on that.
        centreIn(*GameLayers::instance().cursorContainer().add(warning), GameLayers::stageArea());
    }

    void showUnderProtection() override {
        showRisingMessage(GameLayers::instance().cursorContainer(),
                          GameLayers::stageArea().centre(),
                          AppConfig::text().getText("underprotected"), CCColors::WHITE);
    }
};

} // namespace

// The three ports share the same object, so a method reached through one interface acts on the
// same instance as the others.
void connectGameDialogs() {
    const auto dialogs = std::make_shared<GameDialogs>();
    Port<IModelDialogs>::connect(dialogs);
    Port<ICommandNotices>::connect(dialogs);
    Port<ServerErrorDialog>::connect(dialogs);
}

// Does not wait for replies or for the player: with harvests outstanding it raises the dialog and
// returns false at once. The OK button runs an empty callback, so the caller has to check again
// later.
bool checkHarvestsAnswered() {
    if (HarvestBuildingCommand::waitingCount() == 0) {
        return true;
    }
    const Config& texts = AppConfig::text();
    ConfirmPopup::showImmediately({
        .title = texts.getText("tip"),
        .message = texts.getText("not_enough_tip"),
        .width = 500,
        .height = 250,
        .onOk = [] {},
        .okText = texts.getText("ok"),
    });
    return false;
}

} // namespace tavrenn
