/*
 * Runs the game server as a program of its own. `main` turns the command line and the environment
 * into options, and `serve` builds the gateway and the server around it, then sleeps until SIGINT
 * or SIGTERM arrives. A standard exception on the way becomes one line on stderr and exit status
 * 1.
 */
#include "gateway/Gateway.h"
#include "gateway/GatewayServer.h"
#include "platform/core/Environment.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <csignal>

namespace {

using namespace tavrenn::gateway;

/// Serves until an interrupt or a request to terminate.
void serve(GatewayOptions options, const std::string& address, int port) {
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Declared before the server, which holds on to it by reference, so that it is destroyed after
    // the server.
    Gateway gateway(std::move(options));
    const GatewayServer server(gateway, address, port);
    fmt::print("Listening on {}\n", server.url());
    // Standard output to a pipe or a file is buffered in full, so without this the line would not
    // appear while the wait below lasts.
    std::fflush(stdout);

    int received = 0;
    // The signal is taken here and no handler runs, so the function returns normally and the
    // destructors stop the server.
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv) {
    try {
        GatewayOptions options;
        options.databaseFile = tavrenn::Environment::programDir() + "/assets/database.local.xml";
        std::string address = GatewayServer::LOOPBACK;
        int port = 0;

        CLI::App app("The Tavrenn game server, for several players. It and its clients need the "
                     "same TAVRENN_SIGNING_KEY and TAVRENN_LOG_SALT in their environment.");
        app.add_option("--port", port, "The port to listen on; 0 takes any free one")
            ->required()
            ->check(CLI::Range(0, 65535));
        app.add_option("--data-dir", options.dataDir, "The folder that keeps the accounts")
            ->required();
        app.add_option("--listen", address, "The address to listen on")->capture_default_str();
        CLI11_PARSE(app, argc, argv);
        // `required` only asks that the option is present; `--data-dir ""` gets past it.
        if (options.dataDir.empty()) {
            throw std::runtime_error("--data-dir must name a folder.");
        }

        options.secrets = Secrets::fromEnvironment();
        serve(std::move(options), address, port);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tavrenn-gateway: {}\n", error.what());
        return 1;
    }
}
