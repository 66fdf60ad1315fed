/*
 * Drives loads from the loop's TRANSFERS event. Loading opens a connection and enlists the
 * transfer; each step then polls the listed transfers, and a poll advances the connection and
 * announces whatever differs from the values last reported. Holding a connection is what marks a
 * load as under way: once it is dropped, by closing or by ending, the events stop and the next
 * poll takes the transfer off the list.
 */
#include "platform/http/Transfer.h"

#include "platform/core/Log.h"
#include "platform/http/Connection.h"
#include "platform/time/Loop.h"

#include <algorithm>

namespace tavrenn {
namespace {

constexpr int FIRST_ERROR_STATUS = 400;

bool hasHost(std::string_view url) {
    const std::size_t schemeEnd = url.find("://");
    return schemeEnd != std::string_view::npos && schemeEnd < url.find_first_of("/?#");
}

} // namespace

Transfer::Transfer() = default;

Transfer::~Transfer() = default;

void Transfer::load(const HttpRequest& request) {
    _openAnnounced = false;
    _status = 0;
    _bytesLoaded = 0;
    _bytesTotal = 0;
    _data.clear();
    _connection = Transfers::instance().open(*this, request);
}

bool Transfer::close() {
    const bool wasConnected = connected();
    _connection.reset();
    return wasConnected;
}

// Needs a connection, which the caller checks. The local reference keeps the state readable after
// a listener has dropped the member.
void Transfer::poll() {
    const Ref<Connection> connection = _connection;
    const ConnectionState& state = connection->state;
    if (!state.ended) {
        connection->advance();
    }
    // Any listener may close this transfer or load something else with it.
    const auto isCurrent = [&] { return _connection == connection; };
    _bytesTotal = state.total;
    if (state.opened && !_openAnnounced) {
        _openAnnounced = true;
        dispatchEvent(eventOf(TransferEvent::OPEN));
    }
    if (isCurrent() && state.status != _status) {
        _status = state.status;
        dispatchEvent(eventOf(TransferEvent::HTTP_STATUS));
    }
    // However many pieces arrived in one advance, they make one event; an empty body makes none.
    if (isCurrent() && state.received.size() != _bytesLoaded) {
        _bytesLoaded = state.received.size();
        dispatchEvent(eventOf(TransferEvent::PROGRESS));
    }
    if (isCurrent() && state.ended) {
        end();
    }
}

void Transfer::end() {
    // The state is taken out and the connection released before the last event, so that a listener
    // can start a new load without having it reset afterwards.
    ConnectionState state = std::move(_connection->state);
    _connection.reset();
    // An error of the connection itself takes precedence over the status. A 404 that arrived whole
    // becomes an error too, and its body never reaches the data.
    if (!state.error && state.status >= FIRST_ERROR_STATUS) {
        state.fail(TransferError::Io, "HTTP status " + std::to_string(state.status));
    }
    if (state.error) {
        TransferEvent event = eventOf(TransferEvent::ERROR);
        event.error = *state.error;
        event.text = std::move(state.errorText);
        dispatchEvent(event);
        return;
    }
    _data = std::move(state.received);
    // The announced length may have been absent or different; on completion both counts agree.
    _bytesTotal = _bytesLoaded;
    dispatchEvent(eventOf(TransferEvent::COMPLETE));
}

TransferEvent Transfer::eventOf(EventName type) const {
    TransferEvent event(type);
    event.status = _status;
    event.bytesLoaded = _bytesLoaded;
    event.bytesTotal = _bytesTotal;
    return event;
}

void Transfers::init() {
    Loop::instance().addEventListener(Loop::TRANSFERS, this, &Transfers::poll);
}

void Transfers::route(const std::string& urlPrefix, Route server) {
    // A prefix has at most one route: a new server replaces the old one, and an empty function
    // just removes it.
    std::erase_if(_routes, [&](const auto& route) { return route.first == urlPrefix; });
    if (server) {
        _routes.emplace_back(urlPrefix, std::move(server));
        // Longest first, so that the first match in open is the most specific: "/api/user" is
        // tried before "/api".
        std::ranges::sort(_routes, std::greater(),
                          [](const auto& route) { return route.first.size(); });
    }
}

bool Transfers::isIdle() const {
    // A closed transfer stays listed until the next poll, so the connections are counted and not
    // the entries.
    return std::ranges::none_of(_active,
                                [](const auto& transfer) { return !!transfer->_connection; });
}

Ref<Connection> Transfers::open(Transfer& transfer, const HttpRequest& request) {
    // A transfer that is loaded again may still be listed, and a second entry would have it polled
    // twice in a step.
    if (Ref<Transfer> held = refOf(&transfer); std::ranges::count(_active, held) == 0) {
        _active.push_back(std::move(held));
    }
    for (const auto& [prefix, server] : _routes) {
        if (request.url.starts_with(prefix)) {
            // Server and request are captured by value, since the server is asked later, when the
            // route may have been replaced.
            return openRoutedConnection([server = server, request] { return server(request); });
        }
    }
    return hasHost(request.url) ? openNetworkConnection(request) : openContentFile(request.url);
}

void Transfers::poll() {
    // Transfers that listeners start wait for the next step. The copy also keeps the ended ones
    // alive until the list is whole again.
    const std::vector<Ref<Transfer>> transfers = _active;
    for (const Ref<Transfer>& transfer : transfers) {
        // A listener of an earlier transfer in this pass may have closed this one.
        if (transfer->_connection) {
            guarded([&] { transfer->poll(); });
        }
    }
    // A transfer that was loaded again by its own listener has a connection and stays.
    std::erase_if(_active, [](const auto& transfer) { return !transfer->_connection; });
}

} // namespace tavrenn
