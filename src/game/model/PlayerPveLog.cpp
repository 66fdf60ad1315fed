/*
 * Turns the campaign's JSON text into entries by map id and answers from them.
 */
#include "game/model/PlayerPveLog.h"

#include "game/model/ModelLinks.h"
#include "platform/value/Convert.h"
#include "platform/value/Json.h"

namespace tavrenn {

void PlayerPveLog::setContent(const std::string& content) {
    if (content.empty()) {
        return;
    }
    _content = content;
    // The new text replaces the whole log, so maps absent from it lose their entries.
    _pveLog.clear();
    const Value maps = parseJson(content).value_or(Value());
    // The member's key is the map id: {"3": {"stars": 2, "oil": 100, "coin": 50}} stores 2, 100
    // and 50 under 3.
    for (const auto& [mapId, won] : maps.members()) {
        _pveLog[toInt(mapId)] = {won["stars"].toInt(), won["oil"].toInt(), won["coin"].toInt()};
    }
    // One achievement counts the stars.
    linked<IAchievementWindow>().update();
}

PlayerPveLog::Entry PlayerPveLog::entryOf(int mapId) const {
    const auto found = _pveLog.find(mapId);
    return found == _pveLog.end() ? Entry() : found->second;
}

int PlayerPveLog::totalStars() const {
    double stars = 0;
    for (const auto& [mapId, entry] : _pveLog) {
        stars += entry.stars;
    }
    return toInt(stars);
}

} // namespace tavrenn
