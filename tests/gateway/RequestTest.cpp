/*
 * Sends forged, damaged and repeated requests and checks that the account changes just when it
 * should. The tests alter Ann's public client fields, or the bytes of a packet, before posting.
 * Refusals are told apart by their code, and resends by what they cost.
 */
#include "GatewayTest.h"

#include "platform/amf/AmfPacket.h"
#include "rules/Signing.h"

namespace tavrenn::test {
namespace {

using Request = GatewayTest;

TEST_F(Request, OnlyTheSignedInOwnerIsServed) {
    // Each forgery starts from this copy, so one thing at a time is wrong. The new login has to
    // stay last: it makes the copied authcode stale, and any forgery after it would be refused for
    // that reason instead.
    const Client honest = ann;
    const Client bob = join("bob");
    const std::function<void()> forgeries[] = {
        [&] { ann.signingKey = "another key"; }, [&] { ann.authcode = bob.authcode; },
        [&] { ann.gameuid = bob.gameuid; },      [&] { ann.uid = "bob"; },
        [&] { ann.uid = "' OR 1=1 --"; },        [&] { join("ann"); },
    };
    for (const auto& forge : forgeries) {
        ann = honest;
        forge();
        expectRefused("building/Upgrade", {{"dataid", HALL}}, Code::Unauthorized);
    }
}

TEST_F(Request, AUserIdMustBeShortPlainText) {
    // An empty id, one of 129 characters and bytes that cannot occur in UTF-8. None may leave an
    // account behind.
    for (const std::string& uid : {std::string(), std::string(129, 'a'), std::string("\xff\xfe")}) {
        ann.uid = uid;
        EXPECT_EQ(ann.refusal("Login"), Code::Unauthorized);
        EXPECT_FALSE(gateway.account(uid).has_value());
    }
}

TEST_F(Request, SomeoneElsesBuildingAndUnknownCommandsAreRefused) {
    const int wall =
        join("bob")
            .send("building/Buy", {{"itemid", WALL_OFFER}, {"iso_x", 0}, {"iso_y", 0}})["dataid"]
            .toInt();
    expectRefused("building/Move", {{"dataid", wall}, {"iso_x", 1}, {"iso_y", 0}});
    expectRefused("building/Teleport", {}, Code::UnknownCommand);
}

TEST_F(Request, ALogNeedsItsTokenButNoLoginAndNeverTouchesTheTroops) {
    ann.authcode = 0;
    expectRefused("Log", {{"time", "12"}, {"token", "guess"}}, Code::Unauthorized);
    // The log is accepted, but the metadata claiming no workmen must not be applied: all 10
    // remain.
    ann.metadata = Value::object({{"playerpets", "910101:0"}});
    ann.send("Log", {{"time", "12"}, {"token", rules::logToken("12", "test salt")}});
    EXPECT_EQ(account().troops[WORKMAN], 10);
}

TEST_F(Request, DamagedBytesGetAnErrorReply) {
    const std::string sound = ann.packet("building/Upgrade", {{"dataid", HALL}});
    // One request is sound but padded beyond the size limit; the others are cut after every
    // possible number of bytes. Were one carried out, the hall would take 1200 coins.
    std::vector<std::string> damaged{sound + std::string(gateway::Gateway::MAX_REQUEST_BYTES, ' ')};
    for (std::size_t length = 0; length < sound.size(); ++length) {
        damaged.push_back(sound.substr(0, length));
    }
    for (const std::string& bytes : damaged) {
        const AMFMessage reply = decodePacket(gateway.handle("=&&r", bytes)).messages.at(0);
        EXPECT_EQ(reply.targetURI, "/0/onStatus");
        EXPECT_TRUE(reply.body.has("errorCode"));
    }
    EXPECT_EQ(account().coin, 1500);
}

TEST_F(Request, AResendGetsTheSameReplyAndChangesNothing) {
    const Params wall = {{"itemid", WALL_OFFER}, {"iso_x", 0}, {"iso_y", 0}};
    const Value first = ann.exchange("building/Buy", wall);
    now += 10;
    // The wall's 30 coins are paid once: 1500 - 30 = 1470. A login is covered too, since carrying
    // it out again would replace the authcode.
    EXPECT_EQ(ann.exchange("building/Buy", wall, true), first);
    EXPECT_EQ(account().coin, 1470);

    const Value login = ann.exchange("Login");
    EXPECT_EQ(ann.exchange("Login", {}, true), login);
}

TEST_F(Request, AResendWhoseFirstTryWasLostIsCarriedOut) {
    const Params pack = {{"shopitemid", "502001"}};
    ann.send("BuySouceByPoints", pack);
    // Uses up the number of a request that never arrived. The gateway must not answer the resend
    // with the earlier purchase, although the command is identical: 1500 + 750 + 750 = 3000.
    ++ann.attempts;
    ann.exchange("BuySouceByPoints", pack, true);
    EXPECT_EQ(account().coin, 3000);
}

} // namespace
} // namespace tavrenn::test
