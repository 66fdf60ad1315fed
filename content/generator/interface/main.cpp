#include "common/Parallel.h"
#include "interface/Clips.h"
#include "interface/Sheets.h"

#include <array>
#include <exception>
#include <fmt/core.h>

int main(int argc, char** argv) {
    using namespace tavrenn::content;
    if (argc != 3) {
        fmt::print(stderr, "Usage: tavrenn-generate-interface DATA_DIR OUT_DIR\n");
        return 2;
    }
    const std::string dataDir = argv[1];
    const std::string root = argv[2];
    const std::array<std::function<void()>, 6> jobs = {
        [&] { writeWindowLibrary(dataDir, root); },
        [&] { writeCoverLibrary(root); },
        [&] { writeGuiAtlas(root); },
        [&] { writeIconAtlas(root); },
        [&] { writeDigits(root); },
        [&] { writeLoosePictures(root); },
    };
    try {
        parallelFor(jobs.size(), [&](std::size_t job) { jobs[job](); });
    } catch (const std::exception& error) {
        fmt::print(stderr, "Cannot generate the interface art: {}\n", error.what());
        return 1;
    }
    return 0;
}
