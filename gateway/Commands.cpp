/*
 * Reads a command's parameters for its handler and refuses the command as malformed when one does
 * not have the expected form.
 */
#include "gateway/Commands.h"

#include "gateway/Records.h"
#include "gateway/Refusal.h"
#include "platform/value/Json.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>

namespace tavrenn::gateway {
namespace {

void requireWellFormed(bool isWellFormed, std::string_view name) {
    if (!isWellFormed) {
        throw Refusal(Refusal::Code::Malformed,
                      fmt::format("The parameter \"{}\" is missing or malformed.", name));
    }
}

} // namespace

int Call::integer(std::string_view name) const {
    // Checked as a number before `toInt`, so that a value beyond the range of an int is refused;
    // NaN fails the comparison too.
    requireWellFormed(std::abs(params[name].toNumber()) <= std::numeric_limits<int>::max(), name);
    return params[name].toInt();
}

std::string Call::text(std::string_view name) const {
    requireWellFormed(params[name].isText() || params[name].isNumber(), name);
    return params[name].toText();
}

Value::List Call::jsonList(std::string_view name) const {
    if (params[name].isNothing()) {
        return {};
    }
    // Text that is present but is not a JSON list is refused, not taken as empty.
    const std::optional<Value> list = parseJson(text(name));
    requireWellFormed(list && list->isList(), name);
    return list->items();
}

Value Call::holdings() const {
    return holdingsRecord(account, estate);
}

} // namespace tavrenn::gateway
