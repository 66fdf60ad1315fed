#pragma once

#include <string_view>

namespace tavrenn {

/// Which map is on screen, and in which phase.
enum class GameState {
    HOME,            ///< The player's own base.
    FIGHTWAITING,    ///< Scouting before a battle.
    REVENGE,         ///< Scouting before a revenge.
    FIGHT,           ///< The battle runs.
    FIGHTOVER,       ///< The battle has ended and its log was sent.
    REFIGHT,         ///< A stored battle is being replayed.
    WAITINGREPLAY,   ///< The replay has run out.
    NEIGHBOR,        ///< A neighbour's base is visited.
    MAP_EDITE,       ///< The map editor.
    REFIGHTOVER,     ///< Never entered.
    LOADINGUSERDATA, ///< Never entered.
};

/// The current state, HOME at first. It is kept here so that models need not know the game flow.
GameState gameState();

inline bool isAtHome() {
    return gameState() == GameState::HOME;
}

/// Only stores the state. For the game flow, which announces the change, and for tests.
void storeGameState(GameState state);

std::string_view gameStateName(GameState state);

} // namespace tavrenn
