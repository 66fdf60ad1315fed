#pragma once

#include "platform/core/Scope.h"
#include "platform/display/Geometry.h"

#include <string>

/// What controls and dialogs ask of the game around them, each through its `Port`.
namespace tavrenn {

class IsoDisplayObject;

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

class ITutorialLink {
public:
    virtual ~ITutorialLink() = default;

    virtual void stop() = 0;
};

/// Lets a label that floats over the map hand a press on to the camera.
class ICameraLink {
public:
    virtual ~ICameraLink() = default;

    virtual void startDragAt(Point stagePoint) = 0;
};

class ILootLink {
public:
    virtual ~ILootLink() = default;

    virtual Ref<IsoDisplayObject> makeLootIcon(int quantity, const std::string& itemId,
                                               const std::string& collectionItemId) = 0;
    /// Advances the quest tasks of that action, and tells the server at once.
    virtual void advanceQuests(const std::string& action, const std::string& itemId,
                               int quantity) = 0;
};

} // namespace tavrenn
