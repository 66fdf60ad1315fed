#pragma once

#include "platform/core/Scope.h"
#include "platform/events/EventDispatcher.h"
#include "platform/http/HttpRequest.h"

namespace tavrenn {

class Connection;

/// How a transfer stands. Every transfer ends with exactly one `COMPLETE` or `ERROR`, unless it is
/// closed first.
struct TransferEvent : Event {
    static constexpr EventType<TransferEvent> OPEN{"open"};
    static constexpr EventType<TransferEvent> HTTP_STATUS{"httpStatus"};
    static constexpr EventType<TransferEvent> PROGRESS{"progress"};
    static constexpr EventType<TransferEvent> COMPLETE{"complete"};
    static constexpr EventType<TransferEvent> ERROR{"error"};

    using Event::Event;

    int status = 0;
    std::size_t bytesLoaded = 0;
    /// 0 while the length is unknown.
    std::size_t bytesTotal = 0;
    /// Of an `ERROR`: its kind and what went wrong.
    TransferError error = TransferError::Io;
    std::string text;
};

/// A download or a post that never blocks. Its events come in the loop's transfer phase, never
/// inside `load`, and it keeps itself alive until it ends or is closed.
///
///     _transfer = make<Transfer>();
///     _transfer->addEventListener(TransferEvent::COMPLETE, this, &Foo::onLoaded);
///     _transfer->load({"/assets/game_env"});
class Transfer : public EventDispatcher {
public:
    Transfer();
    ~Transfer() override;

    /// Abandons the request in progress, if any, and starts this one.
    void load(const HttpRequest& request);
    /// Abandons the request; no further event comes. Returns whether it was `connected`.
    bool close();

    /// True from the opening of the connection to the end of the transfer.
    bool connected() const { return _connection && _openAnnounced; }
    std::size_t bytesLoaded() const { return _bytesLoaded; }
    std::size_t bytesTotal() const { return _bytesTotal; }

    /// The body, once the transfer is complete.
    const std::string& data() const { return _data; }
    std::string takeData() { return std::move(_data); }

private:
    friend class Transfers;

    void poll();
    TransferEvent eventOf(EventName type) const;
    void end();

    Ref<Connection> _connection;
    bool _openAnnounced = false;
    int _status = 0;
    std::size_t _bytesLoaded = 0;
    std::size_t _bytesTotal = 0;
    std::string _data;
};

/// Drives the transfers in progress, and decides what carries each.
class Transfers : public Object {
public:
    using Route = std::function<RoutedReply(const HttpRequest&)>;

    explicit Transfers(SingleKey) {}
    static Transfers& instance() { return single<Transfers>(); }

    /// Hands every later request whose URL starts with the prefix to a function, with no socket
    /// and on the application's clock. The longest prefix wins; an empty function ends the route.
    void route(const std::string& urlPrefix, Route server);

    /// Whether no transfer is in progress.
    bool isIdle() const;

private:
    friend class Transfer;

    void init() override;
    Ref<Connection> open(Transfer& transfer, const HttpRequest& request);
    void poll();

    std::vector<std::pair<std::string, Route>> _routes;
    std::vector<Ref<Transfer>> _active;
};

} // namespace tavrenn
