/*
 * Hides the building action bar, then cancels the shop's confirm tip, but only while a purchase is
 * still being placed.
 */
#include "game/view/popup/battle/Departure.h"

#include "game/control/PlacingBuildingController.h"
#include "game/view/tooltip/BuildingClickTips.h"
#include "game/view/tooltip/ShopBuildingConfirmTip.h"

namespace tavrenn {

void putAwayHomeTools() {
    BuildingClickTips::instance().hide();
    if (PlacingBuildingController::instance().isTryingPurchasePlacing()) {
        ShopBuildingConfirmTip::instance().cancel();
    }
}

} // namespace tavrenn
