/*
 * Wraps an mpg123 decoder around MP3 bytes held in memory. The decoder pulls its input through the
 * callbacks of Source, and open() sets the output format and the callbacks before it opens the
 * handle, then decodes a first sample as proof that there is sound.
 */
#include "platform/audio/Mp3Stream.h"

#include <mpg123.h>

#include <array>
#include <cstdio>

namespace tavrenn {

/// The compressed bytes, presented to the decoder as a file.
struct Mp3Stream::Source {
    std::shared_ptr<const std::string> bytes;
    std::size_t position = 0;

    static ssize_t read(void* self, void* buffer, std::size_t size) {
        auto& source = *static_cast<Source*>(self);
        // At the end this copies nothing, which the decoder takes as the end of the file. A
        // position beyond the size would make copy() throw; seek() keeps it within bounds.
        const auto count = source.bytes->copy(static_cast<char*>(buffer), size, source.position);
        source.position += count;
        return static_cast<ssize_t>(count);
    }

    static off_t seek(void* self, off_t offset, int whence) {
        auto& source = *static_cast<Source*>(self);
        const auto size = static_cast<off_t>(source.bytes->size());
        if (whence != SEEK_SET) {
            offset += whence == SEEK_END ? size : static_cast<off_t>(source.position);
        }
        if (offset < 0 || offset > size) {
            return -1;
        }
        source.position = static_cast<std::size_t>(offset);
        return offset;
    }
};

Mp3Stream::Mp3Stream(std::shared_ptr<const std::string> bytes)
    : _source(std::make_unique<Source>(Source{std::move(bytes)})),
      _decoder(mpg123_new(nullptr, nullptr)) {}

Mp3Stream::~Mp3Stream() {
    mpg123_delete(_decoder);
}

std::unique_ptr<Mp3Stream> Mp3Stream::open(std::shared_ptr<const std::string> bytes) {
    std::unique_ptr<Mp3Stream> stream(new Mp3Stream(std::move(bytes)));
    mpg123_handle* decoder = stream->_decoder;
    if (!decoder) {
        return nullptr;
    }
    // With one format on offer the decoder resamples whatever else it finds.
    mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    mpg123_format_none(decoder);
    mpg123_format(decoder, SAMPLE_RATE, MPG123_STEREO, MPG123_ENC_SIGNED_16);
    mpg123_replace_reader_handle(decoder, &Source::read, &Source::seek, nullptr);

    // Four bytes are one frame: two channels of 16 bits. The seek below rewinds past it.
    std::array<unsigned char, 4> firstSample{};
    if (mpg123_open_handle(decoder, stream->_source.get()) != MPG123_OK ||
        stream->read(firstSample) == 0) {
        return nullptr;
    }
    stream->seek(0);
    return stream;
}

std::size_t Mp3Stream::read(std::span<unsigned char> samples) {
    std::size_t filled = 0;
    // The decoder stops to announce a new format, perhaps before giving any samples, so that
    // status means read on. Any other ends the loop, and a decoding error therefore looks like the
    // end of the sound.
    int status = MPG123_NEW_FORMAT;
    while (filled < samples.size() && status == MPG123_NEW_FORMAT) {
        std::size_t count = 0;
        status = mpg123_read(_decoder, samples.data() + filled, samples.size() - filled, &count);
        filled += count;
    }
    return filled;
}

// Counts sample pairs, not bytes or MPEG frames: 44100 is one second in.
void Mp3Stream::seek(long frame) {
    mpg123_seek(_decoder, frame, SEEK_SET);
}

} // namespace tavrenn
