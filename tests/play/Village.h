#pragma once

#include "play/Shopping.h"

namespace tavrenn::test {

/// A player who knows the action bar and its windows as well as the shop.
class Village : public Shopping {
public:
    /// Taps a building, and then a button of its action bar.
    void act(const PlayerBuilding& model, std::string_view button);
    void act(std::string_view key, std::string_view button) { act(building(key), button); }
    void upgrade(std::string_view key, int nth = 0);
    /// Taps a card of the open training window that many times.
    void queueUp(std::string_view troop, int units);

    /// The names of the action bar's buttons, from left to right.
    static std::vector<std::string> offers();
    static int armyOf(const std::string& itemid);
};

} // namespace tavrenn::test
