/*
 * Queues a status event with a zero timeout, so that sendStatus returns before listeners hear of
 * it.
 */
#include "platform/device/Extension.h"

#include "platform/time/Loop.h"

namespace tavrenn {

void Extension::sendStatus(std::string code, std::string level) {
    setTimeout(0, this, [this, status = StatusEvent(std::move(code), std::move(level))] {
        forwardEvent(status);
    });
}

} // namespace tavrenn
