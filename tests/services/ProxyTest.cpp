/*
 * Plays scripted server replies against the game server proxies and checks what is sent, tried
 * again and reported. A command is wrapped in a batch and queued; the proxy sends one request at a
 * time, signs it when its turn comes, and hands the reply or failure to the command before the
 * next goes out. Each test sets up its script with start, sends commands and then runs the clock.
 * The last tests cover how a batch deals out its reply and how the social facade forwards calls.
 */
#include "platform/time/Clock.h"
#include "platform/value/Json.h"
#include "rules/Signing.h"
#include "services/proxy/BatchRequest.h"
#include "services/proxy/GameSession.h"
#include "services/proxy/GatedGameServerProxy.h"
#include "services/proxy/ServerErrorDialog.h"
#include "services/proxy/SpecialGameServerProxy.h"
#include "services/proxy/WobProxyManager.h"
#include "services/utils/DateUtil.h"
#include "support/ScopeTest.h"

#include <gmock/gmock.h>

namespace tavrenn::test {
namespace {

using Fate = RoutedReply::Fate;
using Cause = Failure::Cause;

constexpr const char* URL = "http://gateway/";

std::string packetOf(const char* target, const Value& body) {
    return encodePacket({.messages = {{target, "null", body}}});
}

/// A reply in which the commands "A" and "B" succeed.
RoutedReply success(double delayMillis = 0) {
    // Both commands are in each reply, so one reply serves either request: a batch takes only the
    // entries that match its commands.
    const Value body = *parseJson(R"({"response": [{"commandName": "A", "status": 1},
                                                   {"commandName": "B", "status": 1}]})");
    return {.body = packetOf("/0/onResult", body), .delayMillis = delayMillis};
}

// A command that records its results and faults, so a test can check that exactly one of them
// arrived, and when.
struct Probe : IAmfCommand {
    explicit Probe(std::string name) : IAmfCommand(std::move(name)) {}

    void execute() override {}
    const Value::List& params() const override { return sent; }
    std::string playerpets() const override { return "910101:3"; }
    void result(const Value& data) override { results.push_back(data); }
    void fault(const Failure& failure) override {
        faults.push_back(failure.cause);
        // The moment is noted because several tests check how long the proxy waited before giving
        // up.
        failedAt = getTimer();
    }

    Value::List sent;
    Value::List results;
    std::vector<Cause> faults;
    double failedAt = 0;
};

struct Dialogs : ServerErrorDialog {
    void showServerError(std::string_view) override { ++shown; }

    int shown = 0;
};

/// A proxy in front of a server that plays a script, and then lets everything succeed.
struct Proxy : ScopeTest {
    Proxy() { start<SpecialGameServerProxy>(); }

    template <class Kind>
    void start(std::deque<RoutedReply> replies = {}, bool timeouts = true) {
        // Tests may call start in a loop, so the scope, the script, the record and the dialog
        // count are all renewed. The port, session and route set below belong to the new scope.
        restartScope(START_TIME);
        script = std::move(replies);
        seen.clear();
        dialogs->shown = 0;
        Port<ServerErrorDialog>::connect(dialogs);
        GameSession::setActiveSession(GameSession({.uid = "u1", .signingKey = "key"}));
        QueuedGameServerProxy::setTimeoutEnabled(timeouts);
        proxy = make<Kind>(URL);
        Transfers::instance().route(URL, [this](const HttpRequest& request) {
            seen.push_back(request);
            // The request was recorded just above, so the size counts it: the first request takes
            // script[0]. Beyond the end of the script the server succeeds, which lets a test
            // notice an attempt too many.
            return seen.size() <= script.size() ? script[seen.size() - 1] : success();
        });
    }

    Ref<Probe> send(const std::string& name, Value::List params = {}) {
        const auto command = make<Probe>(name);
        command->sent = std::move(params);
        const auto batch = make<BatchRequest>();
        batch->addCommand(command);
        proxy->sendRequest(batch);
        return command;
    }

