#pragma once

#include "support/ScopeTest.h"

#include <sys/types.h>

#include <optional>
#include <vector>

namespace tavrenn::test {

/// Polls in real time, for what another process does. False when it did not hold in two minutes.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

/// Another program, which is killed with this object if it still runs.
class Process {
public:
    using Words = std::vector<std::string>;

    /// The environment is this one's, changed as by `env`: "NAME=value", or "-uNAME" to unset.
    explicit Process(const Words& command, const Words& environment = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// What it has written so far, to either stream.
    std::string output() const;
    /// False when it ends without having written that.
    [[nodiscard]] bool waitForOutput(std::string_view piece);
    void signal(int number) const;
    /// Its exit code; -1 when a signal ended it or it does not end.
    int wait();

private:
    bool hasEnded();

    TempDir _folder;
    pid_t _pid = 0;
    std::optional<int> _exitCode;
};

} // namespace tavrenn::test
