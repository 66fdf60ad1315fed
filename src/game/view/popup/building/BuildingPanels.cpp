/*
 * Draws the pieces that fill the inset of the building windows: a tower's three facts, a cell for
 * an unlock and a cell for a kind of housed troop. The tower's box is built from its catalogue
 * record in init. The two cells draw their fixed background or outline in init and the parts that
 * depend on data() in layOut, and both take troop portraits from the same helper.
 */
#include "game/view/popup/building/BuildingPanels.h"

#include "game/model/GameObjectManager.h"
#include "game/util/CCColors.h"
#include "game/util/icons/IconFactory.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/components/DashedLine.h"
#include "game/view/components/Layout.h"
#include "services/config/AppConfig.h"
#include "services/config/MapConfig.h"
#include "services/texture/Image.h"

namespace tavrenn {
namespace {

constexpr int FACT_ROWS = 3;
constexpr double FACT_MARGIN = 14;
constexpr Rgb FACT_LABEL_COLOR = 0x002266;
constexpr Rgb OUTLINE_COLOR = 0x333333;
constexpr double COUNT_MARGIN = 5;

Ref<Image> troopPicture(const std::string& itemid, const char* suffix, int width, int height) {
    // An id without a catalogue record falls back to a blank one, so the line below never reads
    // through null.
    const Pet& kind = orBlank(GameObjectManager::getInstance().getPetById(itemid));
    const std::string url = MapConfig::getInstance().getPetAssectUrl(kind.base_cache_key + suffix);
    return make<Image>(url, width, height);
}

} // namespace

void DefenceBuildingInfoTooltip::init() {
    add(filledBox({0, 0, _size.x, _size.y}, CCColors::WHITE, 0.4, _corner));

    // Towers that share a weapon do not all share their targets.
    std::string targets = "Targettype";
    // The names are appended in the record's order, so targets a and b look up Targettype_a_b; the
    // same targets in another order need a text of their own.
    for (const std::string& target : _tower.targetTypes) {
        targets += "_" + target;
    }
    const Config& texts = AppConfig::text();
    addRow(0, "info_panel_defence_range", std::to_string(_tower.defnecemax));
    addRow(1, "info_panel_defence_damage_type", texts.getText("Damagetype_" + _tower.firetype));
    addRow(2, "info_panel_defence_targets", texts.getText(targets));
}

void DefenceBuildingInfoTooltip::addRow(int index, std::string_view labelKey,
                                        const std::string& value) {
    // With the default height of 80 a row is 80 / 3, about 26.7 high, and the row with index 2
    // starts at about 53.3.
    const double height = _size.y / FACT_ROWS;
    const Rect line{FACT_MARGIN, index * height, _size.x - 2 * FACT_MARGIN, height};
    // The thin rule is the top edge of a row, so the first row goes without and three rows get two
    // rules.
    if (index > 0) {
        add(filledBox({line.x, line.y, line.width, 1}, CCColors::BLACK, 0.25));
    }
    const std::string label = AppConfig::text().getText(labelKey);
    alignIn(*add(tipText(label, _textSize, FACT_LABEL_COLOR)), line, Anchor::Left);
    alignIn(*add(titleText(value, _textSize)), line, Anchor::Right);
}

void UnlocksInfoPanel::init() {
    TouchListCell::init();
    add(guiPicture("btlfight_drak", WIDTH, HEIGHT));
}

void UnlocksInfoPanel::layOut() {
    const Unlock& unlock = data();
    // The type decides whether itemid names a troop or a building, so it is tested before any
    // lookup. A troop's cell ends here, without a count.
    if (unlock.buildingtype == BuildingType::None) {
        add(troopPicture(unlock.itemid, "_small", WIDTH, HEIGHT));
        return;
    }
    const Catalogue& catalogue = GameObjectManager::getInstance();
    if (const auto* record = catalogue.getBuildingByIdAndType(unlock.itemid, unlock.buildingtype)) {
        constexpr int SIDE = WIDTH - 8;
        const auto picture = add(IconFactory::getShopItemIcon(record->base_cache_key, SIDE, SIDE));
        alignIn(*picture, {0, 0, WIDTH, HEIGHT}, Anchor::Bottom, 10);
    }
    add(at(COUNT_MARGIN, COUNT_MARGIN,
           titleText("x" + std::to_string(unlock.num), 20, CCColors::WHITE)));
}

void CampInfoPetsPanel::init() {
    TouchListCell::init();
    const auto outline = addNew<DashedLine>(2, OUTLINE_COLOR);
    outline->moveTo(0, 0);
    outline->lineTo(WIDTH, 0);
    outline->lineTo(WIDTH, HEIGHT);
    outline->lineTo(0, HEIGHT);
    outline->lineTo(0, 0);
}

void CampInfoPetsPanel::layOut() {
    const Rect cell{0, 0, WIDTH, HEIGHT};
    // A square of 90 in a cell 118 high leaves 14 above and below.
    centreIn(*add(troopPicture(data().itemid, "", WIDTH, WIDTH)), cell);
    alignIn(*add(titleText(std::to_string(data().num), 22, CCColors::WHITE)), cell,
            Anchor::TopRight, COUNT_MARGIN);
}

} // namespace tavrenn
