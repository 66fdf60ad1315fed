#pragma once

#include "services/utils/GameLog.h"

namespace tavrenn {

/// Logs that a key or a frame which the game asked for is not in the content. The player sees a
/// bare key or a gap and plays on; a whole-game test fails.
inline void reportMissing(std::string_view kind, std::string_view name) {
    GameLog::printError("Missing ", kind, ": ", name);
}

} // namespace tavrenn
