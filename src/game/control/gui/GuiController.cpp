/*
 * Opens the game's main windows on behalf of the interface and passes payments and the way home to
 * their own managers. The windows are shared instances that keep their state between openings, so
 * those that need it are brought up to date before `PopupManager` shows them.
 */
#include "game/control/gui/GuiController.h"

#include "game/control/GameController.h"
#include "game/model/GameObjectManager.h"
#include "game/view/popup/AchievementPopup.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/SettingPopup.h"
#include "game/view/popup/ShopPopup.h"
#include "game/view/popup/battle/AttackPopup.h"
#include "services/proxy/WobProxyManager.h"

namespace tavrenn {
namespace {

/// For the windows that fill the screen.
constexpr PopupOptions AT_ONCE{.transition = PopupTransitionType::None};

} // namespace

void GuiController::openSettingPopup() const {
    PopupManager::instance().addPopup(SettingPopup::instance());
}

void GuiController::openAchievePopup() const {
    AchievementPopup::instance().update();
    PopupManager::instance().addPopup(AchievementPopup::instance());
}

void GuiController::openBattlePopup() const {
    AttackPopup::instance().showMbutton();
    PopupManager::instance().addPopup(AttackPopup::instance(), AT_ONCE);
}

void GuiController::openShopPopup() const {
    // `openShopCategory` picks a list in this same window, so `back` runs before it is shown from
    // here.
    ShopPopup::instance().back();
    PopupManager::instance().addPopup(ShopPopup::instance(), AT_ONCE);
}

void GuiController::openShopCategory(std::string_view type) const {
    // The list is chosen first, so the window appears with that category already in place.
    ShopPopup::instance().showListByType(type);
    PopupManager::instance().addPopup(ShopPopup::instance(), AT_ONCE);
}

void GuiController::showAddGoldTab() const {
    WobProxyManager::instance().showPayments();
}

void GuiController::loadHome() const {
    // Home is loaded like any player's map, with the active player as its owner.
    GameController::getInstance().loadPlayerMap(GameObjectManager::getInstance().activePlayer());
}

} // namespace tavrenn
