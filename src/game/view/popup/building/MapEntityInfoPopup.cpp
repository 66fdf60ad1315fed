/*
 * Fills the info window for one building with its health, the bars that suit its class, a
 * description and, for a tower or an army camp, an extra panel. updateInfo redoes all of it for
 * the building it is given. A producer also starts a timer whose ticks run refreshOutput, which
 * updates the capacity bar that _capacityBar remembers. The timer is made in init, so updateInfo
 * must come after it; updateInfo and deactivate both stop it.
 */
#include "game/view/popup/building/MapEntityInfoPopup.h"

#include "game/control/area/HomeHerosManager.h"
#include "game/model/PlayerContainerEntity.h"
#include "game/model/PlayerDefenceEntity.h"
#include "game/model/PlayerOutputBuilding.h"
#include "game/model/PlayerTownBuilding.h"
#include "game/view/components/bars/ProgressBars.h"
#include "game/view/popup/building/BuildingPanels.h"
#include "platform/time/Timer.h"
#include "services/config/AppConfig.h"

namespace tavrenn {
namespace {

constexpr Rgb BAR_COLOR = 0xFFFF66;
constexpr Rgb BAR_BG_COLOR = 0xFD8700;
constexpr double DETAILS_HEIGHT = 285;
constexpr double REFRESH_INTERVAL = 1000;

std::string fraction(int amount, int maximum) {
    return std::to_string(amount) + "/" + std::to_string(maximum);
}

// A maximum of 0 gives an empty bar instead of a division by zero. The cast keeps the fraction: 50
// of 200 is 0.25, where integer division would give 0.
double share(int amount, int maximum) {
    return maximum > 0 ? static_cast<double>(amount) / maximum : 0;
}

std::vector<HousedTroops> housedTroops(const PlayerBuilding& camp) {
    std::vector<HousedTroops> counts;
    // Troops come grouped by item id, so three of one kind and two of another give two entries,
    // with num 3 and 2.
    for (const auto& [itemid, troops] :
         HomeHerosManager::instance().getHerosDicByContainerId(camp.dataid())) {
        counts.push_back({itemid, static_cast<int>(troops.size())});
    }
    return counts;
}

} // namespace

MapEntityInfoPopup::MapEntityInfoPopup(SingleKey) : BuildingPopup(DETAILS_HEIGHT) {}

void MapEntityInfoPopup::init() {
    BuildingPopup::init();
    _refreshTimer = make<Timer>(REFRESH_INTERVAL);
    _refreshTimer->addEventListener(Timer::TIMER, this, &MapEntityInfoPopup::refreshOutput);
}

void MapEntityInfoPopup::deactivate() {
    _refreshTimer->stop();
}

void MapEntityInfoPopup::updateInfo(const Ref<PlayerBuilding>& building) {
    // The timer and the bar are let go before startFilling disposes the old contents. A kept
    // _capacityBar would make setCapacityBar write to a bar that is no longer in the window
    // instead of adding a new one.
    _refreshTimer->stop();
    _capacityBar.reset();
    startFilling(building);
    setTitle(AppConfig::text().getText(building->base_cache_key() + "_Name"));

    const int health = building->health();
    addGauge("heart", labelled("info_panel_hitpoints", fraction(health, health)), 1);
    if (const auto container = as<PlayerContainerEntity>(building)) {
        addBars(*container);
    } else if (const auto producer = as<PlayerOutputBuilding>(building)) {
        addBars(*producer);
    } else if (const auto hall = as<PlayerTownBuilding>(building)) {
        addBars(*hall);
    }
    showDetails({makeDescription(), makeDetails()});
}

Ref<StandaloneProgressBar>
MapEntityInfoPopup::addGauge(std::string_view icon, const std::string& caption, double progress) {
    auto bar = make<StandaloneProgressBar>(BAR_COLOR, BAR_WIDTH, BAR_HEIGHT, BAR_BG_COLOR);
    bar->setBarText(caption, CAPTION_SIZE);
    bar->setProgress(progress);
    addBar(icon, bar);
    return bar;
}

void MapEntityInfoPopup::addBars(const PlayerContainerEntity& container) {
    // The camp bar counts the population and capacity of all camps together, not of this one.
    if (container.containType() == ContainType::Camp) {
        const HomeHerosManager& camps = HomeHerosManager::instance();
        setCapacityBar(camps.getTotalPopulationOfAllCamp(), camps.getTotalCapacityOfAllCamp(),
                       "camp");
    } else {
        setCapacityBar(container.number(), container.getMaxNumber(),
                       container.containType() == ContainType::Oil ? "oil" : "coin");
    }
}

void MapEntityInfoPopup::addBars(const PlayerOutputBuilding& producer) {
    // This first call adds the capacity bar at once, above the rate bar; left to the first tick,
    // it would be added below it.
    refreshOutput();
    _refreshTimer->start();

    const int rate = producer.record().getProduceRatePerHourByLevel(producer.level());
    const std::string perHour = AppConfig::text().getText("info_panel_per_hour");
    addGauge("clock_green", labelled("info_panel_produce_rate", std::to_string(rate) + perHour),
             share(rate, producer.record().getMaxProduceRatePerHour()));
}

void MapEntityInfoPopup::addBars(const PlayerTownBuilding& hall) {
    const auto addStore = [this](std::string_view resource, int amount, int maximum) {
        const Config& texts = AppConfig::text();
        const std::string label = texts.getText(resource) + texts.getText("info_panel_capacity");
        addGauge(resource, labelAndValue(label, fraction(amount, maximum)), share(amount, maximum));
    };
    addStore("oil", hall.oil(), TownBuilding::max_oil);
    addStore("coin", hall.coin(), TownBuilding::max_coin);
}

// The first call after updateInfo has reset the bar adds a new one. Later calls change only its
// progress and text, so kind has no effect on them.
void MapEntityInfoPopup::setCapacityBar(int amount, int maximum, std::string_view kind) {
    if (!_capacityBar) {
        _capacityBar = addGauge(kind == "camp" ? "train" : kind);
    }
    _capacityBar->setProgress(share(amount, maximum));
    _capacityBar->setBarText(labelled("info_panel_capacity", fraction(amount, maximum)));
}

// Works the amount out from the time passed at each call rather than adding to the last figure. A
// building that is no producer is left alone.
void MapEntityInfoPopup::refreshOutput() {
    if (const auto producer = as<PlayerOutputBuilding>(building())) {
        setCapacityBar(producer->getHarvestOuputs(producer->getModifiedTimePassedSec()),
                       producer->record().getOutputByLevel(producer->level()),
                       producer->produceType() == rules::Resource::Oil ? "oil" : "coin");
    }
}

Ref<DisplayObject> MapEntityInfoPopup::makeDetails() const {
    if (const auto tower = as<PlayerDefenceEntity>(building())) {
        return make<DefenceBuildingInfoTooltip>(tower->record(), CAPTION_SIZE, WIDTH * 0.5,
                                                HEIGHT * 0.2);
    }
    if (building()->itemid() == rules::ARMY_CAMP_ID) {
        // A camp without troops gives no row, as cellRow returns null without data, and
        // showDetails then shows the description alone.
        return cellRow<CampInfoPetsPanel>(housedTroops(*building()), WIDTH * 0.85);
    }
    return nullptr;
}

} // namespace tavrenn
