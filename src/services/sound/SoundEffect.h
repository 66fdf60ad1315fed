#pragma once

#include <string>

namespace tavrenn {

/// One built-in effect: the id by which it is played, and its file in the content folder.
struct SoundEffect {
    std::string id;
    std::string file;
};

} // namespace tavrenn
