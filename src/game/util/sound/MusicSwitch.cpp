/*
 * Keeps one music choice for the whole program, on until something changes it, and converts
 * between that choice and the volumes of the sound groups.
 */
#include "game/util/sound/MusicSwitch.h"

#include "game/util/sound/StartGameBackgroundMusicCommand.h"
#include "platform/core/Scope.h"
#include "services/sound/NorvSoundManager.h"

#include <algorithm>

namespace tavrenn {
namespace {

/// Below this a track counts as silent.
constexpr double AUDIBLE = 0.01;

struct Choice {
    bool isOn = true;
};

} // namespace

bool MusicSwitch::isOn() {
    return single<Choice>().isOn;
}

// Only records the choice. A track that is playing keeps its volume until the caller sets it, for
// instance from heardVolume().
void MusicSwitch::set(bool on) {
    single<Choice>().isOn = on;
}

double MusicSwitch::heardVolume() {
    return isOn() ? StartGameBackgroundMusicCommand::HOME_VOLUME : 0;
}

void MusicSwitch::restore() {
    const NorvSoundManager& sounds = NorvSoundManager::getInstance();
    // The louder group decides: home at 0 and battle at 0.5 still means on.
    const double loudest = std::max(sounds.getGroupVolume(NorvSoundManager::MUSIC_GROUP),
                                    sounds.getGroupVolume(NorvSoundManager::BATTLE_MUSIC_GROUP));
    set(loudest > AUDIBLE);
}

} // namespace tavrenn
