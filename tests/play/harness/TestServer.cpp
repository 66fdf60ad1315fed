/*
 * Answers the client's HTTP requests from a gateway in the same process. A request passes through
 * `network`, if that is set, to `answer`, which returns a canned reply or lets the gateway run the
 * whole batch. Each result is then recorded, edited if an edit is waiting for its command, and
 * packed again. Canned replies and edits are used up one at a time, in the order in which they
 * were filed.
 */
#include "play/harness/TestServer.h"

#include "platform/amf/AmfPacket.h"
#include "platform/http/Transfer.h"
#include "platform/time/Clock.h"
#include "services/config/ContentFile.h"

#include <gtest/gtest.h>

namespace tavrenn::test {
namespace {

/// Takes out the oldest value filed under a key.
template <class T>
std::optional<T> takeFirst(std::multimap<std::string, T>& values, const std::string& key) {
    // A multimap keeps equal keys in order of insertion, so `first` is the oldest. Extracting that
    // one node leaves the later values in place.
    const auto [first, last] = values.equal_range(key);
    if (first == last) {
        return std::nullopt;
    }
    return std::move(values.extract(first).mapped());
}

} // namespace

TestServer::TestServer()
    : _gateway({.databaseFile = builtInFile("database.local.xml"),
                .secrets = secrets(),
                .clock = deviceTime,
                .seed = 1}) {}

void TestServer::connect() {
    Transfers::instance().route(URL, [this](const HttpRequest& request) {
        // `network` receives the answer as a function, so the gateway runs nothing until that is
        // called.
        return network ? network([&] { return answer(request); }) : answer(request);
    });
}

std::vector<TestServer::Exchange> TestServer::received(std::string_view command) const {
    std::vector<Exchange> matches;
    for (const Exchange& exchange : _exchanges) {
        if (exchange.command == command) {
            matches.push_back(exchange);
        }
    }
    return matches;
}

void TestServer::tamper(const std::string& command, std::function<void(Value&)> edit) {
    _edits.emplace(command, std::move(edit));
}

void TestServer::refuse(const std::string& command) {
    const Value entry = Value::object(
        {{"commandName", command}, {"status", 0}, {"data", Value::object({{"errorCode", 1}})}});
    AMFPacket packet;
    packet.messages.push_back(
        {.targetURI = "/0/onResult", .body = Value::object({{"response", Value::list({entry})}})});
    // Adds to the replies already waiting for the command instead of replacing them, so two
    // refusals meet two requests.
    _cannedReplies.emplace(command, RoutedReply{encodePacket(packet)});
}

void TestServer::drop(const std::string& command, int attempts, RoutedReply::Fate fate) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        _cannedReplies.emplace(command, RoutedReply{.fate = fate});
    }
}

RoutedReply TestServer::answer(const HttpRequest& request) {
    const Value calls = decodePacket(*request.body).messages.at(0).body["request"]["data"];
    for (const Value& call : calls.items()) {
        // One canned reply stands for the whole request: the other commands in its batch are
        // neither run nor recorded.
        if (auto canned = takeFirst(_cannedReplies, call["commandName"].toText())) {
            return *canned;
        }
    }

    const std::string query = request.url.substr(request.url.find('?') + 1);
    AMFPacket reply = decodePacket(_gateway.handle(query, *request.body));
    Value& response = reply.messages.at(0).body.member("response");
    Value::List entries = response.items();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        // Results are matched to calls by position. Recording comes before the edit, so `received`
        // and `onExchange` show what the gateway said, not what the client is told.
        record(calls.at(index), entries[index]);
        if (const auto edit = takeFirst(_edits, _exchanges.back().command)) {
            (*edit)(entries[index]);
        }
    }
    // `entries` is a copy, so the edits reach the reply only when it is put back.
    response = std::move(entries);
    return {.body = encodePacket(reply), .delayMillis = latency};
}

void TestServer::record(const Value& call, const Value& entry) {
    const std::string command = call["commandName"].toText();
    _exchanges.push_back({command, call["params"].at(0), entry["data"]});
    if (onExchange) {
        onExchange(_exchanges.back());
    }
    if (!entry["status"].toBool() && !allowRefusals) {
        // Marks the test as failed but lets it run on, and the client still gets the refusal.
        ADD_FAILURE() << "the gateway refused " << command << ": "
                      << entry["data"]["message"].textOr();
    }
}

} // namespace tavrenn::test
