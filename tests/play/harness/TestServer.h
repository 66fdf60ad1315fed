#pragma once

#include "gateway/Gateway.h"
#include "platform/http/HttpRequest.h"
#include "platform/value/Value.h"

#include <map>

namespace tavrenn::test {

/// The real gateway, in memory and on the test's clock, with a wire tap. It outlives restarts of
/// the client. A command that it refuses fails the test, unless `allowRefusals` is set.
class TestServer {
public:
    static constexpr char URL[] = "http://gateway.test/";

    /// One command and the gateway's own answer to it.
    struct Exchange {
        std::string command;
        /// The first of its parameters.
        Value params;
        Value data;
    };

    TestServer();

    static gateway::Secrets secrets() { return {"test key", "test salt"}; }
    gateway::Gateway& gateway() { return _gateway; }
    /// Takes the requests of the client in the present scope.
    void connect();

    /// The commands of that name that have arrived, oldest first.
    std::vector<Exchange> received(std::string_view command) const;

    /// Edits the entry, with its `status` and `data`, of the next reply to that command.
    void tamper(const std::string& command, std::function<void(Value& entry)> edit);
    /// Answers the next such command with an error, without running it.
    void refuse(const std::string& command);
    /// Loses the next requests with that command. The client tries each twice.
    void drop(const std::string& command, int attempts = 2,
              RoutedReply::Fate fate = RoutedReply::Fate::Refused);

    bool allowRefusals = false;
    /// How long every reply takes, in milliseconds.
    double latency = 0;
    /// Stands between client and gateway: it may pass a request on, and may spoil what comes back.
    std::function<RoutedReply(const std::function<RoutedReply()>& passOn)> network;
    /// Hears of every command when the gateway has answered it.
    std::function<void(const Exchange&)> onExchange;

private:
    RoutedReply answer(const HttpRequest& request);
    void record(const Value& call, const Value& entry);

    gateway::Gateway _gateway;
    std::vector<Exchange> _exchanges;
    std::multimap<std::string, std::function<void(Value&)>> _edits;
    std::multimap<std::string, RoutedReply> _cannedReplies;
};

} // namespace tavrenn::test
