/*
 * Checks what leaves the program: saves written by LocalStore, and URLs handed to the browser. The
 * store tests look at the files in the data folder directly, and put damaged ones there
 * themselves. The Browser fixture replaces the real browser with a list, through which both
 * Device::openUrl and WebView are observed.
 */
#include "platform/device/Device.h"
#include "platform/core/Files.h"
#include "platform/device/WebView.h"
#include "platform/storage/LocalStore.h"
#include "support/ScopeTest.h"

#include <filesystem>

namespace tavrenn::test {
namespace {

using Store = ScopeTest;

TEST_F(Store, WhatIsFlushedIsThereInTheNextRun) {
    const Value record = Value::object({{"volume", 0.5}, {"name", "宝石"}});
    auto store = LocalStore::open("saves");
    store->data().set("record", record);
    ASSERT_TRUE(store->flush());

    // Starts a new run, so the record can only come back from the file.
    restartScope(START_TIME);
    EXPECT_EQ(LocalStore::open("saves")->data()["record"], record);
    EXPECT_EQ(LocalStore::open("other")->data().size(), 0u);
    // A name that leads out of the data folder gives no store, whereas an unknown name gives an
    // empty one.
    EXPECT_FALSE(LocalStore::open("../saves"));
}

TEST_F(Store, EveryDamagedFileIsSetAside) {
    const std::string path = dataDir() + "/saves.json";
    // The first is cut off, the second is sound JSON but not an object. Both count as damaged.
    for (const char* damaged : {"{\"volume\": 0.", "[1]"}) {
        ASSERT_TRUE(writeFileAtomically(path, damaged));
        auto store = LocalStore::open("saves");
        EXPECT_EQ(store->data().size(), 0u);
        EXPECT_TRUE(store->flush());
    }
    EXPECT_EQ(readFile(path + ".damaged"), "{\"volume\": 0.");
    // The second damaged file gets a number, so it does not replace the first.
    EXPECT_EQ(readFile(path + ".damaged2"), "[1]");
}

TEST_F(Store, AFailedWriteIsReportedAndMadeUpForByTheNext) {
    const std::string path = dataDir() + "/saves.json";
    auto store = LocalStore::open("saves");
    // A folder in the place of the file makes the write fail, and makes opening fail as well. Such
    // a store is refused and not taken for an empty one.
    std::filesystem::create_directory(path);
    store->data().set("a", 1);
    EXPECT_FALSE(store->flush());
    EXPECT_FALSE(LocalStore::open("saves"));

    std::filesystem::remove(path);
    // Nothing was set in between, so the store must remember after a failed flush that it still
    // has something to write.
    EXPECT_TRUE(store->flush());
    EXPECT_EQ(readFile(path), "{\"a\":1}");
}

class Browser : public ScopeTest {
protected:
    Browser() {
        // Stands in for the system's browser, so no page is opened. Returning true reports
        // success.
        Device::instance().setBrowser([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }

    std::vector<std::string> opened;
};

TEST_F(Browser, OnlyWebUrlsReachIt) {
    for (const char* url : {"", "file:///etc/passwd", "--help", "javascript:1", "http://a b"}) {
        EXPECT_FALSE(Device::instance().openUrl(url)) << url;
    }
    // An accepted URL must arrive unchanged, with its `&` and `$(x)` neither escaped nor cut.
    EXPECT_TRUE(Device::instance().openUrl("https://example.org/?a=1&b=$(x)"));
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/?a=1&b=$(x)"});
}

TEST_F(Browser, AWebViewHandsItsPageOverOrReportsAnError) {
    const auto view = make<WebView>();
    std::string heard;
    view->addEventListener(WebView::FOCUS_OUT, view.get(), [&] { heard += "shown "; });
    view->addEventListener(WebView::LOAD_ERROR, view.get(), [&] { heard += "error "; });
    view->addEventListener(WebView::LOCATION_CHANGING, view.get(),
                           [](DataEvent<std::string>& event) {
                               // Refusing the change of location drops the page silently: neither
                               // "shown" nor "error" is heard for it.
                               if (event.data.ends_with("refused")) {
                                   event.preventDefault();
                               }
                           });
    for (const char* url : {"http://example.org/page", "/no/host", "http://example.org/refused"}) {
        view->loadUrl(url);
        step();
    }
    view->loadUrl("http://example.org/stopped");
    // loadUrl only notes the page, and a later step hands it over. Stopping before that step
    // leaves nothing to open.
    view->stop();
    step();
    EXPECT_EQ(heard, "shown error ");
    EXPECT_EQ(opened, std::vector<std::string>{"http://example.org/page"});
}

} // namespace
} // namespace tavrenn::test
