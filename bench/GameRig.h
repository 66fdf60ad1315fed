#pragma once

#include "bench/Rig.h"
#include "gateway/Gateway.h"

namespace tavrenn::bench {

/// The user that the benchmark plays as.
inline constexpr char USER[] = "player";

/// The game's database, for a gateway.
std::string databaseFile();

/// Gives the user the fullest base that the rules allow, with full camps, and makes one opponent
/// whose base is as strong.
void setUpAccounts(gateway::Gateway& gateway);

/// A folder of its own for saved data, which goes with this object.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::string& path() const { return _path; }

private:
    std::string _path;
};

/// What must outlive the client.
struct Backstage {
    Backstage();

    ScratchDir dataDir;
    gateway::Gateway server;
};

/// The real client in the rig's window, started and at its home base. The gateway is called
/// directly, and off the clock: in the game it has threads of its own.
class GameRig : private Backstage, public Rig {
public:
    explicit GameRig(const Settings& settings);

    /// Each runs until the map stands and the camera has zoomed in on it.
    void goHome();
    void scoutOpponent();

    /// Runs until nothing is loading, no reply is awaited and no window is sliding.
    void settle();

private:
    void waitForMap();
};

} // namespace tavrenn::bench
