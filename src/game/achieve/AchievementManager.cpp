/*
 * Answers questions about the active player's achievements by joining two sources on every call:
 * the catalogue record, for thresholds and rewards, and the player's entries, for the server's
 * count and the claimed level. The progress gives the level reached, while the claimed level picks
 * the next threshold and reward. The update methods write to the same entries that the getters
 * read, so the next question already sees the new value. Without an active player the entries
 * count as empty and updates do nothing.
 */
#include "game/achieve/AchievementManager.h"

#include "game/model/GameObjectManager.h"
#include "game/model/ModelLinks.h"
#include "game/model/PlayerBuilding.h"
#include "platform/value/Strings.h"

#include <algorithm>

namespace tavrenn {

namespace {

Player* activePlayer() {
    return GameObjectManager::getInstance().activePlayer().get();
}

const Achievement& recordOf(std::string_view id) {
    return orBlank(GameObjectManager::getInstance().getAchievementById(id));
}

/// The progress of a quest type such as "building_220001".
int highestBuildingLevel(const Player& player, std::string_view questType) {
    // "building_220001" splits into "building" and "220001", and the second part is the item id to
    // look for. Any other number of parts gives 0, as does a player with no such building.
    const std::vector<std::string> parts = split(questType, "_");
    int highest = 0;
    if (contains(questType, "building") && parts.size() == 2) {
        for (const auto& building : player.getBuildingsByItemId(parts[1])) {
            highest = std::max(highest, building->level());
        }
    }
    return highest;
}

int nextReward(const Achievement& record, const rules::LevelList& rewards, int claimed) {
    // Reward lists are read by level, counted from 1. With 2 levels claimed and a maxLevel of 3
    // this is the figure for level 3; with 3 claimed it is 0.
    return claimed < record.maxLevel ? rewards.at(claimed + 1) : 0;
}

template <class Figure>
int sumOverCatalogue(Figure figureOf) {
    int sum = 0;
    for (const Achievement& record : GameObjectManager::getInstance().achievementMapArray()) {
        sum += figureOf(record);
    }
    return sum;
}

void updateEntries(std::string_view id, int AchievementEntry::*field, int value, bool refresh) {
    Player* player = activePlayer();
    if (!player) {
        return;
    }
    std::vector<AchievementEntry>& entries = player->achievementArr();
    if (std::ranges::count(entries, id, &AchievementEntry::itemid) == 0) {
        // A first report for an id adds an entry, so that the loop below has something to write
        // to. The field not being updated keeps its initial value.
        entries.push_back({std::string(id)});
    }
    for (AchievementEntry& entry : entries) {
        if (entry.itemid == id) {
            entry.*field = value;
        }
    }
    if (refresh) {
        linked<IAchievementWindow>().update();
    }
}

} // namespace

const std::vector<AchievementEntry>& AchievementManager::achievementArray() const {
    // The method returns a reference, so the empty answer has to outlive the call.
    static const std::vector<AchievementEntry> NONE;
    Player* player = activePlayer();
    return player ? player->achievementArr() : NONE;
}

int AchievementManager::getAchivementpoint(std::string_view id) const {
    for (const AchievementEntry& entry : achievementArray()) {
        // A count of 0 is taken as no count from the server, and the search falls through to what
        // the client can work out.
        if (entry.itemid == id && entry.count > 0) {
            return entry.count;
        }
    }
    const Player* player = activePlayer();
    if (!player) {
        return 0;
    }
    if (id == CAMPAIGN_STARS && player->pvelog()) {
        return player->pvelog()->totalStars();
    }
    return highestBuildingLevel(*player, recordOf(id).questType);
}

int AchievementManager::getAchievementLevel(std::string_view id) const {
    const rules::LevelList& thresholds = recordOf(id).needPoint;
    const int progress = getAchivementpoint(id);
    int reached = 0;
    // Stops at the first threshold not met. With thresholds 10, 50 and 100, a progress of 60 gives
    // level 2. The size is checked first, so that no level past the end is read.
    while (reached < thresholds.size() && progress >= thresholds.realAt(reached + 1)) {
        ++reached;
    }
    return reached;
}

int AchievementManager::getAchievementRewardLevel(std::string_view id) const {
    const std::vector<AchievementEntry>& entries = achievementArray();
    const auto entry = std::ranges::find(entries, id, &AchievementEntry::itemid);
    return entry == entries.end() ? 0 : entry->level;
}

int AchievementManager::getNextLevelNeedoint(std::string_view id) const {
    const rules::LevelList& thresholds = recordOf(id).needPoint;
    const int claimed = getAchievementRewardLevel(id);
    // With three thresholds and 2 levels claimed this is the third; with all 3 claimed it is -1.
    return claimed < thresholds.size() ? thresholds.at(claimed + 1) : -1;
}

int AchievementManager::getAchievementExpReward(std::string_view id) const {
    const Achievement& record = recordOf(id);
    return nextReward(record, record.experience, getAchievementRewardLevel(id));
}

int AchievementManager::getAchievementPointReward(std::string_view id) const {
    const Achievement& record = recordOf(id);
    return nextReward(record, record.pointReward, getAchievementRewardLevel(id));
}

int AchievementManager::getAchievementMaxPoint() const {
    return sumOverCatalogue([](const Achievement& record) { return record.maxLevel; });
}

int AchievementManager::getAchievementMyPoint() const {
    return sumOverCatalogue(
        [this](const Achievement& record) { return getAchievementRewardLevel(record.id); });
}

int AchievementManager::getAchievementRemainPoint() const {
    // An achievement with 3 levels reached and 1 claimed adds 2 to the result.
    const int reached = sumOverCatalogue(
        [this](const Achievement& record) { return getAchievementLevel(record.id); });
    return reached - getAchievementMyPoint();
}

void AchievementManager::updateAchieveLevel(std::string_view id, int level, bool refresh) {
    updateEntries(id, &AchievementEntry::level, level, refresh);
}

void AchievementManager::updateAchieveCount(std::string_view id, int count, bool refresh) {
    updateEntries(id, &AchievementEntry::count, count, refresh);
}

} // namespace tavrenn
