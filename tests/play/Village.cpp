/*
 * Turns a player's intentions into taps on buildings, the action bar and the open window.
 * Everything goes through the interface, so a button that is not on show cannot be used, and
 * `offers` tells what the bar holds at that moment.
 */
#include "play/Village.h"

#include "game/view/gui/buttons/GuiBtimapBuildingTipButton.h"
#include "game/view/tooltip/BuildingClickTips.h"

namespace tavrenn::test {

void Village::act(const PlayerBuilding& model, std::string_view button) {
    tapBuilding(model);
    // The first tap on a mine that is ready only collects.
    if (!BuildingClickTips::instance().isShowing()) {
        tapBuilding(model);
    }
    tapButton(button);
}

// `nth` picks among buildings that share a key, counting from 0.
void Village::upgrade(std::string_view key, int nth) {
    act(building(key, nth), "upgrade");
    tapButton("confirm");
}

void Village::queueUp(std::string_view troop, int units) {
    for (int unit = 0; unit < units; ++unit) {
        tapButton(troop);
    }
}

std::vector<std::string> Village::offers() {
    std::vector<std::string> names;
    for (const auto& button : BuildingClickTips::instance().buttons()) {
        names.push_back(button->name());
    }
    return names;
}

int Village::armyOf(const std::string& itemid) {
    return player().getPlayerPetById(itemid)->number();
}

} // namespace tavrenn::test
