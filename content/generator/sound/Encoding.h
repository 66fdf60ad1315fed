#pragma once

#include "sound/Music.h"

#include <string>

namespace tavrenn::content {

/// The bytes of a 16-bit mono WAV file.
std::string encodeWav(const Sound& sound);

/// The bytes of an MP3 file. Its first frame tells the decoder how much silence the encoder added
/// at either end, so that the track loops without a gap.
std::string encodeMp3(const Track& track);

} // namespace tavrenn::content
