/*
 * Words a failed load for the error log, by its item when the event's target is one, else by URL.
 */
#include "services/net/NorvLoadEvents.h"

#include "services/net/NorvLoadItem.h"
#include "services/utils/GameLog.h"

namespace tavrenn {

std::string NorvLoadErrorEvent::toString() const {
    const auto* item = targetAs<NorvLoadItem>();
    return (item ? item->toString() : url) + ", Error: " + error;
}

void NorvLoadErrorEvent::log() const {
    GameLog::printError("加载失败：", toString(), "::", url);
}

} // namespace tavrenn
