#pragma once

#include "platform/core/Scope.h"

/// What the dialogs that any layer can raise ask of the game, each through its `Port`.
namespace tavrenn {

/// The way out of the error dialogs.
class IHomeLink {
public:
    virtual ~IHomeLink() = default;

    /// Loads the player again and shows the home map.
    virtual void goHome(bool showLoadingText) = 0;
};

/// The way out of the dialog that says what the player is short of.
class IShopLink {
public:
    virtual ~IShopLink() = default;

    /// Opens the shop on its "Treasure" list.
    virtual void openTreasure() = 0;
};

/// Lets a reload end the tutorial, whose step would point at a map that is gone.
class ITutorialLink {
public:
    virtual ~ITutorialLink() = default;

    virtual void stop() = 0;
};

} // namespace tavrenn
