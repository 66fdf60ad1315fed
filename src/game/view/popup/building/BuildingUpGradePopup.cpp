/*
 * Turns one building's records into the contents of the upgrade window. getBuilding runs the steps
 * in order: startFilling stores the building, which the later steps read through building(), and
 * then the header, bars, details and button are added to the content sprite. Bars compare the
 * current level with the next through Stat, and the details show either a tower's facts or what
 * the next level unlocks. A tap on the button goes to onUpgrade, which tests the conditions again
 * before it closes the window and starts the upgrade.
 */
#include "game/view/popup/building/BuildingUpGradePopup.h"

#include "game/GameLayers.h"
#include "game/control/BuildingActions.h"
#include "game/model/GameObjectManager.h"
#include "game/model/PlayerContainerEntity.h"
#include "game/model/PlayerDefenceEntity.h"
#include "game/model/PlayerOutputBuilding.h"
#include "game/util/icons/IconFactory.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/components/Boxes.h"
#include "game/view/components/bars/ProgressBars.h"
#include "game/view/components/buttons/BasicBitmapButton.h"
#include "game/view/popup/building/BuildingPanels.h"
#include "game/view/tooltip/BaseScrollingTextSprite.h"
#include "services/config/AppConfig.h"
#include "services/utils/TimeFormatter.h"
#include "services/utils/TimePeriod.h"

