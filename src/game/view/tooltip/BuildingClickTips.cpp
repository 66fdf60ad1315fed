/*
 * Drives one reusable row of buttons through its phases. `_wanted` is the building asked for and
 * `_shown` the one that the row was built for. `show` and `hide` record the request, and `move`
 * takes the next step towards it; the end of each slide calls `move` again, which is how a request
 * made in mid-slide gets carried out. While the row is on the stage, a frame listener keeps it in
 * place and watches its building.
 */
#include "game/view/tooltip/BuildingClickTips.h"

#include "game/GameLayers.h"
#include "game/control/BuildingActions.h"
#include "game/model/GameState.h"
#include "game/model/PlayerGarbage.h"
#include "game/model/PlayerOutputBuilding.h"
#include "game/util/icons/IconFactory.h"
#include "game/view/components/HBoxWithTween.h"
#include "game/view/gui/GUI.h"
#include "game/view/gui/buttons/GuiBtimapBuildingTipButton.h"
#include "game/view/iso/DisplayObjectMouseController.h"
#include "game/view/iso/IsoBuilding.h"
#include "platform/display/Stage.h"
#include "platform/time/Loop.h"
#include "platform/value/Convert.h"
#include "platform/value/Strings.h"
#include "services/config/AppConfig.h"

namespace tavrenn {

/// What a button looks like and what it does.
struct BuildingClickTips::Offer {
    // Each button's callback carries a copy of the offer, so these views must refer to text that
    // outlives the buttons, as literals do.
    std::string_view name;
    std::string_view captionKey;
    std::string_view icon;
    void (*action)(const Ref<PlayerBuilding>&);
};

void BuildingClickTips::init() {
    _row = make<HBoxWithTween>();
}

void BuildingClickTips::show(IsoBuilding& building) {
    // A row that is still rising stays with its building; a tap on another one is not taken.
    const bool isRisingForAnother = _phase == Phase::Rising && _shown.lock().get() != &building;
    if (gameState() != GameState::MAP_EDITE && !isRisingForAnother) {
        _wanted = weakOf(&building);
        move();
    }
}

void BuildingClickTips::hide(Callback done) {
    _wanted.reset();
    if (done) {
        // Queued before `move`, so that a row that is already down calls back at once.
        _afterHiding.push_back(std::move(done));
    }
    move();
}

// Changing from one building to another takes two calls: the first sinks the old row, and the one
// from `onSunk` raises the new. While the row slides, a call does nothing.
void BuildingClickTips::move() {
    const auto wanted = _wanted.lock();
    if (_phase == Phase::Up && (!wanted || wanted != _shown.lock())) {
        _phase = Phase::Sinking;
        _row->hide(weakCall(this, &BuildingClickTips::onSunk));
    } else if (_phase == Phase::Down) {
        if (wanted) {
            raise(wanted);
        }
        // The list is emptied before the calls, so a callback may itself call `hide` without being
        // run twice or changing the list under the loop. If another building is wanted, its row
        // has started to rise by now.
        for (const Callback& done : std::exchange(_afterHiding, {})) {
            done();
        }
    }
}

void BuildingClickTips::raise(const Ref<IsoBuilding>& building) {
    const PlayerBuilding& model = *building->model();
    addButtons(model);
    // With nothing on offer the request is dropped and the phase stays `Down`, so `isShowing`
    // turns false.
    if (_buttons.empty()) {
        _wanted.reset();
        return;
    }
    _shown = building;
    // `onFrame` compares against this to notice that a job has started or ended.
    _wasAtRest = BuildingActions::isAtRest(model);
    _row->setText(AppConfig::text().getText(model.base_cache_key() + "_Name"));
    for (const auto& button : _buttons) {
        _row->addChild(button);
    }
    _rowWidth = GUI::instance().add(_row)->width();
    placeRow();
    addFrameListener(this, &BuildingClickTips::onFrame);

    _phase = Phase::Rising;
    _row->show(weakCall(this, [this] {
        _phase = Phase::Up;
        // A `hide` during the rise has only cleared `_wanted`; this call makes the row sink.
        move();
    }));
}

std::optional<Rect> BuildingClickTips::areaOnStage(const IsoBuilding& building) const {
    const bool isComing = _phase == Phase::Rising || _phase == Phase::Up;
    if (!isComing || _shown.lock().get() != &building) {
        return std::nullopt;
    }
    return _row->getBounds(&Stage::instance());
}

void BuildingClickTips::onSunk() {
    removeFrameListener(this, &BuildingClickTips::onFrame);
    _row->removeAll();
    _row->removeFromParent();
    _buttons.clear();
    _collectButton.reset();
    // Set before `move`, which raises the next building and runs the waiting callbacks only when
    // the row is down.
    _phase = Phase::Down;
    move();
}

// The order of the checks is the order of the buttons. A barrack at rest that can be upgraded and
// has no running job gets "info", "upgrade" and "train".
void BuildingClickTips::addButtons(const PlayerBuilding& building) {
    using namespace BuildingActions;
    static constexpr Offer INFO{"info", "building_clickbtn_info", "waring", showInfo};
    static constexpr Offer SELL{"sell", "building_clickbtn_sell", "waring", sell};
    static constexpr Offer CANCEL{"cancelJob", "cancel", "cancle", cancelJob};
    static constexpr Offer SPEED_UP{"speedUp", "building_clickbtn_speedup", "speed", speedUp};
    static constexpr Offer UPGRADE{"upgrade", "building_clickbtn_upgrade", "upgrade", showUpgrade};
    static constexpr Offer TRAIN{"train", "building_clickbtn_train", "train", showTraining};
    static constexpr Offer REMOVE{"remove", "building_clickbtn_remove", "clearTree", clearGarbage};
    static constexpr Offer COLLECT{"collect", "building_clickbtn_collect", "coin", collect};

    const BuildingType type = building.type();
    if (type == BuildingType::Bomb) {
        addButton(SELL);
    } else if (type != BuildingType::Garbage && type != BuildingType::None) {
        addButton(INFO);
    }
    if (hasRunningJob(building) && type != BuildingType::Worker && type != BuildingType::Bomb) {
        addButton(CANCEL);
        addButton(SPEED_UP);
    }
    if (canUpgrade(building)) {
        addButton(UPGRADE);
    }
    if (type == BuildingType::Barrack && isAtRest(building)) {
        addButton(TRAIN);
    }
    const auto* garbage = dynamic_cast<const PlayerGarbage*>(&building);
    if (garbage && garbage->status() == BuildingStatus::ST_IDLE) {
        const Garbage& record = garbage->record();
        addButton(REMOVE).updateAmountText(record.clean_cost_type, record.clean_cost_num);
    }
    if (const auto* producer = dynamic_cast<const PlayerOutputBuilding*>(&building)) {
        // Offered even when there is nothing to collect, but then switched off; `onFrame` keeps
        // that state current.
        Button& button = addButton(COLLECT);
        if (producer->produceType() == Resource::Oil) {
            button.updateIcon(IconFactory::instance().getOilIcon());
        }
        button.setOn(canCollect(building));
        _collectButton = weakOf(&button);
    }
}

BuildingClickTips::Button& BuildingClickTips::addButton(const Offer& offer) {
    const auto button = make<Button>(std::string(trim(AppConfig::text().getText(offer.captionKey))),
                                     weakCall(this, [this, offer] { onTap(offer); }),
                                     IconFactory::instance().getUIIconByName(offer.icon));
    button->setName(std::string(offer.name));
    // `_buttons` holds the button by reference count, so the result stays good while the vector
    // grows, until `onSunk` clears it.
    return *_buttons.emplace_back(button);
}

void BuildingClickTips::onTap(const Offer& offer) {
    // Held for the whole call, as deselecting hides the bar while the action still needs the
    // building.
    const auto building = _shown.lock();
    // A button that is on its way out has been tapped already, or belongs to the last building.
    if (!building || building != _wanted.lock() || _phase == Phase::Sinking) {
        return;
    }
    // This hides the bar; left selected, the building would need two taps to bring it back.
    DisplayObjectMouseController::getInstance().deselect();
    if (BuildingActions::isOnHomeMap(*building->model())) {
        offer.action(building->model());
    }
}

void BuildingClickTips::onFrame() {
    placeRow();
    if (_phase != Phase::Up) {
        return;
    }
    const auto building = _shown.lock();
    // The building is gone, or its model no longer has a view.
    if (!building || !IsoBuilding::of(*building->model())) {
        hide();
    } else if (BuildingActions::isAtRest(*building->model()) != _wasAtRest) {
        // Only `_shown` is dropped. `_wanted` still names the building, so `move` sinks the row
        // and `onSunk` raises it again with the new offers; taps on the old buttons are ignored in
        // between.
        _shown.reset();
        move();
    } else if (const auto collect = _collectButton.lock()) {
        collect->setOn(BuildingActions::canCollect(*building->model()));
    }
}

void BuildingClickTips::placeRow() {
    // Rounded to whole pixels: a row 301 wide on a stage 1000 wide goes to 350, not 349.5.
    _row->setPosition(roundHalfUp((GameLayers::stageWidth() - _rowWidth) / 2),
                      GameLayers::stageHeight() - _row->maxHeight() - GUI::GAP);
}

} // namespace tavrenn
