/*
 * Drives the sound manager's singleton on the virtual clock. The fixture points the content folder
 * at the test's own data folder and answers requests under /music/ with a generated tone, so music
 * needs no file on disk. Each test calls start() itself, because some set volumes, clear the data
 * folder or write a file before the manager is initialized.
 */
#include "platform/core/Environment.h"
#include "platform/http/Transfer.h"
#include "services/so/GameShareObjectStorage.h"
#include "services/sound/NorvSoundManager.h"
#include "support/ScopeTest.h"
#include "support/SoundFiles.h"

namespace tavrenn::test {
namespace {

constexpr const char* MUSIC = NorvSoundManager::MUSIC_GROUP;

class Sounds : public ScopeTest {
protected:
    Sounds() {
        Environment::instance().contentDir = dataDir();
        Transfers::instance().route(
            "/music/", [](const HttpRequest&) { return RoutedReply{mp3Tone(500, 0.1)}; });
    }

    static NorvSoundManager& manager() { return NorvSoundManager::getInstance(); }

    static void start() {
        manager().setDefaultGroupVolume(MUSIC, 1);
        manager().initialize({{"Horn", "horn.wav"}, {"Drum", "horn.wav"}});
    }
};

TEST_F(Sounds, GroupVolumesAreClampedAndSurviveARestart) {
    manager().setDefaultGroupVolume(MUSIC, 0.8);
    manager().setGroupVolume(MUSIC, 0.1);
    EXPECT_EQ(manager().getGroupVolume(MUSIC), 0.8) << "ignored before initialize";

    start();
    manager().setGroupVolume("unknown", 1);
    EXPECT_EQ(manager().getGroupVolume("unknown"), 0);
    manager().setGroupVolume(MUSIC, 1.7);
    EXPECT_EQ(manager().getGroupVolume(MUSIC), 1);
    manager().setGroupVolume(MUSIC, -0.2);

    // The last volume was clamped from -0.2 to 0. Only the data folder outlives the restart, and
    // start() sets the default of 1 again, so music that is off shows that the saved 0 wins over
    // the default.
    restartScope(START_TIME);
    start();
    EXPECT_FALSE(manager().isMusicOn());
    auto& store = GameShareObjectStorage::getInstance();
    EXPECT_EQ(store.get("NorvSoundManager.LAST_SAVED_VOLUME:NorvSoundManager.MUSIC_GROUP"),
              Value(0));
    EXPECT_EQ(store.get(NorvSoundManager::GLOBAL_VOLUME), Value(1));
}

TEST_F(Sounds, AStoreThatCannotBeOpenedLeavesTheVolumesInMemory) {
    Environment::instance().dataDir.clear();
    start();
    EXPECT_EQ(manager().getGroupVolume(MUSIC), 1);
    manager().setGroupVolume(MUSIC, 0.5);
    EXPECT_EQ(manager().getGroupVolume(MUSIC), 0.5);
    EXPECT_TRUE(GameShareObjectStorage::getInstance().get("any").isNull());
    EXPECT_FALSE(GameShareObjectStorage::getInstance().add("any", 1));
}

TEST_F(Sounds, AnEffectsRatioLastsUntilTheNextPlayOfItsGroup) {
    ASSERT_TRUE(writeFileAtomically(dataDir() + "/assets/horn.wav", wavTone(500, 0.1)));
    start();
    EXPECT_TRUE(manager().playSoundFX("Horn")) << "the game goes on without a device";
    EXPECT_FALSE(manager().playSoundFX("Flute"));
    EXPECT_THROW(manager().getSoundFX("Flute"), NorvSoundFXNotFoundError);

    ASSERT_TRUE(openSilentDevice());
    // The second play gives 0.5 again, not 0.25: a ratio replaces the one before instead of
    // multiplying it.
    manager().playSoundFX("Horn", 0.5);
    manager().playSoundFX("Horn", 0.5);
    EXPECT_EQ(manager().getSoundFX("Horn").currentVolume(), 0.5);
    manager().playSoundFX("Drum", 0.2);
    EXPECT_EQ(manager().getSoundFX("Horn").currentVolume(), 1);
}

TEST_F(Sounds, MusicStartsWhenItArrivesAndFadesToItsGroupsVolume) {
    ASSERT_TRUE(openSilentDevice());
    start();
    const auto track = manager().playStreamingSound("home", "/music/home.mp3");
    // This path is outside the routed /music/ and nothing wrote the file, so the failed load must
    // end as "not found" instead of staying "still loading".
    manager().playStreamingSound("lost", "/assets/lost.mp3");
    EXPECT_THROW(manager().getSoundFX("home"), NorvSoundFXStillLoadingError);
    run(SECOND);
    EXPECT_EQ(track->currentVolume(), 1);
    EXPECT_THROW(manager().getSoundFX("lost"), NorvSoundFXNotFoundError);

    manager().setGroupVolume(MUSIC, 0);
    run(SECOND / 2);
    // Half a second into a fade from 1 to 0, which moves frame by frame and so needs a tolerance.
    EXPECT_NEAR(track->currentVolume(), 0.5, 0.05);
    run(SECOND);
    EXPECT_EQ(track->currentVolume(), 0);

    const auto cached = manager().playStreamingSound("again", "/music/home.mp3");
    EXPECT_EQ(&manager().getSoundFX("again"), cached.get());
}

} // namespace
} // namespace tavrenn::test
