/*
 * Exercises the load service twice: against a pretended server with controlled time, and over real
 * sockets on the local machine. Requests pass from a priority queue into ten transfer slots; a
 * request for a file already on its way is parked and shares the result, and a finished file is
 * answered from the cache. The fixtures note how each watched request ends in one list, and most
 * tests compare that list with the requests the server saw. Loading only queues or starts work, so
 * a test has to run or pump before uncached results appear.
 */
#include "platform/clip/ClipLibrary.h"
#include "platform/http/Transfer.h"
#include "services/net/NorvBandwidthProfiler.h"
#include "services/net/NorvBatchLoadItem.h"
#include "services/net/NorvLoadItems.h"
#include "services/proxy/GameSession.h"
#include "support/ScopeTest.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <condition_variable>

namespace tavrenn::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// Notes how every request ends.
class LoadTest : public ScopeTest {
protected:
    static NorvLoadService& service() { return NorvLoadService::getInstance(); }

    template <class Request>
    Ref<Request> watch(Ref<Request> request, const std::string& name) {
        const auto note = [&](auto type, const char* how) {
            // The text is joined and copied now, because name is a reference that may be gone when
            // the event arrives.
            request->addEventListener(type, _listener.get(),
                                      [this, end = name + how] { ends.push_back(end); });
        };
        note(NorvLoadEvent::LOAD_COMPLETE, "");
        note(NorvLoadErrorEvent::LOAD_ERROR, " failed");
        note(NorvLoadErrorEvent::LOAD_SECURITY_ERROR, " refused");
        note(NorvLoadItemEvent::LOAD_CANCEL, " cancelled");
        return request;
    }

    template <class Item = NorvLoadUrl>
    Ref<Item> load(const std::string& name, const std::string& url, int priority = 0) {
        // The listeners go on before the request is handed over, since a cached file completes
        // inside load and its event would otherwise be missed.
        const auto item = watch(make<Item>(url, priority), name);
        service().load(item);
        return item;
    }

    std::vector<std::string> ends;

private:
    Ref<Object> _listener = make<EventDispatcher>();
};

/// Loads from a pretended server that has every file except those named "missing".
class Loader : public LoadTest {
protected:
    Loader() {
        Transfers::instance().route("/", [this](const HttpRequest& request) {
            asked.push_back(request.url + (request.body ? " " + *request.body : ""));
            // A request for "/missing" does not use up the failure count. Any other request lowers
            // it, and it may pass below zero, where requests succeed.
            const bool fails = request.url == "/missing" || failures-- > 0;
            return RoutedReply{.body = body, .status = fails ? 404 : 200};
        });
    }

    void fillEverySlot() {
        // Ten is the number of transfers that run at once, so whatever is loaded next has to
        // queue. These requests are not watched and leave no entry in ends, but the server does
        // record them.
        for (int slot = 0; slot < 10; ++slot) {
            service().load(make<NorvLoadUrl>("/busy" + std::to_string(slot)));
        }
    }

    std::vector<std::string> asked;
    std::string body = "<a n='1'/>";
    int failures = 0;
};

TEST_F(Loader, TheQueueGoesByPriorityAndThenByArrival) {
    fillEverySlot();
    int position = 0;
    for (const int priority : {3, 1, 2, -1, 2, 0, 2}) {
        const std::string name(1, static_cast<char>('a' + position++));
        load(name, "/" + name, priority);
    }
    // The priority changes while the request already waits, and the queue has to take the new
    // place into account.
    load("raised", "/raised", 1)->setPriority(100);
    load("dropped", "/dropped")->cancel();
    run(SECOND);
    // Equal priorities keep their order of arrival, as c, e and g do. Zero is not the lowest rank:
    // f has 0 and still goes ahead of a with 3.
    EXPECT_THAT(ends,
                ElementsAre("dropped cancelled", "raised", "f", "a", "c", "e", "g", "b", "d"));
    // Ten fillers, seven letters and "raised" make 18. The cancelled request never reaches the
    // server.
    EXPECT_EQ(asked.size(), 18u);
}

