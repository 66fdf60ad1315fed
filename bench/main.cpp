/*
 * Runs the chosen benchmark scenes one after another, each in a forked child, and reports through
 * the exit status whether they all succeeded. The options are parsed first, then a display is
 * looked for, and then the scene table is walked. The child measures, rounds and prints, while the
 * parent learns the outcome from the child's exit status alone. Without a display the process
 * replaces itself with the same command under `xvfb-run`, which starts again from `main`.
 */
#include "bench/Scenes.h"
#include "platform/core/Log.h"
#include "platform/value/Json.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>

namespace tavrenn::bench {
namespace {

struct Scene {
    const char* name;
    Value (*run)(const Settings&);
};

// The table's order is the order of running, and its names are the ones the command line accepts.
// The two lambdas capture nothing, so they convert to the plain function pointer in `run`.
constexpr Scene SCENES[] = {
    {"sprites", sprites},
    {"home", home},
    {"camera", camera},
    {"shop", shop},
    {"battle", [](const Settings& settings) { return battle(settings, "battle", 150); }},
    {"battle-300", [](const Settings& settings) { return battle(settings, "battle-300", 300); }},
    {"launch", launch},
    {"windows", windows},
    {"switches", switches},
};

/// With every number in it rounded to three decimals.
Value rounded(const Value& value) {
    // Scaling by 1000 and back does the rounding: 1.23456 becomes 1234.56, then 1235, then 1.235.
    if (value.isNumber()) {
        return std::round(value.toNumber() * 1000) / 1000;
    }
    if (value.isList()) {
        Value::List items;
        std::ranges::transform(value.items(), std::back_inserter(items), rounded);
        return items;
    }
    Value copy = value;
    for (const auto& [name, member] : value.members()) {
        copy.set(name, rounded(member));
    }
    return copy;
}

/// Prints the scene's line, or why there is none.
bool report(const Scene& scene, const Settings& settings) {
    bool isSound = true;
    const auto fail = [&](std::string_view reason) {
        fmt::print(stderr, "tavrenn-bench: {}: {}\n", scene.name, reason);
        isSound = false;
    };
    // `fail` refers to locals of this call, so the earlier handler has to be back in place before
    // the function returns.
    const FaultHandler previous = setFaultHandler(fail);
    guarded([&] { fmt::print("{}\n", toJson(rounded(scene.run(settings)))); });
    setFaultHandler(previous);
    return isSound;
}

/// In a process of its own, so that no scene inherits another's memory or its warm caches.
bool reportApart(const Scene& scene, const Settings& settings) {
    // A failed fork gives -1, which is tested before `waitpid`, because `waitpid(-1)` would wait
    // for any child. A child that a signal killed has no exit status, so `WIFEXITED` sorts it out
    // as a failure too.
    const pid_t child = fork();
    if (child == 0) {
        // `exit` flushes the printed JSON and keeps the child from returning into the parent's
        // loop over the scenes.
        std::exit(report(scene, settings) ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0 || !WIFEXITED(status)) {
        fmt::print(stderr, "tavrenn-bench: {}: its process failed\n", scene.name);
        return false;
    }
    return WEXITSTATUS(status) == EXIT_SUCCESS;
}

bool hasDisplay() {
    // A variable that is set but empty counts as missing.
    const auto isSet = [](const char* name) { return std::getenv(name) && *std::getenv(name); };
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("SDL_VIDEODRIVER");
}

/// Returns only when it cannot.
void restartUnderXvfb(int argc, char** argv) {
    fmt::print(stderr, "tavrenn-bench: there is no display, so this runs under Xvfb\n");
    std::vector<const char*> command{"xvfb-run", "-a", "-s", "-screen 0 1280x720x24 -noreset"};
    // The range runs one past the last argument to take in the null pointer at `argv[argc]`, which
    // `execvp` needs as the end of its list.
    command.insert(command.end(), argv, argv + argc + 1);
    execvp(command.front(), const_cast<char**>(command.data()));
    fmt::print(stderr, "tavrenn-bench: cannot run xvfb-run: {}\n", std::strerror(errno));
}

int run(int argc, char** argv) {
    std::vector<std::string> names;
    std::ranges::transform(SCENES, std::back_inserter(names), &Scene::name);
    std::vector<std::string> chosen = names;
    Settings settings;

    CLI::App app("Measures Tavrenn's speed and memory, and prints a line of JSON for each scene.");
    app.add_option("scenes", chosen, "The scenes to run (default: all)")
        ->check(CLI::IsMember(names));
    app.add_flag("--quick", settings.isQuick, "Only check that the scenes work");
    app.add_option("--pictures", settings.pictureDir, "Save each scene's last frame in this folder")
        ->check(CLI::ExistingDirectory);
    // On bad options, and on `--help`, this macro returns from `run`, so neither needs a display.
    CLI11_PARSE(app, argc, argv);

    if (!hasDisplay()) {
        restartUnderXvfb(argc, argv);
        return EXIT_FAILURE;
    }
    // Sound is decoded and mixed as in play, and not heard.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    int failures = 0;
    // Walking the table instead of `chosen` keeps the table's order and runs a scene once even if
    // it was named twice. A failure is counted and the remaining scenes still run.
    for (const Scene& scene : SCENES) {
        if (std::ranges::count(chosen, scene.name) > 0) {
            failures += !reportApart(scene, settings);
        }
    }
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace tavrenn::bench

int main(int argc, char** argv) {
    // An exception that leaves `report` in a child unwinds to here as well, and the child's
    // failure status then tells the parent.
    try {
        return tavrenn::bench::run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tavrenn-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