    Value requestAt(std::size_t index) const {
        // Fails with an exception if the request was never sent, as at checks the index.
        return decodePacket(*seen.at(index).body).messages.at(0).body["request"];
    }

    /// The names of the commands that the server saw, in order.
    std::string attempts() const {
        std::string names;
        for (std::size_t index = 0; index < seen.size(); ++index) {
            // Each request is taken to hold one command, as send makes them, so "AAB" means two
            // attempts for A and then B.
            names += requestAt(index)["data"].at(0)["commandName"].toText();
        }
        return names;
    }

    Ref<QueuedGameServerProxy> proxy;
    std::deque<RoutedReply> script;
    std::vector<HttpRequest> seen;
    Ref<Dialogs> dialogs = std::make_shared<Dialogs>();
};

TEST_F(Proxy, ARequestIsSignedWithTheSessionAsItIsWhenItsTurnComes) {
    send("Login");
    send("battle/PveBattleLog", {Value::object({{"to", 7}})});
    // The first request has already been built with the old session, while the second still waits.
    // Only the second may carry these values.
    GameSession::activeSession().gameuid = "g";
    GameSession::activeSession().authcode = 42;
    step(3);

    EXPECT_EQ(seen.at(0).contentType, "application/x-amf");
    // Login sends just the quest list; the battle command below has the pet entries as well.
    EXPECT_EQ(toJson(requestAt(0)["metadata"]), R"({"UpdateQuest":[]})");
    EXPECT_EQ(requestAt(0)["authcode"], Value(0));
    EXPECT_EQ(toJson(requestAt(1)),
              R"({"uid":"u1","sns_id":"mobile","gameuid":"g","authcode":42,"time":"1700000000",)"
              R"("metadata":{"UpdateQuest":[],"updateProducePet":[],"producePetTime":[],)"
              R"("playerpets":"910101:3"},"authkey":")" +
                  rules::md5Hex("keyu1mobileg421700000000battle/PveBattleLog7910101:3") +
                  R"(","data":[{"commandName":"battle/PveBattleLog","params":[{"to":7}]}]})");
}

TEST_F(Proxy, ARetryGoesFirstAndNamesTheAttemptBefore) {
    start<SpecialGameServerProxy>({{.fate = Fate::Refused}, success(SECOND)});
    const auto first = send("A");
    send("B");
    // At 500 ms the first attempt has been refused and the second is awaiting its one-second
    // reply, so only B is still queued.
    run(500);
    EXPECT_EQ(proxy->requestQueueSize(), 1U);
    EXPECT_THAT(GameSession::activeSession().requestId(),
                testing::MatchesRegex(R"(kelvo-.*_u1_[0-9]{1,10}\.1:0-0-0:16)"));
    run(SECOND);

    EXPECT_EQ(attempts(), "AAB");
    EXPECT_EQ(seen[0].url, "http://gateway/?r=1&timeRequestSent=0");
    // Each attempt gets a new r. A retry also carries the time of the attempt before it, while a
    // first attempt sends 0.
    EXPECT_EQ(seen[1].url, "http://gateway/?r=2&timeRequestSent=1700000000000");
    EXPECT_EQ(seen[2].url, "http://gateway/?r=3&timeRequestSent=0");
    EXPECT_EQ(first->results.size(), 1U);
    EXPECT_EQ(dialogs->shown, 1);
}

TEST(RequestId, TakesItsRandomPartFromTheFractionsShortestText) {
    const std::pair<double, const char*> cases[] = {
        {0.5, "5"}, {0.25, "25"}, {0.123456789012, "1234567890"}, {0, ""}};
    for (const auto& [fraction, part] : cases) {
        EXPECT_EQ(GameSession::randomPartOf(fraction), part) << fraction;
    }
}

