/*
 * Starts the home and battle tracks as streams, each in a sound group of its own, with addresses
 * filled in from one configured pattern, and then sets both groups' volumes.
 */
#include "game/util/sound/StartGameBackgroundMusicCommand.h"

#include "game/util/sound/MusicSwitch.h"

#include "services/config/AppConfig.h"
#include "services/config/ContentUrl.h"
#include "services/sound/NorvSoundManager.h"

namespace tavrenn {

void StartGameBackgroundMusicCommand::execute() const {
    const std::string urls = AppConfig::env().getValue("sound_assets_url");
    NorvSoundManager& sounds = NorvSoundManager::getInstance();
    sounds.playStreamingSound("background_music", fillUrl(urls, "game_loop"),
                              NorvSoundManager::MUSIC_GROUP);
    sounds.playStreamingSound("battle_background_music", fillUrl(urls, "battle_bm"),
                              NorvSoundManager::BATTLE_MUSIC_GROUP);
    // This overwrites the saved volumes that MusicSwitch::restore() reads, so restore() has to run
    // first. With the music on, heardVolume() gives 0.5.
    sounds.setGroupVolume(NorvSoundManager::MUSIC_GROUP, MusicSwitch::heardVolume());
    sounds.setGroupVolume(NorvSoundManager::BATTLE_MUSIC_GROUP, 0);
}

} // namespace tavrenn
