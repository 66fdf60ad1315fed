/*
 * Lays out the frame that building windows share and refills it for each building. init builds the
 * fixed background and inset, then the content sprite after them. startFilling empties that
 * sprite, stores the building and restarts the bar column, so it has to run before addBar,
 * showDetails or makeDescription.
 */
#include "game/view/popup/building/BuildingPopup.h"

#include "game/model/PlayerBuilding.h"
#include "game/util/icons/IconFactory.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/components/Boxes.h"
#include "game/view/components/PanelBackground.h"
#include "services/config/AppConfig.h"
#include "services/texture/Image.h"

namespace tavrenn {
namespace {

constexpr Point FIRST_BAR{610, 122};
constexpr double BAR_PITCH = 74;
constexpr double DETAILS_TOP = 330;
constexpr double DETAILS_MARGIN = 58;
constexpr double DETAILS_GAP = 15;
constexpr double DESCRIPTION_SIZE = 24;
constexpr double DESCRIPTION_WIDTH = 760;

} // namespace

void BuildingPopup::init() {
    LargePopup::init();
    _defaultBackground->setGeneralPopupBitmap();
    const Rect inset = detailsArea();
    add(at(inset.x, inset.y, guiPanel("info_text_bg", inset.width, inset.height)));
    _content = addNew<Sprite>();
}

Rect BuildingPopup::detailsArea() const {
    return {DETAILS_MARGIN, DETAILS_TOP, WIDTH - 2 * DETAILS_MARGIN, _detailsHeight};
}

void BuildingPopup::startFilling(const Ref<PlayerBuilding>& building) {
    _building = building;
    // A count left over from the last building would push the new first bar down the column.
    _barCount = 0;
    disposeChildren(*_content);
    _content->add(at(PICTURE.x, PICTURE.y, IconFactory::getShopItemIcon(building->record().name)));
}

void BuildingPopup::addBar(std::string_view icon, const Ref<DisplayObject>& bar) {
    // Bars start at y 122, 196 and 270; a fourth would start at 344, inside the inset that begins
    // at 330.
    const Point origin = FIRST_BAR + Point{0, BAR_PITCH * _barCount++};
    _content->add(bar)->setPosition(origin);
    _content->add(barIcon(icon, origin, BAR_HEIGHT));
}

void BuildingPopup::showDetails(std::initializer_list<Ref<DisplayObject>> items) {
    centreIn(*_content->add(column(items, DETAILS_GAP)), detailsArea());
}

Ref<DisplayObject> BuildingPopup::makeDescription() const {
    return titleText(AppConfig::text().getText(_building->base_cache_key() + "_info_text"),
                     DESCRIPTION_SIZE, INK, TextAlign::Center, DESCRIPTION_WIDTH);
}

} // namespace tavrenn
