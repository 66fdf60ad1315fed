/*
 * Keeps a running text within a fixed length by dropping its oldest lines, and can swap that text
 * for a summary of the device. The panel starts hidden and fills up unseen until it is toggled.
 */
#include "game/shell/InfoPanel.h"

#include "game/Devices.h"
#include "platform/core/Environment.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"

#include <fmt/core.h>

namespace tavrenn {
namespace {

constexpr Rect FRAME{0, 50, 400, 400};
constexpr std::size_t MAX_LENGTH = 600;

} // namespace

void InfoPanel::init() {
    setPosition(FRAME.topLeft());
    setWidth(FRAME.width);
    setHeight(FRAME.height);
    setBackground(0xFFFFFF);
    setVisible(false);
}

void InfoPanel::appendText(std::string_view more) {
    std::string all = text() + std::string(more);
    if (all.size() > MAX_LENGTH) {
        // With 650 bytes the search starts at 50, and all before the next line break goes, so no
        // half line stays at the top.
        all.erase(0, all.find('\n', all.size() - MAX_LENGTH));
    }
    setText(all);
}

void InfoPanel::showCapabilities() {
    const Stage& screen = Stage::instance();
    setText(fmt::format("screen: {} x {}\npixel ratio: {}\nos: {}\nversion: {}\nloaded from: {}",
                        screen.stageWidth(), screen.stageHeight(), screen.pixelRatio(),
                        Devices::OPERATING_SYSTEM, Device::instance().applicationVersion(),
                        Environment::instance().contentDir));
}

} // namespace tavrenn
