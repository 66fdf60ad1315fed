#pragma once

#include "platform/http/HttpRequest.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace tavrenn {

/// How far a connection has come. Every member only ever moves forward.
struct ConnectionState {
    bool opened = false;
    /// The HTTP status, or 0 while there is none.
    int status = 0;
    std::string received;
    /// The announced length of the body, or 0.
    std::size_t total = 0;
    bool ended = false;
    std::optional<TransferError> error;
    std::string errorText;

    void fail(TransferError kind, std::string text);
};

/// One request on its way, whatever carries it. Destroying it abandons the request.
class Connection {
public:
    virtual ~Connection() = default;

    /// Does the work that is possible without waiting.
    virtual void advance() = 0;

    ConnectionState state;
};

/// Reads the file of the content folder that a URL without a host names.
std::unique_ptr<Connection> openContentFile(const std::string& url);

/// Plays out the reply of a stand-in for a server, which is asked at the first advance.
std::unique_ptr<Connection> openRoutedConnection(std::function<RoutedReply()> ask);

/// Speaks HTTP over the network.
std::unique_ptr<Connection> openNetworkConnection(const HttpRequest& request);

} // namespace tavrenn
