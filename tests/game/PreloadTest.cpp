/*
 * Drives the preloader and the sound manager against replies made up on the spot, and checks what
 * was requested and when. The fixture writes requested addresses and finished batches into one
 * list, so a single comparison shows the requests and their order against the callbacks. The last
 * test leaves that fixture aside: it reads the built-in settings and plays the listed effects and
 * both music tracks on a silent device.
 */
#include "game/control/GameLoop.h"
#include "game/control/preload/PreloadController.h"
#include "game/util/sound/GameSoundMap.h"
#include "game/util/sound/StartGameBackgroundMusicCommand.h"
#include "platform/http/Transfer.h"
#include "services/config/AppConfig.h"
#include "services/config/ContentFile.h"
#include "services/sound/NorvSoundManager.h"
#include "support/ScopeTest.h"
#include "support/SoundFiles.h"

#include <gmock/gmock.h>

namespace tavrenn::test {
namespace {

using testing::ElementsAre;

class Preload : public ScopeTest {
protected:
    Preload() {
        AppConfig::env().populate("sound_assets_url=/far/$.mp3\nanimations_assets_url=/far/");
        // Answers whatever lies under /far/ one second late with a short tone, image addresses
        // included. The address is noted when the request arrives, not when the reply does, so a
        // test can see a batch that is still waiting.
        Transfers::instance().route("/far/", [this](const HttpRequest& request) {
            happened.push_back(request.url);
            return RoutedReply{.body = mp3Tone(500, 0.05), .delayMillis = SECOND};
        });
    }

    Callback noting(const char* what) {
        return [this, what] { happened.push_back(what); };
    }

    std::vector<std::string> happened;
};

TEST_F(Preload, TheQueueGoesBatchByBatchWhateverFails) {
    PreloadController& preload = PreloadController::instance();
    for (const char* name : {"0.jpg", "1.png", "2.clips", "3.png", "4.png"}) {
        preload.addFile({std::string("/far/") + name});
    }
    GameLoop::instance().start();
    preload.start();
    run(SECOND / 2);
    // Three requests go out first and their replies take a second, so after half a second the
    // other two must still be held back.
    EXPECT_THAT(happened, ElementsAre("/far/1.png", "/far/2.clips", "/far/3.png"));
    happened.clear();
    run(SECOND);
    EXPECT_THAT(happened, ElementsAre("/far/0.jpg", "/far/4.png"));
}

TEST_F(Preload, SoundBatchesRunInTurnAndBecomeEffects) {
    PreloadController& preload = PreloadController::instance();
    // The second name would lead out of the assets folder, so it is not requested, yet its batch
    // still reports back.
    preload.preLoadSoundData({"Horn", "../secret"}, noting("first"));
    // An empty batch has nothing to load but keeps its turn between its neighbours.
    preload.preLoadSoundData({}, noting("second"));
    preload.preLoadSoundData({"Drum"}, noting("third"));
    run(3 * SECOND);
    preload.preLoadEffectData({"Smoke"}, noting("effects"));
    run(2 * SECOND);
    EXPECT_THAT(happened, ElementsAre("/far/Horn.mp3", "first", "second", "/far/Drum.mp3", "third",
                                      "/far/Smoke.clips", "effects"));
    EXPECT_TRUE(NorvSoundManager::getInstance().playSoundFX("Drum"));
}

using GameSounds = ScopeTest;

TEST_F(GameSounds, EveryShippedEffectAndBothTracksPlay) {
    ASSERT_TRUE(openSilentDevice());
    AppConfig::env().populate(readFile(builtInFile("game_env")).value_or(""));
    NorvSoundManager& sounds = NorvSoundManager::getInstance();
    sounds.initialize(GameSoundMap::getSoundFxLookup());
    for (const SoundEffect& effect : GameSoundMap::getSoundFxLookup()) {
        EXPECT_NE(sounds.getSoundFX(effect.id).play(), nullptr) << effect.id;
        sounds.getSoundFX(effect.id).cancel();
    }

    StartGameBackgroundMusicCommand().execute();
    run(2 * SECOND);
    // The battle track stays at volume 0 until the volume of its group is raised.
    EXPECT_EQ(sounds.getSoundFX("background_music").currentVolume(), 0.5);
    EXPECT_EQ(sounds.getSoundFX("battle_background_music").currentVolume(), 0);
    sounds.setGroupVolume(NorvSoundManager::BATTLE_MUSIC_GROUP, 0.5);
    run(2 * SECOND);
    EXPECT_EQ(sounds.getSoundFX("battle_background_music").currentVolume(), 0.5);
}

} // namespace
} // namespace tavrenn::test
