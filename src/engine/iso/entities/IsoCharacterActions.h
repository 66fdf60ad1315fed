#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tavrenn {

/// What a character is seen doing.
enum class IsoCharacterActions : std::uint8_t {
    /// These two are drawn facing south-west only.
    IDLE,
    HELLO,
    MOVE,
    /// Also a builder's work.
    ATTACK,
    FADEOUT,
    NONE,
};

inline constexpr std::array BASIC_ACTIONS{IsoCharacterActions::IDLE, IsoCharacterActions::HELLO,
                                          IsoCharacterActions::MOVE, IsoCharacterActions::ATTACK,
                                          IsoCharacterActions::FADEOUT};

/// The name that an action has in the keys of frames.
constexpr std::string_view actionName(IsoCharacterActions action) {
    constexpr std::array<std::string_view, 6> NAMES{"Idle",   "Hello",   "Move",
                                                    "Attack", "FadeOut", "None"};
    return NAMES[static_cast<std::size_t>(action)];
}

} // namespace tavrenn
