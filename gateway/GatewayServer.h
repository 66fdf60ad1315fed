#pragma once

#include <memory>
#include <string>

namespace tavrenn::gateway {

class Gateway;

/// Serves a gateway over HTTP on threads of its own, from construction to destruction. It takes
/// POSTs on any path.
class GatewayServer {
public:
    static constexpr char LOOPBACK[] = "127.0.0.1";

    /// Port 0 takes any free one. Throws `std::runtime_error` when it cannot listen there.
    explicit GatewayServer(Gateway& gateway, const std::string& address = LOOPBACK, int port = 0);
    ~GatewayServer();

    int port() const;
    /// What a client takes as its gateway address.
    std::string url() const;

private:
    struct Listener;
    std::unique_ptr<Listener> _listener;
};

} // namespace tavrenn::gateway
