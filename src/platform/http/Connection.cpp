/*
 * Provides two connections that need no network: one reads a content file whole in a single
 * advance, the other plays out a routed reply against the clock. Both report through the inherited
 * state, and a caller stops advancing once it has ended.
 */
#include "platform/http/Connection.h"

#include "platform/core/Environment.h"
#include "platform/core/Files.h"
#include "platform/time/Clock.h"

#include <filesystem>

namespace tavrenn {
namespace {

/// The file that a URL names below the content folder, or nothing when it points outside.
std::optional<std::string> contentPath(std::string_view url) {
    // The query and fragment go first, then the leading slash, then the dots are folded:
    // "/a/../b.png?v=2" becomes "b.png", while "a/../../b" becomes "../b" and is refused, as is an
    // empty path.
    url = url.substr(0, url.find_first_of("?#"));
    const auto inside = std::filesystem::path(url).relative_path().lexically_normal();
    if (inside.empty() || *inside.begin() == ".." || url.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    return Environment::instance().contentDir / inside;
}

class ContentFile final : public Connection {
public:
    explicit ContentFile(std::string url) : _url(std::move(url)) {}

    void advance() override {
        const std::optional<std::string> path = contentPath(_url);
        if (!path) {
            state.fail(TransferError::Io, _url + " is not in the content folder");
            return;
        }
        std::optional<Bytes> content = readFile(*path);
        if (!content) {
            state.fail(TransferError::Io, "cannot read " + *path);
            return;
        }
        state.opened = true;
        state.total = content->size();
        state.received = std::move(*content);
        state.ended = true;
    }

private:
    std::string _url;
};

class RoutedConnection final : public Connection {
public:
    explicit RoutedConnection(std::function<RoutedReply()> ask) : _ask(std::move(ask)) {}

    void advance() override {
        using enum RoutedReply::Fate;
        const double now = Clock::instance().elapsed();
        // Emptying the function as it is called makes this happen once. The delay counts from
        // here: asked at 1000 with a delay of 250, the reply is due at 1250.
        if (_ask) {
            // Should asking throw, the connection counts as refused.
            _reply = std::exchange(_ask, nullptr)();
            _due = now + _reply.delayMillis;
        }
        if (_reply.fate == Refused) {
            state.fail(TransferError::Io, "the connection was refused");
            return;
        }
        state.opened = _reply.fate != NeverOpens;
        // A delayed reply shows as opened while it waits. The two silent fates return here at
        // every advance, so only the caller can end them.
        if (_reply.fate == NeverOpens || _reply.fate == Silent || now < _due) {
            return;
        }
        state.status = _reply.status;
        // The length is taken before the body is moved away.
        state.total = _reply.body.size();
        state.received = std::move(_reply.body);
        state.ended = true;
        if (_reply.fate == Cut) {
            // The total keeps the full length, so a body of 11 bytes ends with 5 received out of
            // 11.
            state.received.resize(state.total / 2);
            state.fail(TransferError::Io, "the reply was cut short");
        }
    }

private:
    std::function<RoutedReply()> _ask;
    RoutedReply _reply{.fate = RoutedReply::Fate::Refused};
    double _due = 0;
};

} // namespace

void ConnectionState::fail(TransferError kind, std::string text) {
    // Failing also ends the connection, but leaves the status and the bytes received so far in
    // place.
    ended = true;
    error = kind;
    errorText = std::move(text);
}

std::unique_ptr<Connection> openContentFile(const std::string& url) {
    return std::make_unique<ContentFile>(url);
}

std::unique_ptr<Connection> openRoutedConnection(std::function<RoutedReply()> ask) {
    return std::make_unique<RoutedConnection>(std::move(ask));
}

} // namespace tavrenn
