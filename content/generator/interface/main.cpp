/*
 * Runs the interface's generators as six jobs in parallel, passing on the data folder and the
 * content root that runProgram() supplies.
 */
#include "common/Parallel.h"
#include "common/Program.h"
#include "interface/Clips.h"
#include "interface/Sheets.h"

#include <array>

/// Draws the interface's atlases, pictures and clip libraries.
int main(int argc, char** argv) {
    using namespace tavrenn::content;
    return runProgram(argc, argv, [](const std::string& dataDir, const std::string& root) {
        const std::array<std::function<void()>, 6> jobs = {
            [&] { writeWindowLibrary(dataDir, root); },
            [&] { writeCoverLibrary(root); },
            [&] { writeGuiAtlas(root); },
            [&] { writeIconAtlas(root); },
            [&] { writeDigits(root); },
            [&] { writeLoosePictures(root); },
        };
        // The jobs hold both paths by reference, so they have to finish before this lambda
        // returns.
        parallelFor(jobs.size(), [&](std::size_t job) { jobs[job](); });
    });
}
