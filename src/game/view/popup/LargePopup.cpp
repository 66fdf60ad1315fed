/*
 * Scales a window of fixed layout to the stage and shows refusals over it, one at a time. The
 * window holds its current message only weakly, since the message may end by itself, and disposes
 * of any that remains before it goes. The free functions build icons and label texts for such
 * windows.
 */
#include "game/view/popup/LargePopup.h"

#include "game/GameLayers.h"
#include "game/util/icons/IconFactory.h"
#include "game/view/components/Layout.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/tooltip/BaseScrollingTextSprite.h"
#include "platform/value/Strings.h"
#include "services/config/AppConfig.h"

#include <algorithm>

namespace tavrenn {

double LargePopup::stageScale() {
    constexpr Point DESIGN_STAGE{1280, 720};
    // The tighter side decides: a stage of 1024 by 768 gives 0.8 and about 1.07, so the scale is
    // 0.8.
    return std::min(GameLayers::stageWidth() / DESIGN_STAGE.x,
                    GameLayers::stageHeight() / DESIGN_STAGE.y);
}

void LargePopup::reposition() {
    // The scale must come first, because centring multiplies the window's size by it.
    setScale(stageScale());
    GenericPopup::reposition();
}

void LargePopup::refuse(std::string_view reason, Rgb color) {
    dropRefusal();
    _refusal = showRisingMessage(*this, area().centre(), reason, color);
}

void LargePopup::dropRefusal() {
    if (const auto message = _refusal.lock()) {
        message->dispose();
    }
}

bool LargePopup::isLeaving() const {
    return PopupManager::instance().isClosing(*this);
}

void LargePopup::dispose() {
    dropRefusal();
    GenericPopup::dispose();
}

Ref<DisplayObject> barIcon(std::string_view name, Point origin, double barHeight) {
    constexpr double SIZE = 40;
    constexpr double GAP = 10;
    auto icon = IconFactory::instance().getUIIconByName(name);
    scaleDownToFit(*icon, SIZE, SIZE);
    // The icon's centre lies 30 left of the bar and halfway down it. For a bar at 200, 100 that is
    // 24 high, this is 170, 112.
    centreAt(*icon, origin + Point{-GAP - SIZE / 2, barHeight / 2});
    return icon;
}

std::string labelAndValue(std::string_view label, std::string_view value) {
    const std::string line = AppConfig::text().getText("label_and_value", std::string(trim(label)),
                                                       std::string(trim(value)));
    // With an empty value the pattern can leave a blank at the end.
    return std::string(trim(line));
}

std::string labelled(std::string_view key, std::string_view value) {
    return labelAndValue(AppConfig::text().getText(key), value);
}

} // namespace tavrenn
