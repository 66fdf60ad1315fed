/*
 * Runs another program for a test and watches it in real time. The constructor starts it through
 * env, with both output streams going to a file in a temporary folder; output() reads that file,
 * and the waiting methods poll it or the process state. hasEnded() collects the exit status, on
 * which signal(), wait() and the destructor rely.
 */
#include "support/Process.h"

#include "platform/core/Files.h"
#include "platform/value/Strings.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace tavrenn::test {

bool eventually(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto giveUpAt = std::chrono::steady_clock::now() + 2min;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUpAt) {
            return false;
        }
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

Process::Process(const Words& command, const Words& environment) {
    std::vector<const char*> arguments{"env"};
    // The environment words go first, because env takes the first word that is neither an option
    // nor an assignment as the command.
    for (const Words* words : {&environment, &command}) {
        for (const std::string& word : *words) {
            arguments.push_back(word.c_str());
        }
    }
    arguments.push_back(nullptr);

    const std::string log = _folder.path() + "/output";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT,
                                     0600);
    // Sharing one open file keeps a common write position, so the two streams do not overwrite
    // each other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawnp(&_pid, "env", &actions, nullptr,
                                   const_cast<char**>(arguments.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::runtime_error("Cannot start " + command.front());
    }
}

Process::~Process() {
    if (!hasEnded()) {
        signal(SIGKILL);
        waitpid(_pid, nullptr, 0);
    }
}

std::string Process::output() const {
    return readFile(_folder.path() + "/output").value_or("");
}

bool Process::waitForOutput(std::string_view piece) {
    const auto isWritten = [&] { return contains(output(), piece); };
    // Looks once more after the end, since the last output may come between the two checks.
    return eventually([&] { return isWritten() || hasEnded(); }) && isWritten();
}

void Process::signal(int number) const {
    // Once the status is collected, the system may give the process id to another program.
    if (!_exitCode) {
        kill(_pid, number);
    }
}

int Process::wait() {
    return eventually([this] { return hasEnded(); }) ? *_exitCode : -1;
}

bool Process::hasEnded() {
    if (int status = 0; !_exitCode && waitpid(_pid, &status, WNOHANG) == _pid) {
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return _exitCode.has_value();
}

} // namespace tavrenn::test
