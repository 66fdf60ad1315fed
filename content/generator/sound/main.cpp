#include "common/Image.h"
#include "common/Parallel.h"
#include "sound/Effects.h"
#include "sound/Encoding.h"

#include <array>
#include <exception>
#include <fmt/core.h>

int main(int argc, char** argv) {
    using namespace tavrenn::content;
    if (argc != 3) {
        fmt::print(stderr, "Usage: tavrenn-generate-sound DATA_DIR OUT_DIR\n");
        return 2;
    }
    const std::string folder = std::string(argv[2]) + "/sound/";
    const std::array<std::function<void()>, 3> jobs = {
        [&] { saveText(folder + "game_loop.mp3", encodeMp3(composeHomeMusic())); },
        [&] { saveText(folder + "battle_bm.mp3", encodeMp3(composeBattleMusic())); },
        [&] {
            for (const auto& [name, sound] : composeEffects()) {
                saveText(folder + name + ".wav", encodeWav(sound));
            }
        },
    };
    try {
        parallelFor(jobs.size(), [&](std::size_t job) { jobs[job](); });
    } catch (const std::exception& error) {
        fmt::print(stderr, "Cannot generate the sounds: {}\n", error.what());
        return 1;
    }
    return 0;
}