TEST_F(Loader, OneTransferServesParkedAndLaterRequests) {
    fillEverySlot();
    load<NorvLoadXML>("first", "/file");
    const auto parked = load<NorvLoadXML>("parked", "/file");
    run(SECOND);
    EXPECT_EQ(parked->xml()->attribute("n"), "1");

    load<NorvLoadXML>("cached", "/file");
    // Parked requests are told before the one that did the transfer, and the cached one ends
    // without another run.
    EXPECT_THAT(ends, ElementsAre("parked", "first", "cached"));
    EXPECT_EQ(std::ranges::count(asked, "/file"), 1);
    // Ten fillers and one shared file were transferred. Parked and cached answers add no bytes.
    EXPECT_EQ(service().bandwidthProfiler().bytesLoaded(), 11 * body.size());
}

TEST_F(Loader, TheCacheIsPassedOverByChoiceAfterDisposalAndForAnotherKind) {
    load("first", "/file");
    run(SECOND);
    // From here on a reply from the server can be told apart from one out of the cache.
    body = "<new/>";
    EXPECT_EQ(load("cached", "/file")->text(), "<a n='1'/>");

    const auto fresh = make<NorvLoadUrl>("/file");
    fresh->setUseCache(false);
    service().load(fresh);
    run(SECOND);
    // The request that passed over the cache still stored its result there, replacing the older
    // text.
    EXPECT_EQ(load("replaced", "/file")->text(), "<new/>");

    // Disposing the request that filled the cache removes its entry, so the next load must ask
    // again.
    fresh->dispose();
    load("again", "/file");
    const auto tree = load<NorvLoadXML>("tree", "/file");
    run(SECOND);
    EXPECT_EQ(tree->xml()->name, "new");
    // The transfers are "first", "fresh", "again" and "tree". The last needs its own, because a
    // text already under way cannot serve as XML.
    EXPECT_EQ(asked.size(), 4u);
}

TEST_F(Loader, WithoutACacheEveryRequestIsDownloaded) {
    service().initialize(std::make_shared<NoNorvManager>());
    for (const char* name : {"a", "b", "c"}) {
        load(name, "/file");
    }
    run(SECOND);
    // With this manager, requests for the same address are not parked either, hence three
    // transfers below.
    EXPECT_THAT(ends, ElementsAre("a", "b", "c"));
    EXPECT_EQ(asked.size(), 3u);
}

TEST_F(Loader, ParkedRequestsShareAFailureAndOutliveACancel) {
    load("a", "/missing");
    load("b", "/missing");
    const auto head = load("head", "/file");
    const auto leaver = load("leaver", "/file");
    load("stayer", "/file");
    // The leaver is only parked while the head is doing the transfer. Neither cancel may take the
    // file away from "stayer".
    leaver->cancel();
    head->cancel();
    // A second cancel must not raise a second event.
    head->cancel();
    run(SECOND);
    EXPECT_THAT(
        ends, ElementsAre("leaver cancelled", "head cancelled", "stayer", "b failed", "a failed"));
    // Both counts are back at zero, so cancelled and failed requests have given up their slots.
    EXPECT_EQ(service().toString(), "TumoLoader: {currentDownloads: 0, _queue.length: 0}");
}

TEST_F(Loader, TextsAreTriedFourTimesAndOtherKindsOnce) {
    // Three failures are made good by the fourth attempt, four are not. With the single attempt
    // for the sound that makes 4 + 4 + 1 = 9 requests.
    for (const int count : {3, 4}) {
        failures = count;
        load("text", "/text" + std::to_string(count));
        run(SECOND);
    }
    load<NorvLoadSound>("sound", "/missing");
    run(SECOND);
    EXPECT_THAT(ends, ElementsAre("text", "text failed", "sound failed"));
    EXPECT_EQ(asked.size(), 9u);
}

