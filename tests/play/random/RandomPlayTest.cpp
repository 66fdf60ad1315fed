#include "platform/value/Convert.h"
#include "play/random/RandomPlayer.h"

#include <fmt/core.h>

#include <cstdlib>

// A longer run, or the replay of a failure:
//
//     TAVRENN_SEED=100 TAVRENN_SEEDS=20 TAVRENN_MINUTES=30 play_tests --gtest_filter='*RandomPlay*'
//
// plays twenty seeds from 100 on, for thirty minutes of frames each. TAVRENN_LOG=1 shows every
// move.
namespace tavrenn::test {
namespace {

int setting(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    return text ? toInt(text) : otherwise;
}

const int FIRST_SEED = setting("TAVRENN_SEED", 0);
const int SEEDS = setting("TAVRENN_SEEDS", 3);
const int MINUTES = setting("TAVRENN_MINUTES", 10);

class RandomPlay : public RandomPlayer, public testing::WithParamInterface<int> {
protected:
    RandomPlay() : RandomPlayer(GetParam()) {}

    ~RandomPlay() override {
        fmt::print("{:.2f} hours of game time, {:.2f} of them frame by frame\n", gameTime() / HOUR,
                   steppedTime() / HOUR);
        for (const auto& [event, times] : tally()) {
            fmt::print("{:6} {}\n", times, event);
        }
    }
};

TEST_P(RandomPlay, BreaksNothing) {
    play(MINUTES * MINUTE);
    EXPECT_TRUE(tally().contains("audits"));
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomPlay, testing::Range(FIRST_SEED, FIRST_SEED + SEEDS),
                         testing::PrintToStringParamName());

} // namespace
} // namespace tavrenn::test
