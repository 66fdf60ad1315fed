/*
 * Turns an account into JSON text and back, with one macro for each struct that names the members
 * to save. The member names are the JSON keys, so renaming one changes the saved form. A member
 * left out of its list is silently not saved, while a listed one that the text lacks makes the
 * whole read fail. Enums are saved as their numbers.
 */
#include "gateway/AccountJson.h"

#include <nlohmann/json.hpp>

// An empty optional is written as null, so its key is still present, as the macros require when
// reading. This must stand before the first conversion that uses it.
template <class T>
struct nlohmann::adl_serializer<std::optional<T>> {
    static void to_json(json& out, const std::optional<T>& value) {
        out = value ? json(*value) : json();
    }

    static void from_json(const json& in, std::optional<T>& value) {
        value = in.is_null() ? std::nullopt : std::optional(in.get<T>());
    }
};

namespace tavrenn::rules {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(TrainingEntry, itemid, producenumber)

} // namespace tavrenn::rules

namespace tavrenn::gateway {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Cell, x, y)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Price, resource, amount)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Loot, coin, oil)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Job, kind, hut, start, duration, paid)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Building, dataid, itemid, cell, level, job, endedJob, ruined,
                                   harvestTime, queue, queueStart)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Base, buildings, lastDataid)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(CampaignResult, stars, loot)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Target, itemid, loot)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Match, gameuid, cups, targets, revengeFor)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Answer, fingerprint, attempt, data)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Account, uid, gameuid, coin, oil, points, cup, exp, base, troops,
                                   shieldStart, shieldUnits, graveStones, plundered, campaignMap,
                                   campaign, match, searchPrice, feats, claimedLevels, quests,
                                   tutorialStep, gemsBought, trainingOil, isNew, sessionNonce,
                                   lastAnswer)

std::string accountToJson(const Account& account) {
    // Bytes that are not valid UTF-8 are replaced; by default dump would throw on them and the
    // account could not be saved.
    return nlohmann::json(account).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<Account> accountFromJson(const std::string& text) {
    try {
        // Broken syntax, a missing key and a value of the wrong type all throw from this one line,
        // under the same base class.
        return nlohmann::json::parse(text).get<Account>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

} // namespace tavrenn::gateway
