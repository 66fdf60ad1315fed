/*
 * Checks how achievement progress, reached levels and claimed levels are worked out for the active
 * player. Progress comes from the server's count or is derived from the player's own record.
 * Reached levels follow from the count and the catalogue's thresholds, while claimed levels choose
 * which threshold and reward come next. The goals used here are defined in the small catalogue of
 * the model fixture.
 */
#include "game/achieve/AchievementManager.h"

#include "../model/ModelTest.h"

namespace tavrenn::test {
namespace {

class AchievementManagerTest : public ModelTest {
public:
    AchievementManager& achievements = AchievementManager::getInstance();
};

TEST_F(AchievementManagerTest, ProgressIsTheServersCountOrElseWhatTheClientSees) {
    load(R"({"achievementArr": [{"itemid": 2, "count": 0, "level": 0}],
        "pvelog": {"content": "{\"1010101\": {\"stars\": 3}}"},
        "barrackBuildings": [{"itemid": "220001", "level": 5}, {"itemid": "220001", "level": 3}]})");
    // Goal 1 follows building 220001 and takes the highest of its levels, 5 rather than 5 + 3.
    // Goal 2 has a server count of 0, so the 3 stars in the battle log count instead.
    EXPECT_EQ(achievements.getAchivementpoint("1"), 5);
    EXPECT_EQ(achievements.getAchivementpoint("2"), 3);
    EXPECT_EQ(achievements.getAchivementpoint("unknown"), 0);

    achievements.updateAchieveCount("2", 1);
    // A count other than 0 from the server wins over the 3 stars, and it updates the existing row
    // instead of adding a second.
    EXPECT_EQ(achievements.getAchivementpoint("2"), 1);
    EXPECT_EQ(achievements.achievementArray().size(), 1U);
}

TEST_F(AchievementManagerTest, LevelsAreReachedAtTheirThresholdsAndClaimedOneByOne) {
    load("{}");
    // The thresholds are 10, 50 and 200, and a level is reached exactly at its threshold: 199 is
    // still level 2.
    const std::pair<int, int> reached[]{{9, 0}, {10, 1}, {199, 2}, {200, 3}};
    for (const auto& [count, level] : reached) {
        achievements.updateAchieveCount("4", count);
        EXPECT_EQ(achievements.getAchievementLevel("4"), level) << count;
    }

    // The next goal follows the claimed level, not the reached one. With 2 claimed it is the third
    // threshold, 200. With all 3 claimed there is none left, which reads as -1 with empty rewards.
    const std::array<int, 4> claims[]{{0, 10, 1, 5}, {2, 200, 3, 7}, {3, -1, 0, 0}};
    for (const auto& [claimed, threshold, experience, gems] : claims) {
        achievements.updateAchieveLevel("4", claimed);
        EXPECT_EQ(achievements.getNextLevelNeedoint("4"), threshold);
        EXPECT_EQ(achievements.getAchievementExpReward("4"), experience);
        EXPECT_EQ(achievements.getAchievementPointReward("4"), gems);
        EXPECT_EQ(achievements.getAchievementRemainPoint(), 3 - claimed);
    }

    achievements.updateAchieveLevel("unknown", 2);
    EXPECT_EQ(achievements.getAchievementMyPoint(), 3);
    // The maximum adds up the levels of the catalogue's goals, 2 + 1 + 3; the unknown id
    // contributes to neither total.
    EXPECT_EQ(achievements.getAchievementMaxPoint(), 6);
}

} // namespace
} // namespace tavrenn::test