TEST_F(Loader, TheCacheBusterGoesOnTextsAndSoundsWithoutAQuery) {
    GameSession::setActiveSession(GameSession({.cache_buster = "66"}));
    const RequestVariables variables{{"name", "a&b c"}};
    service().load(make<NorvLoadUrl>("/get", 0, variables));
    service().load(make<NorvLoadUrl>("/post", 0, variables, RequestMethod::Post));
    load("", "/query?v=1");
    load<NorvLoadSound>("", "/sound");
    load<NorvLoadImage>("", "/picture");
    run(SECOND);
    // For a POST the variables and the cache buster travel in the body, and the address stays
    // bare. A load with a query of its own, and pictures, are left unchanged.
    EXPECT_THAT(asked, ElementsAre("/get?name=a%26b%20c&cb=66", "/post name=a%26b%20c&cb=66",
                                   "/query?v=1", "/sound?cb=66", "/picture"));
}

TEST_F(Loader, ABatchThatNobodyHoldsCompletesWhenEveryChildHasEnded) {
    std::vector<Ref<NorvLoadItem>> items{make<NorvLoadUrl>("/a", 150),
                                         make<NorvLoadUrl>("/missing"), make<NorvLoadUrl>("/c")};
    auto batch = watch(make<NorvBatchLoadItem>(items), "batch");
    std::vector<bool> filled;
    batch->addEventListener(NorvLoadEvent::LOAD_COMPLETE, batch.get(), [&](const Event& event) {
        // The batch is reached through the event rather than a captured reference. Such a capture
        // would make the batch own itself through its listener, and the expiry check below would
        // fail.
        for (const LoadPayload& payload : event.targetAs<NorvBatchLoadItem>()->data()) {
            filled.push_back(hasPayload(payload));
        }
    });
    const Weak<NorvBatchLoadItem> watched = batch;
    // Ownership moves to the service here. It must keep the batch alive until it ends and let go
    // of it afterwards.
    service().load(std::move(batch));
    // The child was made with 150; the batch gives its children a common priority.
    EXPECT_EQ(items[0]->priority(), NorvLoadPriorities::NORMAL_PRIORITY);
    run(SECOND);
    // A failed child is reported at once, yet the batch still completes. Its data keeps a slot for
    // each child, empty where the load failed.
    EXPECT_THAT(ends, ElementsAre("batch failed", "batch"));
    EXPECT_THAT(filled, ElementsAre(true, false, true));
    EXPECT_TRUE(watched.expired());
    EXPECT_THROW(make<NorvBatchLoadItem>(std::vector<Ref<NorvLoadItem>>{}), std::invalid_argument);
}

TEST_F(Loader, ALibrarysSymbolsAreFoundByUrlAndUnlessItIsOwnByName) {
    body = "<clips><symbol name='Own'/></clips>";
    service().load(make<NorvLoadLibrary>("/own", 0, NorvLoadLibrary::Domain::Own));
    run(SECOND);
    body = "<clips><symbol name='Shared'/></clips>";
    load<NorvLoadLibrary>("library", "/shared");
    load<NorvLoadImage>("as picture", "/shared");
    run(SECOND);
    // The same address is loaded as a library and as a picture, and the content decides: clip data
    // fails as a picture without harming the library.
    EXPECT_THAT(ends, ElementsAre("library", "as picture failed"));
    EXPECT_TRUE(service().hasDomainClassDefinition("/own", "Own"));
    // Symbols in a domain of their own stay out of the lookup by name, so they cannot clash with
    // those of other libraries.
    EXPECT_FALSE(service().hasClassDefinition("Own"));
    ASSERT_TRUE(service().hasClassDefinition("Shared"));
    EXPECT_NE(service().getClassDefinition("Shared")(), nullptr);
}

