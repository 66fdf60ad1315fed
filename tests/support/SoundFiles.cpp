/*
 * Makes short test tones in memory, as MP3 through LAME or as a hand-built WAV, and opens the
 * mixer without real sound hardware. Both formats start from the same 16-bit mono samples.
 */
#include "support/SoundFiles.h"

#include "platform/audio/Mixer.h"
#include "platform/display/Geometry.h"
#include "platform/value/Convert.h"

#include <lame/lame.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace tavrenn::test {
namespace {

constexpr int RATE = 44100;

std::vector<short> tone(double hertz, double seconds) {
    std::vector<short> samples;
    for (int index = 0; index < seconds * RATE; ++index) {
        samples.push_back(
            static_cast<short>(toInt(8192 * std::sin(2 * PI * hertz * index / RATE))));
    }
    return samples;
}

Bytes littleEndian(std::size_t number, int size) {
    Bytes bytes;
    for (int place = 0; place < size; ++place) {
        // The lowest byte comes first: 44100, or 0xAC44, becomes 44 AC 00 00 in four bytes.
        // Negative samples work too, since their low two bytes are kept as they are.
        bytes += static_cast<char>(number >> 8 * place);
    }
    return bytes;
}

} // namespace

Bytes mp3Tone(double hertz, double seconds) {
    const std::vector<short> samples = tone(hertz, seconds);
    std::vector<unsigned char> file(samples.size() * 2 + 16384);
    const int room = static_cast<int>(file.size());
    lame_t encoder = lame_init();
    lame_set_num_channels(encoder, 1);
    // With the tag on, LAME would begin with a placeholder frame that has to be filled in
    // afterwards.
    lame_set_bWriteVbrTag(encoder, 0);
    lame_init_params(encoder);
    int size = lame_encode_buffer(encoder, samples.data(), nullptr,
                                  static_cast<int>(samples.size()), file.data(), room);
    // The encoder holds back its last samples until it is flushed, so these bytes follow the ones
    // already written.
    size += lame_encode_flush(encoder, file.data() + size, room - size);
    lame_close(encoder);
    return {file.begin(), file.begin() + size};
}

Bytes wavTone(double hertz, double seconds) {
    Bytes data;
    for (const short sample : tone(hertz, seconds)) {
        data += littleEndian(sample, 2);
    }
    const Bytes pcmMono = littleEndian(1, 2) + littleEndian(1, 2);
    const Bytes format = pcmMono + littleEndian(RATE, 4) + littleEndian(RATE * 2, 4) +
                         littleEndian(2, 2) + littleEndian(16, 2);
    const auto chunk = [](const char* name, const Bytes& body) {
        // The length leaves out the eight bytes of name and length. RIFF encloses the other
        // chunks, so they must be complete before it is built.
        return name + littleEndian(body.size(), 4) + body;
    };
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

bool openSilentDevice() {
    // Has to come before open(), because SDL looks at this variable when it starts audio.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return Mixer::instance().open();
}

} // namespace tavrenn::test
