/*
 * Shows the troops left to deploy as a strip of slots and lets the player choose one. setData
 * turns the groups into list entries, and the list makes a BattlePetsPanel for each. Tapping a
 * slot runs addPet, which records it in FightController, the one place that knows the current
 * selection. After a group's number changes, updateNum must be called to refresh the count, the
 * frame and the portrait.
 */
#include "game/view/gui/battle/BattlePetsUI.h"

#include "game/GameLayers.h"
#include "game/control/battle/FightController.h"
#include "game/model/PlayerPetGroup.h"
#include "game/util/CCColors.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/components/Layout.h"
#include "game/view/components/list/ScrollTouchList.h"
#include "platform/display/Bitmap.h"
#include "platform/value/Convert.h"
#include "services/config/MapConfig.h"
#include "services/texture/Image.h"
#include "services/texture/ViewFactory.h"

#include <algorithm>

namespace tavrenn {
namespace {

constexpr char EMPTY_SLOT[] = "btlfight_select";
constexpr char SELECTED_SLOT[] = "btlfight_light";
constexpr char UNSELECTED_SLOT[] = "btlfight_drak";
constexpr double COUNT_TOP = 5;

/// Between the strip and the screen's edges, and between the strip and its list.
constexpr double MARGIN = 5;
constexpr double SLOT_GAP = 9;

} // namespace

void BattlePetsPanel::init() {
    TouchListCell::init();
    setSelectCallBack(weakCall(this, &BattlePetsPanel::addPet));
    _background = add(guiPicture(EMPTY_SLOT, AREA.width, AREA.height));
    _count = add(bodyText("", 25, CCColors::WHITE));
}

void BattlePetsPanel::layOut() {
    if (pet()) {
        setName("troop_" + pet()->itemid());
    }
    if (pet() && pet()->hasRecord()) {
        _portrait = make<Image>(portraitUrl(), toInt(AREA.width), toInt(AREA.height));
        // Inserted at the count's index, so the portrait lies above the background and below the
        // number.
        addChildAt(_portrait, getChildIndex(_count.get()));
    }
    updateNum();
}

void BattlePetsPanel::addPet() {
    // updateNum disables empty and spent slots, so they can't be selected.
    if (!enabled()) {
        return;
    }
    FightController& fight = FightController::instance();
    if (const auto previous = fight.selectedPlayerPetItem()) {
        // Unmarked before the new slot is marked; if both are the same slot, it ends up selected.
        previous->drawSelected(false);
    }
    fight.setSelectedPlayerPetItem(weakOf(this));
    drawSelected(true);
}

void BattlePetsPanel::drawSelected(bool selected) {
    _isSelected = selected;
    drawBG();
}

void BattlePetsPanel::updateNum() {
    _count->setText(hasTroops() ? "×" + std::to_string(pet()->number()) : "");
    alignIn(*_count, AREA, Anchor::Top, COUNT_TOP);
    // Must come before drawBG, which reads enabled() to choose the frame.
    setEnabled(hasTroops());
    drawBG();
}

bool BattlePetsPanel::hasTroops() const {
    return pet() && pet()->number() > 0;
}

std::string BattlePetsPanel::portraitUrl() const {
    const char* suffix = hasTroops() ? "_small" : "_small_dark";
    return MapConfig::getInstance().getPetAssectUrl(pet()->base_cache_key() + suffix);
}

void BattlePetsPanel::drawBG() {
    const char* frame = _isSelected && enabled() ? SELECTED_SLOT : UNSELECTED_SLOT;
    _background->setBitmapData(ViewFactory::getGUIBmpData(pet() ? frame : EMPTY_SLOT));
    if (_portrait) {
        // The address depends on whether troops are left, so it is worked out again on each
        // redraw.
        _portrait->reloadImage(portraitUrl());
    }
}

void BattlePetsUI::init() {
    add(guiPanel("btlfight_list_bg", width(), HEIGHT));
    _list = addNew<ScrollTouchList>(ScrollTouchList::Options{
        .width = width() - 2 * MARGIN, .height = HEIGHT - 2 * MARGIN, .gap = SLOT_GAP});
    _list->setPosition(MARGIN, MARGIN);
}

double BattlePetsUI::width() const {
    return GameLayers::stageWidth() - 2 * MARGIN;
}

void BattlePetsUI::setData(const std::vector<Ref<PlayerPetGroup>>& groups) {
    auto entries = groups;
    // Must run before the padding below, because it dereferences each group and the added entries
    // are null.
    std::erase_if(entries, [](const auto& group) { return group->number() <= 0; });
    // Three groups with troops get seven empty slots; twelve stay twelve.
    entries.resize(std::max(entries.size(), MIN_SLOTS));
    _list->setData<BattlePetsPanel>(std::move(entries));
}

// While the list still waits for its layout there are no current cells to pick, so this method
// registers itself and runs again on the event. The listener is then removed, or each later layout
// would reset the player's choice.
void BattlePetsUI::initSelectOne() {
    if (_list->needToLayout()) {
        _list->addEventListener(ScrollTouchList::LAYOUTED_EVENT, this,
                                &BattlePetsUI::initSelectOne);
        return;
    }
    _list->removeEventListeners(ScrollTouchList::LAYOUTED_EVENT, this);
    if (const auto all = slots(); !all.empty()) {
        all.front()->addPet();
    }
}

std::vector<Ref<BattlePetsPanel>> BattlePetsUI::slots() const {
    return _list->cells<BattlePetsPanel>();
}

} // namespace tavrenn
