/*
 * Builds the pill-shaped buttons of a building's menu and changes their look with the pointer. An
 * item draws its background and border as separate shapes, puts the label and optional icon over
 * them, and redraws on roll-over and roll-out through the virtual setHighlighted(). The button
 * variant extends that hook and the press handlers to switch its icon's frame too, so colours,
 * label and icon change together.
 */
#include "game/view/context/ContextMenu.h"

#include "game/util/text/TextFieldFactory.h"
#include "platform/clip/MovieClip.h"
#include "services/config/AppConfig.h"

namespace tavrenn {
namespace {

constexpr double DEFAULT_CORNER_RADIUS = 25;
constexpr Rgb DEFAULT_BG_COLOR = 0x2E4D5E;
constexpr double DEFAULT_BG_ALPHA = 0.7;
constexpr Rgb DEFAULT_BORDER_COLOR = 0xB2E3E9;
constexpr Rgb DEFAULT_COLOR = 0xEFF2CE;
constexpr double DEFAULT_FONT_SIZE = 12;
constexpr Rgb OVER_BG_COLOR = 0xCCAC49;
constexpr Rgb OVER_BORDER_COLOR = 0xFAFAD6;
constexpr Rgb OVER_GLOW_COLOR = 0x573F15;
constexpr double OVER_LABEL_SCALE = 1.2;
constexpr double BORDER_WEIGHT = 2;
constexpr double LABEL_WIDTH = 100;
/// How far the icon sticks out on the left, and how far the label reaches back over it.
constexpr double ICON_OVERHANG = 8;
constexpr double ICON_OVERLAP = 3;

// The values go straight to gotoAndStop(), whose frames count from 1, so their order has to match
// the clip's.
enum IconFrame { IDLE_FRAME = 1, OVER_FRAME, PRESSED_FRAME };

// The inset is taken off on both sides: 1 gives a pill of 106 by 26, and 2 one of 104 by 24.
void outlinePill(Graphics& surface, double inset) {
    surface.drawRoundRect(inset, inset, ContextMenuItem::DEFAULT_WIDTH - 2 * inset,
                          ContextMenuItem::DEFAULT_HEIGHT - 2 * inset, DEFAULT_CORNER_RADIUS);
}

} // namespace

// The order of creation is the stacking order, with the shapes at the bottom. The icon must follow
// the label, as addIcon() moves the label aside.
void ContextMenuItem::init() {
    AbstractButton::init();
    _background = addNew<Shape>();
    _border = addNew<Shape>();
    drawPill(false);
    addLabel();
    if (_icon) {
        addIcon();
    }
    addEventListener(MouseEvent::ROLL_OVER, this, [this] { setHighlighted(true); });
    addEventListener(MouseEvent::ROLL_OUT, this, [this] { setHighlighted(false); });
}

// Clears both shapes before drawing, so repeated changes don't pile up. The blend mode is set on
// the background alone, which is why the border has its own shape.
void ContextMenuItem::drawPill(bool highlighted) {
    const Rgb fill = highlighted ? OVER_BG_COLOR : DEFAULT_BG_COLOR;
    const Rgb line = highlighted ? OVER_BORDER_COLOR : DEFAULT_BORDER_COLOR;
    outlinePill(_background->graphics().clear().beginFill(fill, DEFAULT_BG_ALPHA), 1);
    _background->setBlendMode(highlighted ? BlendMode::Screen : BlendMode::Multiply);
    outlinePill(_border->graphics().clear().lineStyle(BORDER_WEIGHT, line, DEFAULT_BG_ALPHA), 2);
}

void ContextMenuItem::addLabel() {
    _label = addNew<Sprite>();
    const auto text = _label->add(tipText(_caption, DEFAULT_FONT_SIZE, DEFAULT_COLOR,
                                          TextAlign::Center, _icon ? 0 : LABEL_WIDTH));
    // Centred on its holder's origin, so that it grows about its middle.
    text->setPosition(-text->width() / 2, -text->height() / 2);
    // Half the text's width puts its left edge at 0, where addIcon() expects it.
    _label->setPosition(text->width() / 2, DEFAULT_HEIGHT / 2);
}

// An icon 40 high gets y = (28 - 40) / 2 = -6 and so sticks out equally above and below. One 30
// wide moves the label 27 to the right.
void ContextMenuItem::addIcon() {
    add(_icon)->setPosition(-ICON_OVERHANG, (DEFAULT_HEIGHT - _icon->height()) / 2);
    _label->setX(_label->x() + _icon->width() - ICON_OVERLAP);
}

void ContextMenuItem::setHighlighted(bool highlighted) {
    drawPill(highlighted);
    _label->setScale(highlighted ? OVER_LABEL_SCALE : 1);
    _label->setFilters(highlighted ? Filters{Filter::glow(OVER_GLOW_COLOR, 1, 3, 3, 20)}
                                   : Filters{});
}

void ContextMenuButton::setHighlighted(bool highlighted) {
    ContextMenuItem::setHighlighted(highlighted);
    showIconFrame(highlighted ? OVER_FRAME : IDLE_FRAME);
}

void ContextMenuButton::onClickDown(MouseEvent& event) {
    ContextMenuItem::onClickDown(event);
    showIconFrame(PRESSED_FRAME);
}

// Also reached by events other than a release; for those the icon goes back to idle instead of to
// its look under the pointer.
void ContextMenuButton::onClickUp(MouseEvent& event) {
    ContextMenuItem::onClickUp(event);
    showIconFrame(event.type() == MouseEvent::MOUSE_UP ? OVER_FRAME : IDLE_FRAME);
}

// Does nothing for a missing icon or one that isn't a clip.
void ContextMenuButton::showIconFrame(int frame) {
    if (const auto clip = as<MovieClip>(icon())) {
        clip->gotoAndStop(frame);
    }
}

// The plain Sprite counts as an icon for the layout, but it is no MovieClip, so the frame changes
// pass it by.
SpeedUpContextButton::SpeedUpContextButton()
    : ContextMenuButton(ContextMenuAction::SPEED_UP,
                        AppConfig::text().getValue("contextMenuButtonSpeedUp"), make<Sprite>()) {}

} // namespace tavrenn
