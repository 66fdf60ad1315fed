/*
 * Works out a bonus's coin reward, and switches the meter's glow on and off.
 */
#include "game/view/gui/bonus/BonusManager.h"

#include "game/model/GameObjectManager.h"
#include "platform/value/Convert.h"

namespace tavrenn {
namespace {

constexpr double MULTIPLE = 1.8;
constexpr Rgb HIGHLIGHT_COLOR = 0xF69E06;

} // namespace

int BonusManager::getCoinReward(const Bonus& bonus) {
    const auto& player = GameObjectManager::getInstance().activePlayer();
    // Without an active player the level is 0, and so is the reward. A multiple of 1 at level 3
    // gives 5.4, rounded up to 6.
    const double level = player ? player->level() : 0;
    return ceilToInt(bonus.multiple * level * MULTIPLE);
}

void BonusManager::highLight() {
    _mainContainer->setFilters({Filter::glow(HIGHLIGHT_COLOR, 1, 5, 5, 50, 3)});
}

void BonusManager::reset() {
    _mainContainer->setFilters({});
    _pickupCount = 0;
}

} // namespace tavrenn
