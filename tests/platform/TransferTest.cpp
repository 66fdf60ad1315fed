/*
 * Runs transfers against files in a content folder, a real HTTP server on the loopback address and
 * routes answered in the process. Witness turns the events of its transfer into words in a log, so
 * a test compares their order and content as one string. Transferring loads a request through
 * story(), which pumps until no transfer is left; the route test loads directly and moves the
 * clock itself with run().
 */
#include "platform/http/Transfer.h"

#include "platform/core/Environment.h"
#include "platform/core/Files.h"
#include "support/ScopeTest.h"

#include <httplib.h>

#include <thread>

namespace tavrenn::test {
namespace {

/// Writes down what a transfer says.
struct Witness : Object {
    void init() override {
        transfer->addEventListener(TransferEvent::OPEN, this, [this] { log += "open "; });
        transfer->addEventListener(TransferEvent::HTTP_STATUS, this, [this](TransferEvent& event) {
            log += std::to_string(event.status) + " ";
        });
        transfer->addEventListener(TransferEvent::COMPLETE, this,
                                   [this] { log += "got " + transfer->data(); });
        transfer->addEventListener(TransferEvent::ERROR, this, [this](TransferEvent& event) {
            log += event.error == TransferError::Io ? "io error" : "security error";
        });
    }

    Ref<Transfer> transfer = make<Transfer>();
    std::string log;
};

struct Transferring : ScopeTest {
    std::string story(const HttpRequest& request) {
        witness->log.clear();
        witness->transfer->load(request);
        // Nothing may be reported from inside load(); the events come later, while pumping.
        EXPECT_EQ(witness->log, "");
        EXPECT_TRUE(pumpUntil([] { return Transfers::instance().isIdle(); }));
        return witness->log;
    }

    Ref<Witness> witness = make<Witness>();
};

TEST_F(Transferring, AUrlWithoutAHostStaysInsideTheContentFolder) {
    Environment::instance().contentDir = dataDir() + "/content";
    ASSERT_TRUE(writeFileAtomically(dataDir() + "/content/assets/env", "a=1"));
    // This file really exists beside the content folder, so an io error for ../secret shows a
    // refusal and not an absent file.
    ASSERT_TRUE(writeFileAtomically(dataDir() + "/secret", "hidden"));

    // The query is cut off before the lookup, and the :// inside it does not make this a URL with
    // a host. A file has no status, hence no number.
    EXPECT_EQ(story({"/assets/env?cb=http://6"}), "open got a=1");
    EXPECT_EQ(story({"assets/x/../env"}), "open got a=1");
    for (const std::string& url :
         std::vector<std::string>{"/assets/none", "/assets", "", "../secret",
                                  "/assets/../../secret", "/" + dataDir() + "/secret"}) {
        EXPECT_EQ(story({url}), "io error") << url;
    }
    EXPECT_EQ(story({"file://" + dataDir() + "/secret"}), "security error");
}

TEST_F(Transferring, SpeaksHttpOverARealSocket) {
    httplib::Server server;
    server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.get_header_value("Content-Type") + request.body, "text/plain");
    });
    server.Get("/moved",
               [](const auto&, httplib::Response& response) { response.set_redirect("/cut"); });
    server.Get("/cut", [](const auto&, httplib::Response& response) {
        // Promises 100 bytes but breaks off after 4, so the client sees a good status and then an
        // incomplete body.
        response.set_content_provider(100, "text/plain", [](auto, auto, httplib::DataSink& sink) {
            sink.write("half", 4);
            return false;
        });
    });
    const std::string root =
        "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    std::thread serving([&] { server.listen_after_bind(); });

    const std::string binary("\0\xff", 2);
    EXPECT_EQ(story({root + "/echo", binary, "a/b"}), "open 200 got a/b" + binary);
    EXPECT_EQ(story({root + "/none"}), "open 404 io error");
    // The redirect is followed without being reported: 200 is the status of /cut.
    EXPECT_EQ(story({root + "/moved"}), "open 200 io error");
    server.stop();
    serving.join();
    EXPECT_EQ(story({root + "/echo"}), "io error");
}

TEST_F(Transferring, ARouteAnswersOnTheVirtualClockAndClosingSilencesIt) {
    Transfers::instance().route("http://game/", [](const HttpRequest& request) {
        return RoutedReply{.body = request.url, .delayMillis = SECOND};
    });
    Transfer& transfer = *witness->transfer;
    transfer.load({"http://game/first"});
    EXPECT_FALSE(transfer.connected());
    run(500);
    EXPECT_TRUE(transfer.close());
    EXPECT_FALSE(transfer.close());
    run(SECOND);
    EXPECT_EQ(witness->log, "open ");

    // A listener may start over in the middle of a transfer.
    transfer.addEventListener(TransferEvent::PROGRESS, witness.get(), [&] {
        // Removing the listener first keeps the progress of the third transfer from starting yet
        // another one without end.
        transfer.removeEventListeners(TransferEvent::PROGRESS, witness.get());
        transfer.load({"http://game/third"});
    });
    transfer.load({"http://game/second"});
    run(3 * SECOND);
    // The log still holds the first open; the second transfer gets as far as its status before the
    // third replaces it.
    EXPECT_EQ(witness->log, "open open 200 open 200 got http://game/third");
}

} // namespace
} // namespace tavrenn::test
