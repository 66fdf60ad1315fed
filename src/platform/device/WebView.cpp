/*
 * Puts each page off to a zero timeout, then lets listeners cancel it before the browser is asked.
 */
#include "platform/device/WebView.h"

#include "platform/device/Device.h"
#include "platform/time/Loop.h"

namespace tavrenn {

void WebView::loadUrl(std::string url) {
    stop();
    _pending = setTimeout(0, this, [this, url = std::move(url)] { show(url); });
}

void WebView::stop() {
    clearTimeout(_pending);
}

void WebView::dispose() {
    stop();
    removeAllEventListeners();
}

void WebView::show(const std::string& url) {
    // Cleared before the event goes out, so that a listener calling loadUrl keeps the new
    // timeout's id.
    _pending = 0;
    if (dispatchEvent(DataEvent<std::string>(LOCATION_CHANGING, url))) {
        dispatchEvent(Device::instance().openUrl(url) ? FOCUS_OUT : LOAD_ERROR);
    }
}

} // namespace tavrenn
