#pragma once

#include <optional>
#include <string>

namespace tavrenn {

/// What a `Transfer` asks for: a POST when it has a body, otherwise a GET.
struct HttpRequest {
    /// An http or https URL, or a URL without a host, which names a file of the content folder.
    std::string url;
    std::optional<std::string> body;
    std::string contentType;
};

/// Why a transfer failed.
enum class TransferError {
    /// No such file, no connection, a broken reply, or a status of 400 or more.
    Io,
    /// A kind of URL that may not be opened, or a server that cannot prove who it is.
    Security,
};

/// What a stand-in for a server does with one request; see `Transfers::route`.
struct RoutedReply {
    enum class Fate {
        Delivered,
        /// The connection is refused.
        Refused,
        /// The connection neither opens nor fails.
        NeverOpens,
        /// The connection opens and nothing ever comes.
        Silent,
        /// The connection breaks after half of the body.
        Cut,
    };

    std::string body;
    int status = 200;
    Fate fate = Fate::Delivered;
    /// From the opening of the connection to the reply.
    double delayMillis = 0;
};

} // namespace tavrenn
