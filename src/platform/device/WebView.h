#pragma once

#include "platform/events/EventDispatcher.h"

namespace tavrenn {

/// Shows a web page. A desktop has no page inside the window: the browser takes it, and with it
/// the focus. Its events come on a later turn of the loop.
class WebView : public EventDispatcher {
public:
    /// The page is about to be shown; the data is its URL. Preventing the default cancels it.
    static constexpr EventType<DataEvent<std::string>> LOCATION_CHANGING{"locationChanging"};
    /// The page has gone to the browser.
    static constexpr EventType<> FOCUS_OUT{"focusOut"};
    /// The URL is not one of the web, or there is no browser.
    static constexpr EventType<> LOAD_ERROR{"error"};

    void loadUrl(std::string url);
    /// Abandons a page that has not been shown yet.
    void stop();
    void dispose();

private:
    void show(const std::string& url);

    std::uint64_t _pending = 0;
};

} // namespace tavrenn
