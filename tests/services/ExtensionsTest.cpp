/*
 * Drives the payment, device and analytics extensions through spies and the local replacements
 * from installStandIns. A spy takes the place of a native service under its id, notes each call as
 * text, and sends statuses back the way the service would. Purchase answers are queued and reach
 * their callbacks only when the test steps, so the tests look at the answers after step. An
 * extension has to be installed before the calls that are to reach it.
 */
#include "platform/core/Files.h"
#include "platform/device/Device.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/extensions/AndroidExt.h"
#include "services/extensions/ExtensionSettings.h"
#include "services/extensions/NorvPayNativeExtension.h"
#include "services/extensions/Platform.h"
#include "services/extensions/StandIns.h"
#include "services/proxy/GameSession.h"
#include "support/ScopeTest.h"

#include <gmock/gmock.h>

namespace tavrenn::test {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

/// A native side that only notes what it is asked.
struct Spy : Extension {
    Value call(std::string_view name, const Value::List& arguments) override {
        calls.push_back(std::string(name) + "(" + Value(arguments).toText() + ")");
        return {};
    }

    std::vector<std::string> calls;
};

// Shared setup for the extension tests. Answers from all buyers go into one list, so a test can
// compare their order across purchases as well as their outcome.
class Extensions : public ScopeTest {
protected:
    static Ref<Spy> spyOn(const char* id) {
        auto spy = make<Spy>();
        Device::instance().installExtension(id, spy);
        return spy;
    }

    PurchaseCallback buyer(const std::string& name) {
        // The callback keeps a pointer to the fixture and a copy of the name, because it runs
        // after the buying call has returned.
        return [this, name](const PurchaseResult& outcome) {
            answers.push_back(name +
                              (outcome.result    ? " paid "
                               : outcome.isFinal ? " failed "
                                                 : " waits ") +
                              outcome.data);
        };
    }

