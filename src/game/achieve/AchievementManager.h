#pragma once

#include "game/model/Player.h"
#include "platform/core/Scope.h"

namespace tavrenn {

/// The active player's standing in each achievement. It keeps nothing itself: every answer is
/// worked out from the catalogue and the player. An id that the catalogue lacks has no levels.
class AchievementManager {
public:
    /// Counted by the client, from the campaign log.
    static constexpr char CAMPAIGN_STARS[] = "2";
    /// Counted by the server, which reports it with a garbage removal or a speed-up.
    static constexpr char GARBAGE_CLEARED[] = "4";

    explicit AchievementManager(SingleKey) {}
    static AchievementManager& getInstance() { return single<AchievementManager>(); }

    const std::vector<AchievementEntry>& achievementArray() const;

    /// The progress: the server's count when it has one, else what the client can see.
    int getAchivementpoint(std::string_view id) const;
    /// How many levels the progress has reached.
    int getAchievementLevel(std::string_view id) const;
    /// How many levels have been claimed.
    int getAchievementRewardLevel(std::string_view id) const;
    /// The threshold of the next level to claim; -1 when there is none.
    int getNextLevelNeedoint(std::string_view id) const;
    /// The experience and the gems that the next claim pays.
    int getAchievementExpReward(std::string_view id) const;
    int getAchievementPointReward(std::string_view id) const;

    /// Over all achievements: the levels there are, those claimed, and those waiting to be.
    int getAchievementMaxPoint() const;
    int getAchievementMyPoint() const;
    int getAchievementRemainPoint() const;

    /// Record what the server has said. `refresh` also updates the achievement window.
    void updateAchieveLevel(std::string_view id, int level, bool refresh = false);
    void updateAchieveCount(std::string_view id, int count, bool refresh = false);
};

} // namespace tavrenn
