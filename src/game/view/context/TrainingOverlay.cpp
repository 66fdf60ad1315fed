/*
 * Builds a row of trough, fill, time text and picture on first use, and afterwards only adds it to
 * the overlay or takes it off. Until `showBar` has made the row, `updateBar` and `setBarVisible`
 * do nothing. The hint is made just as late and comes and goes independently of the row.
 */
#include "game/view/context/TrainingOverlay.h"

#include "game/model/catalogue/Pet.h"
#include "game/util/icons/IconFactory.h"
#include "game/util/text/DurationText.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/components/bars/ProgressBars.h"
#include "services/config/AppConfig.h"
#include "services/config/MapConfig.h"
#include "services/utils/TimeFormatter.h"

namespace tavrenn {

namespace {

constexpr int ICON_SIZE = 50;
constexpr double FONT_SIZE = 20;
constexpr double BAR_TOP = 29.6;
constexpr Point BAR_SCALE{0.6, 0.75};
constexpr Point RIM{3, 2.5};

} // namespace

void TrainingOverlay::buildBar() {
    const auto trough = IconFactory::instance().getIconWithName("barbg");
    trough->setScaleX(BAR_SCALE.x);
    trough->setScaleY(BAR_SCALE.y);
    trough->setPosition(ICON_SIZE, BAR_TOP);

    _row = make<Sprite>();
    _row->addChild(trough);
    // The fill has a square end, so it keeps inside the trough's rounded rim.
    const Rect fill =
        Rect{ICON_SIZE, BAR_TOP, trough->width(), trough->height()}.inflated(-RIM.x, -RIM.y);
    // The negative inflation trims 3 from left and right and 2.5 from top and bottom, so the fill
    // starts at x 53 and y 32.1.
    _bar = _row->addNew<StandaloneProgressBar>(CCColors::BONUS_YELLOW, fill.width, fill.height,
                                               CCColors::BUTTON_BG_GREEN, 0, make<Sprite>());
    _bar->setPosition(fill.x, fill.y);
    _timeLeft = _row->add(titleText("00:00:00", FONT_SIZE, CCColors::WHITE));
    // Centres picture and trough together on the origin: a trough 100 wide gives an x of -75.
    _row->setPosition(-(ICON_SIZE + trough->width()) / 2, -ICON_SIZE);
}

void TrainingOverlay::showBar(const Pet& pet) {
    const std::string picture = MapConfig::getInstance().getPetAssectUrl(pet.base_cache_key);
    if (_row) {
        _icon->reloadImage(picture);
    } else {
        buildBar();
        _icon = _row->addNew<Image>(picture, ICON_SIZE, ICON_SIZE);
    }
    // The bar is reused, so the progress of the unit before has to be wiped.
    _bar->setProgress(0);
    addChild(_row);
}

void TrainingOverlay::updateBar(double millisLeft, double progress) {
    if (!_row) {
        return;
    }
    _bar->setProgress(progress);
    showDuration(*_timeLeft, TimeFormatter::convertMillisToHHMMSS(millisLeft));
    // Centred again at each update, because the text's width varies: a text 60 wide on a bar of
    // 100 starts 20 from the bar's left.
    _timeLeft->setX(_bar->x() + (_bar->targetWidth() - _timeLeft->width()) / 2);
}

void TrainingOverlay::setBarVisible(bool visible) {
    if (_row) {
        _row->setVisible(visible);
    }
}

void TrainingOverlay::removeBar() {
    // Only the parent lets go; `_row` keeps the parts for the next `showBar`.
    removeChild(_row);
}

void TrainingOverlay::setHintVisible(bool visible) {
    if (!visible) {
        removeChild(_hint);
        return;
    }
    if (!_hint) {
        _hint = titleText(AppConfig::text().getValue("building_clickbtn_train"), FONT_SIZE,
                          CCColors::BLACK);
        // Black alone is lost against the roof.
        TextFieldFactory::outlineText(*_hint, CCColors::WHITE);
        _hint->setName("trainHint");
        // Centres the hint over the origin with its lower edge on it.
        _hint->setPosition(-_hint->width() / 2, -_hint->height());
    }
    if (!_hint->parent()) {
        addChild(_hint);
    }
}

} // namespace tavrenn