TEST_F(Proxy, EveryKindOfTroubleEndsInOneFaultAndTheNextRequestGoesThrough) {
    const RoutedReply garbage{.body = "<html>Sign in to use this network</html>"};
    // The target names another call, so the reply must not be taken as an answer to this one.
    const RoutedReply stray{.body = packetOf("/9/onResult", 1)};
    const struct {
        const char* what;
        RoutedReply reply;
        bool timeouts;
        std::size_t attempts;
        Cause cause;
        double seconds;
        int dialogs;
    } cases[] = {
        {"refused", {.fate = Fate::Refused}, true, 2, Cause::Transport, 0, 2},
        {"cut", {.body = success().body, .fate = Fate::Cut}, true, 2, Cause::Transport, 0, 2},
        {"status 500", {.status = 500}, false, 2, Cause::Transport, 0, 2},
        {"silent", {.fate = Fate::Silent}, true, 1, Cause::Timeout, 30, 0},
        {"unreachable", {.fate = Fate::NeverOpens}, true, 2, Cause::Timeout, 30, 0},
        {"silent during start-up", {.fate = Fate::Silent}, false, 1, Cause::Timeout, 90, 0},
        {"garbage", garbage, true, 2, Cause::Timeout, 30, 0},
        {"garbage during start-up", garbage, false, 2, Cause::Unreadable, 0, 0},
        {"an answer to another call", stray, false, 2, Cause::Unreadable, 0, 0},
    };
    for (const auto& trouble : cases) {
        SCOPED_TRACE(trouble.what);
        // The script holds the bad reply exactly as often as attempts are expected. One attempt
        // more would meet a success, and the command would have no fault.
        start<SpecialGameServerProxy>(std::deque(trouble.attempts, trouble.reply),
                                      trouble.timeouts);
        const auto failing = send("A");
        const auto next = send("B");
        // Longer than the 90 seconds of the slowest case, so B has its turn as well.
        run(2 * MINUTE);
        EXPECT_EQ(attempts(), std::string(trouble.attempts, 'A') + "B");
        EXPECT_THAT(failing->faults, testing::ElementsAre(trouble.cause));
        // The time covers all attempts together: two tries at an unreachable server still end at
        // 30 seconds, not 60.
        EXPECT_NEAR(failing->failedAt, trouble.seconds * SECOND, 100);
        EXPECT_EQ(next->results.size(), 1U);
        EXPECT_EQ(dialogs->shown, trouble.dialogs);
    }
}

TEST_F(Proxy, ASlowReplyIsAwaitedWithoutSendingAgain) {
    for (const auto& [timeouts, delay] :
         {std::pair(true, 29 * SECOND), std::pair(false, 50 * SECOND)}) {
        start<SpecialGameServerProxy>({success(delay)}, timeouts);
        const auto command = send("A");
        run(MINUTE);
        EXPECT_EQ(attempts(), "A");
        EXPECT_EQ(command->results.size(), 1U);
    }
}

TEST_F(Proxy, GarbageThatComesAfterASpentTimeOutDoesNotBlockTheQueue) {
    start<SpecialGameServerProxy>({{.body = "?", .delayMillis = 15 * SECOND}}, false);
    const auto command = send("A");
    run(12 * SECOND);
    // Time-outs come on at 12 seconds, with the request still open, and the unreadable reply
    // follows at 15. The script has no second reply, so the result present at 16 must come from
    // another attempt.
    QueuedGameServerProxy::setTimeoutEnabled(true);
    run(4 * SECOND);
    EXPECT_EQ(command->results.size(), 1U);
}

TEST_F(Proxy, AStatusReplyShowsTheDialogAndAnUnsendableRequestFailsAtOnce) {
    start<SpecialGameServerProxy>({{.body = packetOf("/0/onStatus", {})}});
    const auto ignored = send("A");
    // AMF ends the members of an object with an empty name, so a property with that name cannot be
    // written.
    const auto unsendable = send("A", {Value::object({{"", 1}})});
    const auto next = send("B");
    step(3);
    EXPECT_EQ(dialogs->shown, 1);
    // A status reply counts as neither result nor fault, yet it must free the queue for the
    // requests behind it.
    EXPECT_TRUE(ignored->results.empty() && ignored->faults.empty());
    EXPECT_THAT(unsendable->faults, testing::ElementsAre(Cause::NotSent));
    EXPECT_EQ(next->results.size(), 1U);
}

