/*
 * Renders a request's device-clock stamps as one line of times of day, with "none" for a stamp
 * that is still 0.
 */
#include "services/proxy/AbstractRequest.h"

#include "platform/time/Clock.h"
#include "services/utils/DateUtil.h"

#include <fmt/core.h>

namespace tavrenn {
namespace {

std::string timeOfDay(double deviceMillis) {
    if (deviceMillis == 0) {
        return "none";
    }
    const std::string date = DateUtil::convertMillisToDatabaseDateString(deviceMillis);
    // Without a space, `find` gives `npos`, and adding 1 wraps to 0, so the whole text is kept.
    return date.substr(date.find(' ') + 1);
}

} // namespace

std::string AbstractRequest::serverTimingDetailsStr() const {
    return fmt::format("sent {}, answered {}, closed {}, canceled {}, now {}",
                       timeOfDay(timeRequestSent), timeOfDay(timeResponseReceived),
                       timeOfDay(timeConnectionClosed), timeOfDay(timeCanceled),
                       timeOfDay(deviceTime()));
}

} // namespace tavrenn
