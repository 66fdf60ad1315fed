/*
 * Times the real program as a child process, from just before the fork until its log says that the
 * map stands. The log comes through a pipe, which also shows when the child ends without getting
 * that far. Accounts are saved once, in a scratch folder that all the launches share.
 */
#include "bench/GameRig.h"
#include "bench/Scenes.h"
#include "platform/core/Environment.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>

namespace tavrenn::bench {
namespace {

/// What the game logs when the last object of a map has been added.
constexpr char MAP_STANDS[] = "The map stands.";
/// A game that has not got that far by then is ended, which closes its log.
constexpr unsigned TIME_LIMIT_SECONDS = 120;

[[noreturn]] void becomeGame(const std::string& dataDir, int log) {
    const std::string program = Environment::programDir() + "/tavrenn";
    dup2(log, STDERR_FILENO);
    setenv("TAVRENN_LOG", "1", 1);
    // A pending alarm survives execl, so the limit set here holds for the game.
    alarm(TIME_LIMIT_SECONDS);
    execl(program.c_str(), program.c_str(), "--user", USER, "--data-dir", dataDir.c_str(), nullptr);
    // Reached only when execl fails. _exit skips the exit handlers and unwritten buffers copied
    // from the benchmark.
    _exit(EXIT_FAILURE);
}

/// Reads until the text has come, or to the end.
std::string readUntil(int file, std::string_view wanted) {
    std::string text;
    std::array<char, 4096> buffer{};
    // The whole text is searched after a read, since the wanted words may be split between two.
    while (text.find(wanted) == text.npos) {
        const ssize_t count = read(file, buffer.data(), buffer.size());
        if (count <= 0) {
            break;
        }
        text.append(buffer.data(), count);
    }
    return text;
}

double timeLaunch(const std::string& dataDir) {
    std::array<int, 2> log{};
    require(pipe(log.data()) == 0, "a pipe for the game's log");
    const double startedAt = now();
    const pid_t game = fork();
    require(game >= 0, "a process for the game");
    if (game == 0) {
        becomeGame(dataDir, log[1]);
    }
    // While this process kept a writing end open, the pipe would never report its end.
    close(log[1]);
    const std::string output = readUntil(log[0], MAP_STANDS);
    const double time = now() - startedAt;

    kill(game, SIGTERM);
    waitpid(game, nullptr, 0);
    close(log[0]);
    // Checked after the child is ended and reaped, so that a failed launch leaves no process
    // behind.
    require(output.find(MAP_STANDS) != output.npos, "the game to start; it said:\n" + output);
    return time;
}

} // namespace

Value launch(const Settings& settings) {
    const ScratchDir dataDir;
    {
        // The scope ends this gateway before the program opens the same folder.
        gateway::Gateway save({.databaseFile = databaseFile(),
                               .dataDir = dataDir.path(),
                               .secrets = gateway::Secrets::fromEnvironmentOrRandom()});
        setUpAccounts(save);
    }
    const int count = settings.isQuick ? 1 : 5;
    Samples times;
    for (int launch = 0; launch < count; ++launch) {
        times.add(timeLaunch(dataDir.path()));
    }
    return Value::object({{"scene", "launch"},
                          {"launches", count},
                          {"ready_ms", times.median()},
                          {"worst_ready_ms", times.worst()}});
}

} // namespace tavrenn::bench
