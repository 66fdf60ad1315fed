/*
 * Keeps a tooltip beside the pointer by placing it anew on each frame, and draws a text box as one
 * such tooltip. The base class listens for frames only between being added to the stage and
 * removed from it. `updateLabel` sets the text first and then sizes the box to it, and `follow`
 * reads the resulting size on its next run.
 */
#include "game/view/components/MouseTooltip.h"

#include "game/control/cursor/CursorController.h"
#include "game/util/CCColors.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/components/Layout.h"
#include "platform/display/Stage.h"
#include "platform/time/Loop.h"

namespace tavrenn {

void AbstractMouseTooltip::init() {
    setInteractive(false);
    addEventListener(ADDED_TO_STAGE, this,
                     [this] { addFrameListener(this, &AbstractMouseTooltip::follow); });
    addEventListener(REMOVED_FROM_STAGE, this,
                     [this] { removeFrameListener(this, &AbstractMouseTooltip::follow); });
}

void AbstractMouseTooltip::follow() {
    if (!visible() || !_followsMouse) {
        return;
    }
    const Stage& screen = Stage::instance();
    const CursorController& cursor = CursorController::instance();
    const Point pointer = screen.pointer();
    Point corner = pointer + Point{OFFSET_X + cursor.getCursorWidth() / 2.0,
                                   OFFSET_Y + cursor.getCursorHeight() / 2.0};
    // Each axis flips on its own to the pointer's other side. With the pointer at 400 and a cursor
    // 32 wide, the corner is 400 + 10 + 16 = 426. A tooltip 100 wide would pass the edge of a 500
    // stage, so it moves to 300.
    if (corner.x + width() + STAGE_PADDING > screen.stageWidth()) {
        corner.x = pointer.x - width();
    }
    if (corner.y + height() + STAGE_PADDING > screen.stageHeight()) {
        corner.y = pointer.y - height();
    }
    setPosition(corner);
}

void HoverTooltip::init() {
    // The base has to run too, as it sets up the following.
    AbstractMouseTooltip::init();
    _label = add(at(PADDING_X, PADDING_Y, bodyText("", 14, CCColors::WHITE)));
    Stage::instance().addEventListener(Stage::MOUSE_LEAVE, this, &HoverTooltip::hide);
}

void HoverTooltip::updateLabel(std::string_view markup, double width) {
    constexpr double BG_ALPHA = 0.8;
    constexpr double BG_ROUNDING = 17;

    // Wrapping left on from an earlier text would falsify the width measured below.
    _label->setWordWrap(false);
    _label->setHtmlText(markup);
    if (width > 0 && _label->width() > width) {
        _label->setWordWrap(true);
        _label->setWidth(width);
    }
    graphics()
        .clear()
        .lineStyle(1, CCColors::BLACK)
        .beginFill(CCColors::PROCESSBAR_BG, BG_ALPHA)
        .drawRoundRect(0, 0, _label->width() + 2 * PADDING_X, _label->height() + PADDING_Y,
                       BG_ROUNDING)
        .endFill();
}

} // namespace tavrenn