namespace tavrenn {
namespace {

constexpr double DETAILS_HEIGHT = 212;
constexpr Rect TIME_PLATE{350, 168, 180, 76};
constexpr double HEADING_SIZE = 26;
constexpr double PRICE_SIZE = 28;
/// On a low stage the button sits on the window's lower edge, elsewhere this far above it.
constexpr double BUTTON_MARGIN = 20;
constexpr double LOW_STAGE = 650;

std::vector<Unlock> troopsUnlockedAt(int barrackLevel) {
    std::vector<Unlock> unlocks;
    for (const Pet& kind : GameObjectManager::getInstance().petMapArray()) {
        if (kind.unlock_level == barrackLevel) {
            // Only the id is set: the type stays None, which makes the cell draw a troop, and num
            // stays 0, which that branch does not show.
            unlocks.push_back({kind.id});
        }
    }
    return unlocks;
}

// Compares the building limits of two neighbouring hall levels. A limit that goes from 2 to 3
// gives a cell with x1, while one that stays the same or falls gives none.
std::vector<Unlock> buildingsUnlockedAt(int hallLevel) {
    const Catalogue& catalogue = GameObjectManager::getInstance();
    const BuildingMaxNum& before = orBlank(catalogue.getBuldingMaxNumById(hallLevel - 1));
    const BuildingMaxNum& after = orBlank(catalogue.getBuldingMaxNumById(hallLevel));

    std::vector<Unlock> unlocks;
    for (const auto& [type, itemid, number] : after.infoarr) {
        if (const int gain = number - before.getNumByItemId(itemid); gain > 0) {
            unlocks.push_back({itemid, type, gain});
        }
    }
    return unlocks;
}

std::string_view capacityIcon(ContainType contents) {
    switch (contents) {
    case ContainType::Oil:
        return "oil";
    case ContainType::Coin:
        return "coin";
    default:
        return "info_64";
    }
}

} // namespace

std::string BuildingUpGradePopup::Stat::text() const {
    return std::to_string(current) + "+" + std::to_string(gain);
}

BuildingUpGradePopup::BuildingUpGradePopup(SingleKey) : BuildingPopup(DETAILS_HEIGHT) {}

void BuildingUpGradePopup::getBuilding(const Ref<PlayerBuilding>& building) {
    startFilling(building);
    setTitle(AppConfig::text().getText("UpgradeLevel_tip", building->level() + 1));
    addHeader();
    addStatBars();
    addDetails();
    addUpgradeButton();
}

void BuildingUpGradePopup::addHeader() {
    const Config& texts = AppConfig::text();
    const std::string name = texts.getText(building()->record().name + "_Name");
    centreAt(*content().add(titleText(name, HEADING_SIZE, INK)),
             {PICTURE.centre().x, PICTURE.y - 8});

    // The upgrade time is in seconds and the formatter is given milliseconds.
    const double millis = building()->getUpgradetime() * TimePeriod::MS_IN_SECOND;
    const auto lines = column(
        {titleText(labelled("Upgradetime_tip"), 20, CCColors::WHITE),
         titleText(TimeFormatter::formatWithShorthandUnits(millis), HEADING_SIZE, CCColors::WHITE)},
        2);
    content().add(filledBox(TIME_PLATE, CCColors::GRAY_BLUE, 1, 12));
    centreIn(*content().add(lines), TIME_PLATE);
}

// With 1500 at the current level, 1600 at the next and 3000 at the highest, this gives current
// 1500, gain 100 and scale 3000. The figures are read at level + 1, so the building needs a level
// to go to.
BuildingUpGradePopup::Stat BuildingUpGradePopup::statOf(const rules::LevelList& figures) const {
    const int level = building()->level();
    return {.current = figures.at(level),
            .gain = figures.at(level + 1) - figures.at(level),
            .scale = figures.at(building()->record().maxLevel)};
}

void BuildingUpGradePopup::addStatBar(std::string_view icon, const Stat& stat,
                                      std::string caption) {
    addBar(icon, make<StaticProgressBar>(StaticProgressBar::Options{
                     .width = BAR_WIDTH,
                     .height = BAR_HEIGHT,
                     .value = static_cast<double>(stat.current),
                     .increase = static_cast<double>(stat.gain),
                     .maximum = static_cast<double>(stat.scale),
                     .caption = std::move(caption),
                     .captionSize = CAPTION_SIZE,
                 }));
}

// Health is shown for every building; the chain then adds what suits its class. A hall is told by
// its type, and a building that matches no branch keeps the health bar alone. A producer or a hall
// adds two bars, which fills the three places above the inset.
void BuildingUpGradePopup::addStatBars() {
    const Config& texts = AppConfig::text();
    const Stat health = statOf(building()->record().healths);
    addStatBar("heart", health, labelled("info_panel_hitpoints", health.text()));

    if (const auto container = as<PlayerContainerEntity>(building())) {
        const Stat capacity = statOf(container->record().input);
        addStatBar(capacityIcon(container->containType()), capacity,
                   labelled("info_panel_capacity", capacity.text()));
    } else if (const auto tower = as<PlayerDefenceEntity>(building())) {
        const Stat damage = statOf(tower->record().levelhurt);
        addStatBar("train", damage, texts.getText("Damagepersecond_tip", damage.text()));
    } else if (const auto producer = as<PlayerOutputBuilding>(building())) {
        const std::string_view icon = producer->produceType() == Resource::Oil ? "oil" : "coin";
        const Stat rate = statOf(producer->record().producerate);
        const Stat output = statOf(producer->record().output);
        const std::string perHour = texts.getText("info_panel_per_hour");
        addStatBar(icon, rate, labelled("info_panel_produce_rate", rate.text() + perHour));
        addStatBar(icon, output, labelled("MaxProduce", output.text()));
    } else if (building()->type() == BuildingType::Town) {
        // The hall's capacity is a constant, so gain stays 0 and current equals scale. The caption
        // is made from the number alone, since text() would add +0.
        const Stat store{.current = rules::TOWN_HALL_CAPACITY, .scale = rules::TOWN_HALL_CAPACITY};
        const std::string caption = labelled("info_panel_capacity", std::to_string(store.current));
        addStatBar("oil", store, caption);
        addStatBar("coin", store, caption);
    }
}

void BuildingUpGradePopup::addDetails() {
    if (const auto tower = as<PlayerDefenceEntity>(building())) {
        showDetails({make<DefenceBuildingInfoTooltip>(tower->record(), CAPTION_SIZE, WIDTH * 0.5,
                                                      HEIGHT * 0.2)});
        return;
    }
    const int nextLevel = building()->level() + 1;
    switch (building()->type()) {
    case BuildingType::Barrack:
        addUnlocks("unlocks_warrior", troopsUnlockedAt(nextLevel), false);
        break;
    case BuildingType::Town:
        // The last argument keeps an empty row, so the inset still gets a list when the next hall
        // level raises no limit.
        addUnlocks("unlocks_buildings", buildingsUnlockedAt(nextLevel), true);
        break;
    default:
        // What a store, a producer or a wall gains is all in its bars.
        break;
    }
}

void BuildingUpGradePopup::addUnlocks(const char* headingKey, std::vector<Unlock> unlocks,
                                      bool keepEmpty) {
    // The heading is settled before the list is moved into cellRow, after which unlocks can no
    // longer tell whether it was empty. A null heading is left out by showDetails, so a kept empty
    // row stands alone.
    const auto heading = unlocks.empty()
                             ? nullptr
                             : titleText(AppConfig::text().getText(headingKey), HEADING_SIZE, INK);
    const auto list = cellRow<UnlocksInfoPanel>(std::move(unlocks), WIDTH * 0.85, keepEmpty);
    if (list) {
        list->setName("unlocks");
        showDetails({heading, list});
    }
}

void BuildingUpGradePopup::addUpgradeButton() {
    const Resource resource = BuildingUpgrade::getCostType(*building());
    const int cost = BuildingUpgrade::getCostNum(*building());

    const auto button =
        textButton(std::to_string(cost), weakCall(this, &BuildingUpGradePopup::onUpgrade),
                   "button_green_164_80", 1, PRICE_SIZE);
    button->setName("confirm");
    // The cost is passed as a negative change: a price of 500 becomes -500. Falling short here
    // only turns the price red; whether the button is enabled is left to canUpgrade.
    if (!GameObjectManager::getInstance().checkUserStatus({{resource, -cost}}, false)) {
        button->setLabelColor(CCColors::RED);
    }
    button->addEdgeIcon(
        IconFactory::instance().getResourceIconByType(rules::resourceName(resource)));
    button->setEnabled(BuildingActions::canUpgrade(*building()));
    const double margin = GameLayers::stageHeight() <= LOW_STAGE ? 0 : BUTTON_MARGIN;
    alignIn(*content().add(button), area(), Anchor::Bottom, margin);
}

void BuildingUpGradePopup::onUpgrade() {
    // The state may have changed since the button was made, so canUpgrade is asked again, and a
    // window that is already leaving ignores the tap.
    if (isLeaving() || !BuildingActions::canUpgrade(*building())) {
        return;
    }
    // The entry at the current level is the hall level this upgrade asks for. If it is 4, a hall
    // at 3 is refused with a message that names 4, and a hall at 4 goes on.
    const int hallLevel = building()->upgradetime()->unlock_level.at(building()->level());
    if (hallLevel > GameObjectManager::getInstance().getTownBuildingLevel()) {
        refuse(AppConfig::text().getText("upgradeTownTo", hallLevel), CCColors::RED);
        return;
    }
    // building() still holds the building after the window closes, since only startFilling
    // replaces it.
    onClickClose();
    BuildingActions::startUpgrade(building());
}

} // namespace tavrenn
