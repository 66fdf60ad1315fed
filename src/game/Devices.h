#pragma once

#include "platform/display/Geometry.h"

#include <string_view>

/// The size that the game takes on each kind of device.
namespace tavrenn::Devices {

struct DeviceDetails {
    /// In landscape.
    int width;
    int height;
    Point centre;
    std::string_view device;
    double scale;

    Rect landscape() const { return {centre.x, centre.y, 1.0 * width, 1.0 * height}; }
    Rect portrait() const { return {centre.y, centre.x, 1.0 * height, 1.0 * width}; }
};

/// The name of the operating system that the game runs on.
inline constexpr char OPERATING_SYSTEM[] = "Linux";

/// A device is known by the last word of its system's name. Any other takes its screen's size.
DeviceDetails detailsOf(std::string_view systemName, int screenWidth, int screenHeight);
/// The details of this device, whose screen is the stage.
DeviceDetails getDeviceDetails();

} // namespace tavrenn::Devices
