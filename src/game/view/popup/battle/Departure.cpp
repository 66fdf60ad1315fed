#include "game/view/popup/battle/Departure.h"

#include "game/control/PlacingBuildingController.h"
#include "game/util/sound/StartGameBackgroundMusicCommand.h"
#include "game/view/popup/SettingPopup.h"
#include "game/view/tooltip/BuildingClickTips.h"
#include "game/view/tooltip/ShopBuildingConfirmTip.h"
#include "services/sound/NorvSoundManager.h"

namespace tavrenn {

void putAwayHomeTools() {
    BuildingClickTips::instance().hide();
    if (PlacingBuildingController::instance().isTryingPurchasePlacing()) {
        ShopBuildingConfirmTip::instance().cancel();
    }
}

void switchMusic(Music track) {
    const double volume =
        SettingPopup::musicOn() ? StartGameBackgroundMusicCommand::HOME_VOLUME : 0;
    NorvSoundManager& sounds = NorvSoundManager::getInstance();
    sounds.setGroupVolume(NorvSoundManager::MUSIC_GROUP, track == Music::Home ? volume : 0);
    sounds.setGroupVolume(NorvSoundManager::BATTLE_MUSIC_GROUP,
                          track == Music::Battle ? volume : 0);
}

} // namespace tavrenn
