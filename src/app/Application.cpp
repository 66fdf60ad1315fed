#include "app/Application.h"

#include "app/Client.h"
#include "app/LaunchOptions.h"
#include "gateway/Gateway.h"
#include "gateway/GatewayServer.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Environment.h"
#include "platform/device/Device.h"
#include "platform/render/Window.h"
#include "services/config/ContentFile.h"
#include "services/extensions/ExtensionSettings.h"
#include "services/proxy/WobProxyManager.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

namespace tavrenn {
namespace {

using gateway::Secrets;

void useDataFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error && access(folder.c_str(), R_OK | W_OK | X_OK) != 0) {
        error.assign(errno, std::generic_category());
    }
    if (error) {
        throw std::runtime_error("Cannot save data in " + folder + ": " + error.message());
    }
    // A limit on the size of files then fails a write, as a full disk does, and kills nothing.
    std::signal(SIGXFSZ, SIG_IGN);
    Environment::instance().dataDir = folder;
}

/// What outside services have issued to the game comes from the environment, never from a file
/// that ships with it. The stand-ins need none of it.
void readServiceKeys() {
    const auto variable = [](const char* name) -> std::string {
        const char* value = std::getenv(name);
        return value ? value : "";
    };
    ExtensionSettings::instance() = {.payAppId = variable("TAVRENN_PAY_APP_ID"),
                                     .analyticsKey = variable("TAVRENN_ANALYTICS_KEY")};
    WobProxyManager::instance().portal = {.address = variable("TAVRENN_PORTAL_URL"),
                                          .gameKey = variable("TAVRENN_PORTAL_GAME_KEY"),
                                          .userId = variable("TAVRENN_PORTAL_USER"),
                                          .authKey = variable("TAVRENN_PORTAL_AUTH_KEY")};
}

/// Keeps a folder to this process. The system lets go of it however the process ends.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder)
        : _descriptor(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
        // A file system without locks is no reason not to play.
        if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            close(_descriptor);
            throw std::runtime_error("The game is already running on " + folder +
                                     ": close it, or give this copy another --data-dir");
        }
    }
    ~FolderLock() { close(_descriptor); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int _descriptor;
};

/// The game's own server, on a free loopback port.
struct EmbeddedGateway {
    explicit EmbeddedGateway(const Secrets& secrets)
        : core({.databaseFile = builtInFile("database.local.xml"),
                .dataDir = Environment::instance().dataDir,
                .secrets = secrets}) {}

    /// Two copies on one save would keep ending each other's session.
    FolderLock lock{Environment::instance().dataDir};
    gateway::Gateway core;
    gateway::GatewayServer server{core};
};

} // namespace

void runApplication(const LaunchOptions& options) {
    // It outlives the scope: a server waits for its clients to hang up before it stops.
    std::optional<EmbeddedGateway> embedded;
    const Scope scope;
    useDataFolder(options.dataDir);
    readServiceKeys();

    ClientOptions client{.identity = {options.user, options.language}};
    if (options.gateway.empty()) {
        client.secrets = Secrets::fromEnvironmentOrRandom();
        client.gatewayUrl = embedded.emplace(client.secrets).server.url();
    } else {
        client.secrets = Secrets::fromEnvironment();
        client.gatewayUrl = options.gateway;
    }

    prefetchContent();
    Window window({.title = "Tavrenn",
                   .width = options.width,
                   .height = options.height,
                   .fullscreen = options.fullscreen});
    Mixer::instance().open();
    Device::instance().setBrowser(Device::systemBrowser());
    startClient(client);
    window.run();
}

} // namespace tavrenn
