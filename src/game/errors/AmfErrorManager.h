#pragma once

#include "platform/core/Scope.h"

#include <string_view>

namespace tavrenn {

/// Answers a request that the server has refused: the client's picture of the player is then wrong,
/// whatever the error code.
class AmfErrorManager {
public:
    static AmfErrorManager& instance() { return single<AmfErrorManager>(); }

    /// Shows the refresh dialog. Both its button and its cross close every window and reload the
    /// home.
    void showError(std::string_view textKey = "err_and_refresh_tip") const;
};

} // namespace tavrenn
