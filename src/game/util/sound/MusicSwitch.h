#pragma once

namespace tavrenn {

/// Whether the player wants music. The choice is kept in the music tracks' saved volumes, so that
/// a launch takes it from where the last run left them: off only when both tracks were silent, as
/// one of them is during a battle.
namespace MusicSwitch {

bool isOn();
void set(bool on);
/// The volume of whichever track is to be heard: the home volume, or 0 with the music off.
double heardVolume();
/// Takes the choice from the saved volumes, before the music starts and sets them again.
void restore();

} // namespace MusicSwitch
} // namespace tavrenn
