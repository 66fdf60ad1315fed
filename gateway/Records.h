#pragma once

#include "gateway/Estate.h"
#include "platform/value/Value.h"

/// An account in the forms that the client reads.
namespace tavrenn::gateway {

/// A base as anyone may see it.
Value publicRecord(const Catalogue& catalogue, const Account& account, const Estate& estate);

/// The whole player record, with jobs, queues and troops.
Value ownRecord(const Catalogue& catalogue, const Account& account, const Estate& estate);

/// The player's totals.
Value balanceRecord(const Account& account);

/// The "updatedBuildings" list: what the town hall and the storages hold.
Value holdingsRecord(const Account& account, const Estate& estate);

Value campaignRecord(const Account& account);

/// The JSON from which a replay rebuilds a base.
std::string defenceLogOf(const Catalogue& catalogue, const Base& base);

/// An attack, from the defender's side.
struct Defence {
    std::string attacker;
    int attackerCups = 0;
    int stars = 0;
    int cupChange = 0;
    Loot loot;
    std::string attackLog;
    std::string defenceLog;
    int battleMillis = 0;
    Seconds time = 0;
};

Value defenceRecord(const Defence& defence);

} // namespace tavrenn::gateway
