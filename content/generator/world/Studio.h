#pragma once

#include "common/Image.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tavrenn::content {

/// Takes orders for pictures, then paints them all at once on every core. The files come out the
/// same however the work was shared out.
class Studio {
public:
    using Painter = std::function<Image()>;
    using FramePainter = std::function<Image(int frame)>;

    /// Paths are relative to `folder`; an atlas is named by its path without an extension.
    explicit Studio(std::string folder) : _folder(std::move(folder)) {}

    void orderFile(const std::string& path, Painter painter);
    /// Orders `path.png` and its greyed-out twin `path_dark.png`.
    void orderLockable(const std::string& path, Painter painter);
    void orderFrame(const std::string& atlas, const std::string& name, Painter painter);

    struct Playback {
        /// How many times in a row each frame is listed.
        int hold = 1;
        /// How many times the whole run is listed.
        int loops = 1;
    };

    void orderAnimation(const std::string& atlas, const std::string& name, int frames,
                        const FramePainter& painter, Playback playback);

    /// Paints and writes everything ordered.
    void deliver();

private:
    struct Entry {
        std::string name;
        std::size_t painter;
    };

    struct Sheet {
        std::vector<Painter> painters;
        std::vector<Entry> entries;
    };

    std::string _folder;
    std::vector<std::function<void()>> _files;
    std::map<std::string, Sheet> _sheets;
};

} // namespace tavrenn::content
