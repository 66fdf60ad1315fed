/*
 * Sets one of two sound groups to the player's music volume and the other to 0, and shares a note
 * of which one is heard.
 */
#include "game/control/battle/BattleMusic.h"

#include "game/util/sound/MusicSwitch.h"
#include "platform/core/Scope.h"
#include "services/sound/NorvSoundManager.h"

namespace tavrenn {
namespace {

struct CurrentTrack {
    bool isBattle = false;
};

void changeTrack(bool toBattle) {
    // Noted even if the heard volume is 0, so that `resumeCurrentMusic` later picks the right
    // track.
    single<CurrentTrack>().isBattle = toBattle;
    const double heard = MusicSwitch::heardVolume();
    NorvSoundManager& sounds = NorvSoundManager::getInstance();
    sounds.setGroupVolume(NorvSoundManager::MUSIC_GROUP, toBattle ? 0 : heard);
    sounds.setGroupVolume(NorvSoundManager::BATTLE_MUSIC_GROUP, toBattle ? heard : 0);
}

} // namespace

void startBattleMusic() {
    changeTrack(true);
}

void endBattleMusic() {
    if (single<CurrentTrack>().isBattle) {
        changeTrack(false);
    }
}

void resumeCurrentMusic() {
    changeTrack(single<CurrentTrack>().isBattle);
}

} // namespace tavrenn
