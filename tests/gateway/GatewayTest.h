#pragma once

#include "gateway/Gateway.h"
#include "gateway/Refusal.h"
#include "platform/value/Value.h"

#include <gtest/gtest.h>

namespace tavrenn::test {

/// Data ids of the starting base.
inline constexpr int HALL = 1;
inline constexpr int HUT = 2;
inline constexpr int COIN_MINE = 4;
inline constexpr int OIL_MINE = 5;
inline constexpr int COIN_STORAGE = 6;
inline constexpr int OIL_STORAGE = 7;
inline constexpr int MORTAR = 8;
inline constexpr int BARRACK = 9;
inline constexpr int CAMP = 10;
inline constexpr int TREE = 11;

inline constexpr char WORKMAN[] = "910101";
inline constexpr char MORTAR_OFFER[] = "505001";
inline constexpr char WALL_OFFER[] = "505002";

using Params = std::initializer_list<Value::Member>;
using Code = gateway::Refusal::Code;

gateway::GatewayOptions testOptions();

/// Speaks the wire format as the game does, without the game.
class Client {
public:
    using Post = std::function<std::string(const std::string& query, const std::string& body)>;

    Client(std::string uid, Post post);

    /// Logs in and loads; returns the player record.
    Value start();
    Value load() { return send("LoadGame"); }

    /// The data of a command that must be answered.
    Value send(const std::string& command, Params params = {});
    /// The error code of a command; nothing when it is answered.
    std::optional<Code> refusal(const std::string& command, Params params = {});
    /// The reply's entry; undefined when no reply came.
    Value exchange(const std::string& command, Params params = {}, bool isResend = false);

    /// A signed request as it goes on the wire.
    std::string packet(const std::string& command, Params params) const;

    std::string uid;
    std::string gameuid;
    int authcode = 0;
    std::string signingKey;
    int attempts = 0;
    /// Goes with the next command only.
    Value metadata;

private:
    Post _post;
};

/// A gateway on a clock that the test moves, and Ann, who has just started.
class GatewayTest : public testing::Test {
protected:
    GatewayTest();

    Client join(const std::string& uid);
    void edit(const std::function<void(gateway::Account&)>& change);
    gateway::Account account() { return gateway.account("ann").value(); }
    /// Expects that a command of Ann's is refused and leaves her account as it was.
    void expectRefused(const std::string& command, Params params, Code code = Code::Forbidden);

    gateway::Seconds now = 1'700'000'000;
    gateway::Gateway gateway;
    Client ann;
};

/// An object of a player record; undefined when it has none with that data id.
Value objectOf(const Value& record, int dataid);

} // namespace tavrenn::test
