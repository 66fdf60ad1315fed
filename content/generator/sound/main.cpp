/*
 * Composes the music and the effects and writes them to the sound folder under the root, as MP3
 * and WAV. Each job writes files of its own, so the jobs can run in parallel.
 */
#include "common/Image.h"
#include "common/Parallel.h"
#include "common/Program.h"
#include "sound/Effects.h"
#include "sound/Encoding.h"

#include <array>

/// Synthesises the sound effects and the music.
int main(int argc, char** argv) {
    using namespace tavrenn::content;
    return runProgram(argc, argv, [](const std::string&, const std::string& root) {
        const std::string folder = root + "/sound/";
        // The jobs refer to `folder`, so they must finish before this lambda returns.
        const std::array<std::function<void()>, 3> jobs = {
            [&] { saveText(folder + "game_loop.mp3", encodeMp3(composeHomeMusic())); },
            [&] { saveText(folder + "battle_bm.mp3", encodeMp3(composeBattleMusic())); },
            [&] {
                for (const auto& [name, sound] : composeEffects()) {
                    saveText(folder + name + ".wav", encodeWav(sound));
                }
            },
        };
        parallelFor(jobs.size(), [&](std::size_t job) { jobs[job](); });
    });
}
