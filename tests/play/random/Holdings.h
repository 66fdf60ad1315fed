#pragma once

#include <map>
#include <string>

namespace tavrenn {
class Player;
namespace gateway {
struct Account;
class Catalogue;
} // namespace gateway
} // namespace tavrenn

namespace tavrenn::test {

/// What a player owns, by name, in a form that the mere passing of time does not change: a unit
/// in training counts as a troop, and a building under way as finished. What the gateway credits
/// alone or by its own clock (cups, experience) is left out.
using Holdings = std::map<std::string, int>;

Holdings holdingsOf(const Player& player);
Holdings holdingsOf(const gateway::Account& account, const gateway::Catalogue& catalogue);

/// A line for each entry on which the two differ; empty when they agree.
std::string differences(Holdings client, Holdings gateway);

} // namespace tavrenn::test
