/*
 * Gives the gateway tests a client that speaks the wire format and a fixture with a movable clock.
 * A command goes from send() or refusal() through exchange(), which packs and signs it, posts it
 * and unpacks the reply's single entry. How it is posted is up to the caller: the fixture calls
 * the gateway directly, while other tests can use HTTP.
 */
#include "GatewayTest.h"

#include "gateway/AccountJson.h"
#include "platform/amf/AmfPacket.h"
#include "platform/core/Environment.h"
#include "rules/Signing.h"

#include <fmt/core.h>

#include <utility>

namespace tavrenn::test {

// The fixed seed keeps the gateway's random choices the same from run to run. Tests that sign or
// make tokens rely on these two secrets.
gateway::GatewayOptions testOptions() {
    return {.databaseFile = Environment::programDir() + "/assets/database.local.xml",
            .secrets = {"test key", "test salt"},
            .seed = 7};
}

Client::Client(std::string uid, Post post)
    : uid(std::move(uid)), signingKey(testOptions().secrets.signingKey), _post(std::move(post)) {}

// Login has to come first: its gameuid and authcode go into every later packet.
Value Client::start() {
    const Value login = send("Login");
    gameuid = login["gameuid"].toText();
    authcode = login["authcode"].toInt();
    return load();
}

Value Client::send(const std::string& command, Params params) {
    const Value entry = exchange(command, params);
    EXPECT_TRUE(entry["status"].toBool()) << command << ": " << entry["data"]["message"].textOr();
    return entry["data"];
}

std::optional<Code> Client::refusal(const std::string& command, Params params) {
    const Value entry = exchange(command, params);
    if (entry["status"].toBool()) {
        return std::nullopt;
    }
    return static_cast<Code>(entry["data"]["errorCode"].toInt());
}

Value Client::exchange(const std::string& command, Params params, bool isResend) {
    // Every try gets a new number, resends too; what marks a resend is a timeRequestSent other
    // than 0.
    const std::string reply =
        _post(fmt::format("r={}&timeRequestSent={}", ++attempts, isResend ? 1'700'000'000'000 : 0),
              packet(command, params));
    metadata = {};
    return reply.empty() ? Value() : decodePacket(reply).messages.at(0).body["response"].at(0);
}

std::string Client::packet(const std::string& command, Params params) const {
    const Value call =
        Value::object({{"commandName", command}, {"params", Value::list({Value::object(params)})}});
    Value request = Value::object({{"uid", uid},
                                   {"sns_id", "mobile"},
                                   {"gameuid", gameuid},
                                   {"authcode", authcode},
                                   {"time", "12"},
                                   {"metadata", metadata},
                                   {"data", Value::list({call})}});
    // Signed last, because the signature is made from the request with all its other fields.
    request.set("authkey", rules::signRequest(signingKey, request));
    AMFPacket packet;
    packet.messages.push_back(
        {"BrastelService.dispatch", "/0", Value::object({{"request", request}})});
    return encodePacket(packet);
}

namespace {

gateway::GatewayOptions optionsOnClock(const gateway::Seconds& now) {
    gateway::GatewayOptions options = testOptions();
    // Holds a reference, so moving the test's clock moves the gateway's. The gateway counts in
    // milliseconds.
    options.clock = [&now] { return static_cast<double>(now) * 1000; };
    return options;
}

} // namespace

// Relies on the order of the members: now is set before the gateway reads it, and the gateway
// exists before Ann joins.
GatewayTest::GatewayTest() : gateway(optionsOnClock(now)), ann(join("ann")) {}

Client GatewayTest::join(const std::string& uid) {
    // The lambda captures the fixture and not the client, so the client can be returned and copied
    // freely.
    Client client(
        uid, [this](const auto& query, const auto& body) { return gateway.handle(query, body); });
    client.start();
    return client;
}

void GatewayTest::edit(const std::function<void(gateway::Account&)>& change) {
    gateway.editAccount("ann", change);
}

void GatewayTest::expectRefused(const std::string& command, Params params, Code code) {
    const std::string before = gateway::accountToJson(account());
    EXPECT_EQ(ann.refusal(command, params), code) << command;
    // Compared inside EXPECT_TRUE so that a failure does not print two whole accounts.
    EXPECT_TRUE(gateway::accountToJson(account()) == before) << command << " changed the account";
}

Value objectOf(const Value& record, int dataid) {
    // The record keeps its objects in several lists by kind, so all are searched; data ids are
    // unique across them.
    for (const auto& [name, list] : record.members()) {
        for (const Value& object : list.items()) {
            if (object["dataid"].toInt() == dataid) {
                return object;
            }
        }
    }
    return {};
}

} // namespace tavrenn::test