TEST_F(Proxy, TheGatedProxyTriesAgainOnlyWhileNothingCanHaveBeenSent) {
    const RoutedReply unreachable{.fate = Fate::NeverOpens};
    start<GatedGameServerProxy>(
        {unreachable, unreachable, unreachable, {.fate = Fate::Cut}, success(40 * SECOND)});
    const auto timedOut = send("A");
    const auto broken = send("B");
    const auto slow = send("A");
    run(MINUTE);
    EXPECT_EQ(attempts(), "AAABA");
    // Three attempts that never open a connection take 9 seconds together.
    EXPECT_NEAR(timedOut->failedAt, 9 * SECOND, 100);
    // A cut connection may have delivered the request, so B fails after a single attempt.
    EXPECT_THAT(broken->faults, testing::ElementsAre(Cause::Transport));
    // The reply takes 40 seconds and is still accepted, so this proxy does not give up on a
    // request once it is sent.
    EXPECT_EQ(slow->results.size(), 1U);
}

TEST_F(Proxy, EachCommandOfABatchGetsTheFirstEntryOfItsName) {
    const auto batch = make<BatchRequest>();
    std::map<std::string, Ref<Probe>> commands;
    for (const char* name : {"text status", "no data", "error code", "no status", "absent"}) {
        batch->addCommand(commands[name] = make<Probe>(name));
    }
    // The entries are in another order than the commands, so they have to be matched by name and
    // not by position.
    batch->result(*parseJson(R"({"metadata": {"server_time": 1234}, "response": [
        {"commandName": "no status", "data": 1},
        {"commandName": "text status", "status": "0", "data": 5},
        {"commandName": "text status", "status": 1, "data": 6},
        {"commandName": "no data", "status": true},
        {"commandName": "error code", "status": 1, "data": {"errorCode": 0}}]})"));

    EXPECT_EQ(DateUtil::serverTime(), 1234);
    // The status may be a text, even "0", and the second entry of this name is ignored.
    EXPECT_THAT(commands["text status"]->results, testing::ElementsAre(Value(5)));
    EXPECT_THAT(commands["no data"]->results, testing::ElementsAre(Value()));
    // An errorCode in the data refuses the command even if its value is 0 and the status is 1.
    EXPECT_THAT(commands["error code"]->faults, testing::ElementsAre(Cause::Refused));
    EXPECT_THAT(commands["no status"]->faults, testing::ElementsAre(Cause::Refused));
    // A command without an entry still gets a fault, so its caller is not left waiting.
    EXPECT_THAT(commands["absent"]->faults, testing::ElementsAre(Cause::Incomplete));
}

TEST_F(Proxy, TheSocialFacadeForwardsOnlyInContainerMode) {
    struct Container : SocialContainer {
        void call(std::string_view function, const Value::List&, ContainerReply reply) override {
            // The container answers with the name it was asked for, so the text heard shows which
            // calls got through.
            reply(function);
        }
        std::string text(std::string_view member) const override { return std::string(member); }
    };
    WobProxyManager& facade = WobProxyManager::instance();
    std::string heard;
    for (const char* mode : {"", WobProxyManager::SDKMODE, WobProxyManager::CONTAINERMODE}) {
        facade.init(mode, std::make_shared<Container>());
        facade.isVip([&](const Value& answer) { heard += answer.toText(); });
        facade.showInviteFriends();
        heard += "[" + facade.appId() + "]";
    }
    // The first two modes leave only empty brackets: no callback runs and the app id is empty.
    EXPECT_EQ(heard, "[][]isVip[appId]");

    facade.setSnsUser(SnsUser{.id = "friend"});
    // Setting the user on the facade also changes the user id that the session reports.
    EXPECT_EQ(GameSession::activeSession().userId(), "friend");
}

} // namespace
} // namespace tavrenn::test
