/*
 * Picks a fixed size for a known device model and otherwise derives one from the screen.
 */
#include "game/Devices.h"

#include "platform/display/Stage.h"
#include "platform/value/Strings.h"

#include <algorithm>

namespace tavrenn::Devices {
namespace {

// In these four the centre is half the size times the scale: 1024 × 768 at scale 2 gives (1024,
// 768).
constexpr DeviceDetails PHONE{480, 320, {240, 160}, "iphone", 1};
constexpr DeviceDetails SHARP_PHONE{960, 640, {480, 320}, "iphone4", 1};
constexpr DeviceDetails TABLET{1024, 768, {512, 384}, "ipad", 1};
constexpr DeviceDetails SHARP_TABLET{1024, 768, {1024, 768}, "ipad", 2};

constexpr std::pair<std::string_view, DeviceDetails> MODELS[] = {
    {"iPhone1", PHONE},       {"iPhone2", PHONE},       {"iPhone3", SHARP_PHONE},
    {"iPhone4", SHARP_PHONE}, {"iPhone5", SHARP_PHONE}, {"iPad1", TABLET},
    {"iPad2", TABLET},        {"iPad3", SHARP_TABLET},
};

} // namespace

DeviceDetails detailsOf(std::string_view systemName, int screenWidth, int screenHeight) {
    const std::string lastWord = split(systemName, " ").back();
    for (const auto& [model, details] : MODELS) {
        // The model may stand anywhere in the word, so "iPad2,1" takes the row of "iPad2"; the
        // first match wins.
        if (contains(lastWord, model)) {
            return details;
        }
    }
    // The longer side becomes the width: a 720 × 1280 screen gives 1280 × 720.
    return {.width = std::max(screenWidth, screenHeight),
            .height = std::min(screenWidth, screenHeight),
            .centre = {screenWidth / 2.0, screenHeight / 2.0},
            .device = "others",
            .scale = 1};
}

DeviceDetails getDeviceDetails() {
    const Stage& stage = Stage::instance();
    // "Linux" contains none of the model names, so here the stage's size decides.
    return detailsOf(OPERATING_SYSTEM, stage.stageWidth(), stage.stageHeight());
}

} // namespace tavrenn::Devices
