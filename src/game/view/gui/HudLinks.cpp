/*
 * Joins three interfaces, through which models and dialogs reach the view, to one object that
 * forwards their calls. It keeps no state and looks its targets up at each call. `connectHudLinks`
 * has to run before the ports can lead here.
 */
#include "game/control/gui/GuiController.h"
#include "game/model/ModelLinks.h"
#include "game/model/catalogue/ShopItem.h"
#include "game/view/ToolkitLinks.h"
#include "game/view/gui/GUI.h"
#include "game/view/popup/AchievementPopup.h"
#include "game/view/popup/PopupManager.h"

namespace tavrenn {
namespace {

struct HudLinks : IModelHud, IAchievementWindow, IShopLink {
    void updateCapLabels() override { GUI::instance().updateCapLabels(); }
    void updateWorkerInfo() override { GUI::instance().updateWorkerInfo(); }
    void showBattleLogTipIcon() override { GUI::instance().showBattleLogTipIcon(); }

    /// A closed window is brought up to date when it is opened.
    void update() override {
        // Searches only the open popups, so nothing happens when no achievement window is among
        // them.
        for (const auto& popup : PopupManager::instance().activePopups()) {
            if (const auto window = as<AchievementPopup>(popup)) {
                window->update();
            }
        }
    }

    void openTreasure() override {
        GuiController::getInstance().openShopCategory(ShopItem::TREASURE);
    }
};

} // namespace

void connectHudLinks() {
    // The three ports share this one object, each through its own interface.
    const auto links = std::make_shared<HudLinks>();
    Port<IModelHud>::connect(links);
    Port<IAchievementWindow>::connect(links);
    Port<IShopLink>::connect(links);
}

} // namespace tavrenn