/// Loads over real sockets. The server holds every "/held" request until it is told to answer.
class LoaderOverHttp : public LoadTest {
protected:
    LoaderOverHttp() {
        // Held requests each block a server thread. Sixteen threads exceed the ten slots, so the
        // limit seen by the tests is that of the loader and not of the server.
        _server.new_task_queue = [] { return new httplib::ThreadPool(16); };
        // One request per connection keeps idle connections from occupying threads.
        _server.set_keep_alive_max_count(1);
        _server.Get("/held.*", [this](const httplib::Request&, httplib::Response& response) {
            // Handlers run on server threads, so the flag is guarded by the mutex and the counter
            // read by the tests is atomic.
            std::unique_lock lock(_mutex);
            ++heldRequests;
            _changed.wait(lock, [this] { return _isAnswering; });
            response.set_content("<a/>", "text/xml");
        });
        _server.Get("/broken.*", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("<a><b", "text/xml");
        });
        // The port is bound before the thread starts, so the address is known here and no fixed
        // port can be in use already.
        root = "http://127.0.0.1:" + std::to_string(_server.bind_to_any_port("127.0.0.1"));
        _thread = std::thread([this] { _server.listen_after_bind(); });
        EXPECT_TRUE(pumpUntil([this] { return _server.is_running(); }));
    }

    ~LoaderOverHttp() override {
        // Waiting handlers must be released first; otherwise joining the server thread would wait
        // for them forever.
        answer();
        _server.stop();
        _thread.join();
    }

    void answer() {
        const std::lock_guard lock(_mutex);
        _isAnswering = true;
        _changed.notify_all();
    }

    std::string root;
    std::atomic<int> heldRequests = 0;

private:
    httplib::Server _server;
    std::thread _thread;
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _isAnswering = false;
};

TEST_F(LoaderOverHttp, TenTransfersRunAtOnceAndAUrlIsTransferredOnce) {
    for (int file = 0; file < 11; ++file) {
        load<NorvLoadXML>("done", root + "/held" + std::to_string(file));
        load<NorvLoadXML>("done", root + "/held" + std::to_string(file));
    }
    // Twenty-two requests ask for eleven files. With ten held, the eleventh can only start once
    // the server answers.
    ASSERT_TRUE(pumpUntil([this] { return heldRequests == 10; }));
    answer();
    ASSERT_TRUE(pumpUntil([this] { return ends.size() == 22; }));
    EXPECT_THAT(ends, testing::Each("done"));
    EXPECT_EQ(heldRequests, 11);
    // The wait above would also be met in passing on the way to an eleventh transfer, so the peak
    // is checked as well.
    EXPECT_EQ(service().bandwidthProfiler().maxFilesLoading(), 10u);
}

TEST_F(LoaderOverHttp, MissingAndMalformedFilesNeverStallTheQueue) {
    answer();
    // Ten rounds of six failures are far more than the slots. If one kind of failure kept its
    // slot, the queue would stall before the end.
    for (int round = 0; round < 10; ++round) {
        const std::string number = std::to_string(round);
        load<NorvLoadXML>("bad", root + "/missing" + number);
        load<NorvLoadXML>("bad", root + "/broken.xml" + number);
        load<NorvLoadImage>("bad", root + "/broken.png" + number);
        load<NorvLoadSound>("bad", root + "/broken.mp3" + number);
        load<NorvLoadLibrary>("bad", root + "/broken.clips" + number);
        load<NorvLoadImage>("bad", "");
    }
    load<NorvLoadXML>("foreign", "file:///etc/passwd");
    // The lowest priority puts this behind the failing requests, so its completion shows that the
    // queue ran through.
    load<NorvLoadXML>("good", root + "/held", -1);
    // Sixty failures, one refusal and one success make 62.
    ASSERT_TRUE(pumpUntil([this] { return ends.size() == 62; }));
    EXPECT_EQ(std::erase(ends, "bad failed"), 60u);
    EXPECT_THAT(ends, UnorderedElementsAre("foreign refused", "good"));
}

} // namespace
} // namespace tavrenn::test
