#pragma once

#include "services/sound/NorvEmbeddedSound.h"

namespace tavrenn {

/// A music track that is downloaded first. It passes on its download's `LOAD_COMPLETE` and
/// `LOAD_ERROR`, and fades to its group's volume where an effect would jump.
class NorvStreamingSound : public NorvEmbeddedSound {
public:
    static constexpr int ENDLESS = 2147483647;

    NorvStreamingSound(std::string id, std::string url, bool autoPlay = true, int loops = ENDLESS)
        : NorvEmbeddedSound(std::move(id), autoPlay, loops), _url(std::move(url)) {}

    const std::string& url() const { return _url; }
    void load();

    void followGroupVolume(double volume) override { fadeTo(volume); }

private:
    std::string _url;
};

} // namespace tavrenn
