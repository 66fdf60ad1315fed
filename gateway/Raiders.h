#pragma once

#include "gateway/Records.h"

#include <random>

/// Made-up players, so that someone who plays alone still has opponents. A raider is not stored:
/// its base and stock follow from its name, which serves as its game user id.
namespace tavrenn::gateway {

std::string drawRaiderName(std::mt19937& random);

/// The raider of that name, about as strong as its rival.
Account makeRaider(const Catalogue& catalogue, const std::string& name, const Account& rival);

/// A small raid that a new player's base has beaten off, to watch and to avenge.
Defence firstRaid(const Catalogue& catalogue, Account account, const std::string& raider,
                  Seconds now);

} // namespace tavrenn::gateway
