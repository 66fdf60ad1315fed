/*
 * Turns finished samples into the bytes of WAV and MP3 files, held in strings. The WAV is
 * assembled by hand from nested chunks, while the MP3 comes from LAME, whose negative result codes
 * become exceptions where they are checked.
 */
#include "sound/Encoding.h"

#include <cmath>
#include <cstdint>
#include <lame/lame.h>
#include <memory>
#include <stdexcept>

namespace tavrenn::content {
namespace {

// Lowest byte first: 0x1234 in 2 bytes becomes 0x34, 0x12.
void appendLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    for (int byte = 0; byte < size; ++byte) {
        bytes += static_cast<char>(value >> 8 * byte & 255);
    }
}

std::string chunk(const std::string& tag, const std::string& body) {
    std::string bytes = tag;
    appendLittleEndian(bytes, static_cast<std::uint32_t>(body.size()), 4);
    return bytes + body;
}

int checked(int result) {
    if (result < 0) {
        throw std::runtime_error("The MP3 encoder failed with code " + std::to_string(result));
    }
    return result;
}

} // namespace

std::string encodeWav(const Sound& sound) {
    constexpr int UNCOMPRESSED = 1;
    constexpr int CHANNELS = 1;
    constexpr int SAMPLE_SIZE = 2;
    std::string format;
    appendLittleEndian(format, UNCOMPRESSED, 2);
    appendLittleEndian(format, CHANNELS, 2);
    appendLittleEndian(format, SAMPLE_RATE, 4);
    // Bytes per second. The channel count is left out here and in the next field because it is 1.
    appendLittleEndian(format, SAMPLE_RATE * SAMPLE_SIZE, 4);
    appendLittleEndian(format, SAMPLE_SIZE, 2);
    appendLittleEndian(format, 8 * SAMPLE_SIZE, 2);

    std::string data;
    for (const float sample : sound.samples) {
        // Samples must lie from -1 to 1, or the 16 bits wrap. Negative values keep their two's
        // complement bits: -1 becomes -32767 and is stored as 0x01, 0x80.
        appendLittleEndian(data, static_cast<std::uint32_t>(std::lround(sample * INT16_MAX)),
                           SAMPLE_SIZE);
    }
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

std::string encodeMp3(const Track& track) {
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(),
                                                                            lame_close);
    lame_set_in_samplerate(encoder.get(), SAMPLE_RATE);
    lame_set_out_samplerate(encoder.get(), SAMPLE_RATE);
    lame_set_num_channels(encoder.get(), 2);
    lame_set_brate(encoder.get(), 160);
    lame_set_quality(encoder.get(), 7);
    checked(lame_init_params(encoder.get()));

    // The encoder's manual gives this as the most that it can write.
    const int count = static_cast<int>(track.left.samples.size());
    const int capacity = count / 4 * 5 + 7200;
    std::string bytes(static_cast<std::size_t>(capacity), '\0');
    auto* out = reinterpret_cast<unsigned char*>(bytes.data());
    // Reads `count` samples from both channels, so the right one must be at least as long as the
    // left.
    int size =
        checked(lame_encode_buffer_ieee_float(encoder.get(), track.left.samples.data(),
                                              track.right.samples.data(), count, out, capacity));
    size += checked(lame_encode_flush(encoder.get(), out + size, capacity - size));
    // Has to follow the flush, when the totals are known. The tag goes over the frame reserved for
    // it at the start of the output, so `size` does not grow.
    lame_get_lametag_frame(encoder.get(), out, bytes.size());
    bytes.resize(static_cast<std::size_t>(size));
    return bytes;
}

} // namespace tavrenn::content
