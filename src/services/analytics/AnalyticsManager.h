#pragma once

#include "platform/core/Scope.h"
#include "platform/value/Value.h"
#include "services/analytics/EventActionDef.h"

namespace tavrenn {

class Extension;

/// Reports events to the analytics service, which it starts on first use. Events are sent and
/// forgotten; without the service's extension they go nowhere.
class AnalyticsManager {
public:
    static constexpr char EXTENSION_ID[] = "com.norv.analytics";

    explicit AnalyticsManager(SingleKey);
    static AnalyticsManager& instance() { return single<AnalyticsManager>(); }

    /// Nothing is sent for an empty id, and an empty label is left out.
    void reportEvent(std::string_view id, std::string_view label = {});
    void reportLogin();
    /// Reports how long the launch took, as one of three ranges.
    void reportLoadingTime(double seconds);

    void setEnableLog(bool enabled);
    void setReportCrash(bool enabled);

private:
    void call(std::string_view name, const Value::List& arguments);

    Ref<Extension> _context;
};

} // namespace tavrenn
