#pragma once

#include "platform/core/Files.h"

namespace tavrenn::test {

/// An MP3 file of a sine tone at a quarter of full scale.
Bytes mp3Tone(double hertz, double seconds);

/// The same as a WAV file.
Bytes wavTone(double hertz, double seconds);

/// Opens the mixer on a device that plays to nobody, in real time.
[[nodiscard]] bool openSilentDevice();

} // namespace tavrenn::test
