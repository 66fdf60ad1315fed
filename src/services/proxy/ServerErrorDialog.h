#pragma once

#include "platform/core/Scope.h"

#include <string_view>

namespace tavrenn {

/// How trouble with the server reaches the player; found through `Port<ServerErrorDialog>`.
/// Nothing is shown while it is not connected.
class ServerErrorDialog {
public:
    virtual ~ServerErrorDialog() = default;

    /// Offers to reload the home map. The text key says where the trouble arose.
    virtual void showServerError(std::string_view textKey) = 0;
};

inline void showServerError(std::string_view textKey) {
    if (ServerErrorDialog* dialog = Port<ServerErrorDialog>::get()) {
        dialog->showServerError(textKey);
    }
}

} // namespace tavrenn
