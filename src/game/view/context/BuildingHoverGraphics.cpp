/*
 * Fades texts in and out over a building and keeps them placed as it moves, as the view zooms or
 * as a bar covers them. The base holds the building weakly and listens for its moves; each move,
 * change of building or start of a fade calls the virtual repositionContentContainer(), where
 * subclasses do their own layout. Fades act on the container's alpha, while a separate showing
 * flag governs the content's visibility. The named lines and the dashed call-out both measure
 * their text first and place themselves from the result, so a change of text has to be followed by
 * a new layout.
 */
#include "game/view/context/BuildingHoverGraphics.h"

#include "game/util/CCColors.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/components/DashedLine.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/IsoBuilding.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"

#include <stdexcept>

namespace tavrenn {
namespace {

/// The smallest share of its drawn size at which an overlay shows on screen.
constexpr double LEGIBLE_SCALE = 0.7;

/// Lines are set closer than their boxes are high, but not so close that the letters of one cut
/// into those of the other.
constexpr double LINE_OVERLAP = 10;

/// The call-out's margin round its text, which is also the radius of its corners.
constexpr double MARGIN = 10;
/// How far down the call-out's pointer reaches, in heights of its box.
constexpr double POINTER_REACH = 1.3;
constexpr double CALL_OUT_FILL_ALPHA = 0.2;
/// How far above the building's box the call-out's top stands.
constexpr double CALL_OUT_LIFT = 50;
constexpr double TILE_SIZE = IsoStageConstants::TILE_SIZE;

// The limits belong to the heavier step: 0.9 gives 2, exactly 1 gives 3 and exactly 1.2 gives 4.
double strokeWeightAt(double scale) {
    if (scale < 0.7) {
        return 1;
    }
    if (scale < 1) {
        return 2;
    }
    return scale < 1.2 ? 3 : 4;
}

} // namespace

// Starts fully transparent and not showing, so that the first show() fades in from nothing.
void BuildingHoverGraphicBase::init() {
    IsoOverlaySprite::init();
    container()->setInteractive(false);
    container()->setAlpha(0);
    setShowing(false);
    setSprites({_content});
}

// The listener on the former building has to go first, or its moves would go on repositioning this
// overlay. The building is held weakly, so the overlay doesn't keep it alive.
void BuildingHoverGraphicBase::update(IsoBuilding* building) {
    if (const auto previous = _building.lock()) {
        previous->removeEventListeners(this);
    }
    _building = weakOf(building);
    if (building) {
        building->addEventListener(IsoEvent::MOVE, this, [this] { repositionContentContainer(); });
    }
    repositionContentContainer();
}

// Takes the zoom itself until the product of scale and zoom would fall below 0.7. At zoom 0.9 the
// scale is 0.9; at zoom 0.5 it is 0.7 / 0.5 = 1.4, which the scene's zoom brings back to 0.7 on
// screen. The zoom must be above zero.
double BuildingHoverGraphicBase::scaleAt(double zoom) const {
    return std::max(zoom, LEGIBLE_SCALE / zoom);
}

void BuildingHoverGraphicBase::repositionContentContainer() {
    if (const auto view = building()) {
        moveTo(view->x(), view->y(), view->overlayHeight());
    }
}

// The content is made visible before the tween starts, since a fade of the container's alpha would
// not show on hidden content.
void BuildingHoverGraphicBase::show(double seconds, double delay) {
    repositionContentContainer();
    setShowing(true);
    tween(container(), seconds).alpha(1).delay(delay).overwrite(Overwrite::All);
}

void BuildingHoverGraphicBase::hide(double seconds, double delay, bool needDispose,
                                    Callback callback) {
    killTweensOf(container());
    if (seconds == 0) {
        container()->setAlpha(0);
        setShowing(false);
        return;
    }
    // Showing ends only here, so the content stays visible throughout the fade. The callback comes
    // last, when a requested disposal has already taken the overlay out of its scene.
    const auto onHidden = [this, needDispose, callback = std::move(callback)] {
        setShowing(false);
        if (needDispose) {
            dispose();
        }
        if (callback) {
            callback();
        }
    };
    tween(container(), seconds).alpha(0).delay(delay).onComplete(this, onHidden);
}

void BuildingHoverGraphicBase::setShowing(bool showing) {
    _isShowing = showing;
    _content->setVisible(showing);
}

// The local reference keeps the object alive until the end, even if its parent held the last one.
// hide(0) stops the tweens, so no completion can run afterwards. The call to update() is qualified
// to let go of the building without entering a subclass's override during teardown.
void BuildingHoverGraphicBase::dispose() {
    const auto self = refOf(this);
    hide(0);
    BuildingHoverGraphicBase::update(nullptr);
    IsoOverlaySprite::dispose();
    if (hasParent()) {
        parent()->removeChild(this);
    }
}

// The name is the key by which setStrByName() finds the line later.
void TextHoverGraphic::addLineStr(std::string name, Rgb color, double size) {
    content().add(bodyText("", size, color))->setName(std::move(name));
    repositionContentContainer();
}

void TextHoverGraphic::setStrByName(std::string_view text, std::string_view name) {
    const auto line = as<TextField>(content().getChildByName(name));
    if (!line) {
        throw std::invalid_argument("The hover has no line named " + std::string(name));
    }
    line->setText(text);
    repositionContentContainer();
}

void TextHoverGraphic::setClearance(double isoDistance) {
    _clearance = isoDistance;
    repositionContentContainer();
}

// Works out where the lines would be without any lift, then lifts them from there, so repeated
// calls settle on the same value. Say the content is 50 high and shows 25 high on stage, from 390
// to 415, with y at -20. One unit is then 0.5 stage pixels and the present lift 10, so unlifted it
// spans 400 to 425. For an area whose top is 405 the new lift is (425 - 405) / 0.5 = 40, which
// puts the bottom at 405.
void TextHoverGraphic::keepClearOf(std::optional<Rect> stageArea) {
    double lift = 0;
    bool isBehind = false;
    // Measured only while a bar is up: this runs every frame.
    const Rect shown = stageArea ? content().getBounds(&Stage::instance()) : Rect{};
    // Only a horizontal overlap counts as a meeting; edges that just touch are still beside each
    // other.
    const bool isBeside =
        stageArea && (shown.right() <= stageArea->left() || shown.left() >= stageArea->right());
    // Both heights must be positive because they are divided by each other and the quotient is a
    // divisor below.
    if (stageArea && !isBeside && shown.height > 0 && content().height() > 0) {
        const double top = stageArea->top();
        const double stagePerPixel = shown.height / content().height();
        const double drop = content().y() * stagePerPixel;
        // Brought up from wholly behind, it would stand over other buildings, far from its own.
        isBehind = shown.top() - drop >= top;
        lift = isBehind ? 0 : std::max(0.0, shown.bottom() - drop - top) / stagePerPixel;
    }
    if (content().y() != -lift) {
        content().setY(-lift);
    }
    // Asking isShowing() as well keeps this call from bringing back a text that has been faded
    // out.
    content().setVisible(isShowing() && !isBehind);
}

void TextHoverGraphic::repositionContentContainer() {
    double widest = 0;
    for (const auto& line : content().children()) {
        widest = std::max(widest, line->width());
    }
    double top = 0;
    for (const auto& line : content().children()) {
        line->setPosition((widest - line->width()) / 2, top);
        top += line->height() - LINE_OVERLAP;
    }
    content().setX(-widest / 2);
    if (const auto view = building()) {
        const double zoom = GameIsoStage::instance().currentZoom();
        moveTo(view->x() - _clearance, view->y() - _clearance, view->height() * zoom);
    }
}

void BuildingStateTooltip::init() {
    BuildingHoverGraphicBase::init();
    _border = content().addNew<DashedLine>();
    _text = content().add(bodyText("", _size, _color));
    _text->setPosition(MARGIN, MARGIN);
}

// The border is redrawn before the placing, which centres the text by the content's width, border
// included.
void BuildingStateTooltip::setText(std::string_view text) {
    if (text != _text->text()) {
        _text->setText(text);
        drawBorder();
        repositionContentContainer();
    }
}

void BuildingStateTooltip::repositionContentContainer() {
    const auto view = building();
    if (!view) {
        return;
    }
    const auto& core = view->certainTiles();
    // A building without core cells is pointed at by its own origin.
    const GridPoint anchor = core.empty() ? GridPoint{0, 0} : core.front();
    const double width = content().width();
    _text->setPosition((width - _text->width()) / 2, MARGIN);
    // Standing back along x by half its width centres it over the cell on screen.
    moveTo(view->x() + anchor.gridX * TILE_SIZE - width * 0.5 * scaleX(),
           view->y() + anchor.gridY * TILE_SIZE, view->height() * scaleY() + CALL_OUT_LIFT);
}

// Scales can arrive before init() has made the border, hence the null check. The border is redrawn
// only when the scale crosses into another weight, not at each step of a zoom.
void BuildingStateTooltip::setScaleX(double scale) {
    if (_border && strokeWeightAt(scale) != _strokeWeight) {
        _strokeWeight = strokeWeightAt(scale);
        drawBorder();
    }
    BuildingHoverGraphicBase::setScaleX(scale);
}

// Traces the outline in one closed path, down the left side, along the bottom with the pointer, up
// the right side and back along the top. Text of 100 by 30 gives a box of 120 by 50, with the
// pointer's base from x 35 to 85 and its tip at (60, 65). The arcs' angles run counter-clockwise
// on screen: 0 is right, 90 top, 180 left and 270 bottom.
void BuildingStateTooltip::drawBorder() {
    const double width = _text->width();
    const double right = width + MARGIN;
    const double lower = _text->height() + MARGIN;
    const double bottom = lower + MARGIN;
    const Point tip{MARGIN + width / 2, bottom * POINTER_REACH};

    _border->clear();
    _border->lineStyle(_strokeWeight, CCColors::BLACK);
    _border->beginFill(CCColors::WHITE, CALL_OUT_FILL_ALPHA);
    _border->moveTo(0, MARGIN);
    _border->lineTo(0, lower);
    _border->drawArc(MARGIN, lower, MARGIN, 180, 270);
    _border->lineTo(tip.x - width / 4, bottom);
    _border->lineTo(tip.x, tip.y);
    _border->lineTo(tip.x + width / 4, bottom);
    _border->lineTo(right, bottom);
    _border->drawArc(right, lower, MARGIN, 270, 360);
    _border->lineTo(right + MARGIN, MARGIN);
    _border->drawArc(right, MARGIN, MARGIN, 0, 90);
    _border->lineTo(MARGIN, 0);
    _border->drawArc(MARGIN, MARGIN, MARGIN, 90, 180);
    _border->endFill();
}

} // namespace tavrenn
