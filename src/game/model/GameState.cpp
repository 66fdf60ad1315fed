/*
 * Holds the current game state, `HOME` until another is stored; storing only writes the value and
 * dispatches no event.
 */
#include "game/model/GameState.h"

#include "platform/core/Scope.h"

#include <array>

namespace tavrenn {

namespace {

struct CurrentState {
    GameState value = GameState::HOME;
};

} // namespace

GameState gameState() {
    return single<CurrentState>().value;
}

void storeGameState(GameState state) {
    single<CurrentState>().value = state;
}

std::string_view gameStateName(GameState state) {
    static constexpr std::array<std::string_view, 11> NAMES{
        "HOME",          "FIGHTWAITING", "REVENGE",   "FIGHT",       "FIGHTOVER",      "REFIGHT",
        "WAITINGREPLAY", "NEIGHBOR",     "MAP_EDITE", "REFIGHTOVER", "LOADINGUSERDATA"};
    // The names must follow the enum's order. `at` throws `std::out_of_range` for a value past the
    // last name instead of reading beyond the array.
    return NAMES.at(static_cast<std::size_t>(state));
}

} // namespace tavrenn
