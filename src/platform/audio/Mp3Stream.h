#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

struct mpg123_handle_struct;

namespace tavrenn {

/// Decodes an MP3 piece by piece into 16-bit stereo samples, so that a music track costs its
/// compressed size in memory and no time on the loop's thread.
class Mp3Stream {
public:
    static constexpr int SAMPLE_RATE = 44100;

    /// Gives null unless the bytes are an MP3 with some sound in it.
    static std::unique_ptr<Mp3Stream> open(std::shared_ptr<const std::string> bytes);

    Mp3Stream(const Mp3Stream&) = delete;
    Mp3Stream& operator=(const Mp3Stream&) = delete;
    ~Mp3Stream();

    /// Fills as much of the buffer as there is sound left for, and gives that number of bytes.
    std::size_t read(std::span<unsigned char> samples);

    void seek(long frame);

private:
    struct Source;

    explicit Mp3Stream(std::shared_ptr<const std::string> bytes);

    std::unique_ptr<Source> _source;
    mpg123_handle_struct* _decoder;
};

} // namespace tavrenn
