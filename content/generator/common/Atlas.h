#pragma once

#include "common/Image.h"

#include <string>
#include <vector>

namespace tavrenn::content {

/// Collects named frames and writes them as one sheet with its atlas XML. Frames are trimmed of
/// their transparent margins, equal pictures share one rectangle, and the XML keeps the order in
/// which the frames were added, which is their playing order.
class Atlas {
public:
    enum class Trim { Yes, No };

    void add(const std::string& name, const Image& image, Trim trim = Trim::Yes);
    /// Adds the frames as `name_0000`, `name_0001` and so on.
    void addAnimation(const std::string& name, const std::vector<Image>& frames);

    /// Writes `basePath.png` and `basePath.xml`. Throws when the frames do not fit on a sheet.
    void save(const std::string& basePath) const;

private:
    struct Frame {
        std::string name;
        std::size_t picture;
        /// Where the trimmed picture lies in the frame, and the size of the whole frame.
        PixelRect frame;
    };

    std::vector<Frame> _frames;
    std::vector<Image> _pictures;
};

} // namespace tavrenn::content