    std::vector<std::string> answers;
};

TEST_F(Extensions, PurchasesAreAnsweredInOrderAndOutlastInterimStatuses) {
    const auto pay = spyOn(NorvPayNativeExtension::EXTENSION_ID);
    GameSession::activeSession().gameuid = "7";
    ExtensionSettings::instance().payAppId = "app";
    Platform::initPlatform();
    Platform::buy(0.99, 60, buyer("first"));
    Platform::buy(6, 300, buyer("second"));
    // Both purchases reach the service at once, without the second waiting for the first. The
    // product id is built from the amount, as in coin_id_60.
    EXPECT_THAT(pay->calls,
                ElementsAre("initNorvPay(app)", "beginPay(7,60,60 宝石,0.99,CNY,coin_id_60)",
                            "beginPay(7,300,300 宝石,6,CNY,coin_id_300)"));

    // Statuses name no purchase, so each goes to the oldest open one. PayInit and PayPending leave
    // it open, PaySuccess closes it, and PayCancelled then belongs to the second. The last
    // PaySuccess finds nobody waiting and is dropped.
    for (const char* code : {"PayInit", "PayPending", "PaySuccess", "PayCancelled", "PaySuccess"}) {
        pay->sendStatus(code, "t");
    }
    step();
    EXPECT_THAT(answers,
                ElementsAre("first waits t", "first waits t", "first paid t", "second failed t"));
}

TEST_F(Extensions, WithoutAPaymentServiceAPurchaseFails) {
    Platform::buy(6, 60, buyer("only"));
    // Even an immediate failure is not reported from inside buy, so a caller can finish its own
    // work first.
    EXPECT_TRUE(answers.empty());
    step();
    EXPECT_THAT(answers, ElementsAre("only failed "));
    EXPECT_EQ(AndroidExt::instance().getUid(), "");
}

TEST_F(Extensions, ThePaymentStandInGivesOneTimeTokensOnALaterTurn) {
    const auto payment = installStandIns().payment;
    Platform::buy(6, 60, buyer("a"));
    Platform::buy(6, 60, buyer("a"));
    // The first two purchases are still unanswered here but end as paid, so the outcome is settled
    // when buy is called, not when the answer is delivered.
    payment->setOutcome(PaymentStandIn::Outcome::Cancelled);
    Platform::buy(6, 60, buyer("b"));
    EXPECT_TRUE(answers.empty());
    step();
    const auto paid = MatchesRegex("a paid coin_id_60:[0-9a-f]{16}");
    ASSERT_THAT(answers, ElementsAre(paid, paid, "b failed "));
    // Equal purchases must still give different tokens.
    EXPECT_NE(answers[0], answers[1]);
}

TEST_F(Extensions, TheDevicesOwnStoreAnnouncesAStatusAndThenAnswersOnce) {
    const auto device = spyOn(AndroidExt::EXTENSION_ID);
    AndroidExt::instance().addEventListener(
        AppPurchaseEvent::UPDATED_TRANSACTIONS, device.get(),
        [this](const AppPurchaseEvent& event) { answers.push_back(event.prodid); });
    AndroidExt::instance().pay("gems", buyer("a"));
    device->sendStatus("ok", "one");
    device->sendStatus("ok", "two");
    step();
    // The listener hears each transaction, but the buyer is released by the first. "two" therefore
    // appears only as an event.
    EXPECT_THAT(answers, ElementsAre("one", "a paid one", "two"));
}

TEST_F(Extensions, TheUserIdIsMadeOnceAndAnOptionOverridesItWithoutReplacingIt) {
    const auto launch = [this](DeviceIdentity identity) {
        // Each launch begins with a new scope, so an id that comes back unchanged must have been
        // stored outside it.
        restartScope(START_TIME);
        installStandIns(std::move(identity));
        return AndroidExt::instance().getUid();
    };
    const std::string made = launch({});
    EXPECT_THAT(made, MatchesRegex("[0-9a-f]{16}"));
    EXPECT_EQ(launch({"guest", "zh_TW"}), "guest");
    EXPECT_EQ(AndroidExt::instance().getLanguage(), "zh-Hant");
    // The "guest" option held for its own launch only; the id made first is still the stored one.
    EXPECT_EQ(launch({}), made);
    EXPECT_EQ(DeviceStandIn::languageOfLocale("zh_CN.UTF-8"), "zh-Hans");
    // Languages other than the listed ones fall back to English.
    EXPECT_EQ(DeviceStandIn::languageOfLocale("de_DE"), "en");
}

TEST_F(Extensions, AnalyticsStartsItsServiceAndLabelsOnlyWhatHasALabel) {
    const auto service = spyOn(AnalyticsManager::EXTENSION_ID);
    // The key is set before the manager is first used, as the start call carries it.
    ExtensionSettings::instance().analyticsKey = "key";
    AnalyticsManager& analytics = AnalyticsManager::instance();
    // An event without a name is not sent at all, even if it has a label.
    analytics.reportEvent("", "dropped");
    analytics.reportEvent("pvp");
    analytics.reportLoadingTime(4.5);
    analytics.reportLoadingTime(8.5);
    EXPECT_THAT(service->calls,
                ElementsAre("start(key,0,voviva)", "setLogEnabled(true)",
                            "setCrashReportEnabled(true)", "event(pvp)",
                            "labelledEvent(loading_time,5-8)", "labelledEvent(loading_time,>8)"));
}

TEST_F(Extensions, TheAnalyticsLogIsBoundedAndHoldsNoKey) {
    ExtensionSettings::instance().analyticsKey = "secret";
    installStandIns();
    AnalyticsManager::instance().reportEvent("pve", "_1");
    restartScope(START_TIME);
    // The file holds the event and its label but not the key that was set above.
    EXPECT_EQ(readFile(dataDir() + "/analytics.log"), "pve _1\n");

    const auto log = installStandIns().analytics;
    // Counting from 0 up to and including MAX_EVENTS makes one event more than the log holds, so
    // "0" is pushed out and "1" becomes the oldest.
    for (std::size_t count = 0; count <= AnalyticsStandIn::MAX_EVENTS; ++count) {
        AnalyticsManager::instance().reportEvent(std::to_string(count));
    }
    EXPECT_EQ(log->events().size(), AnalyticsStandIn::MAX_EVENTS);
    EXPECT_EQ(log->events().front(), "1");
}

} // namespace
} // namespace tavrenn::test
