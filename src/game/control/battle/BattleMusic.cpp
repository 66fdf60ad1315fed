#include "game/control/battle/BattleMusic.h"

#include "game/util/sound/StartGameBackgroundMusicCommand.h"
#include "game/view/popup/SettingPopup.h"
#include "services/sound/NorvSoundManager.h"

namespace tavrenn {
namespace {

void changeTrack(const char* fromGroup, const char* toGroup) {
    NorvSoundManager& sounds = NorvSoundManager::getInstance();
    sounds.setGroupVolume(fromGroup, 0);
    if (SettingPopup::musicOn()) {
        sounds.setGroupVolume(toGroup, StartGameBackgroundMusicCommand::HOME_VOLUME);
    }
}

} // namespace

void startBattleMusic() {
    changeTrack(NorvSoundManager::MUSIC_GROUP, NorvSoundManager::BATTLE_MUSIC_GROUP);
}

void endBattleMusic() {
    if (NorvSoundManager::getInstance().getGroupVolume(NorvSoundManager::BATTLE_MUSIC_GROUP) > 0) {
        changeTrack(NorvSoundManager::BATTLE_MUSIC_GROUP, NorvSoundManager::MUSIC_GROUP);
    }
}

} // namespace tavrenn
