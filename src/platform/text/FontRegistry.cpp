/*
 * Keeps descriptions by font name; registering a name again replaces its description, and an
 * unregistered empty name yields "Sans".
 */
#include "platform/text/FontRegistry.h"

namespace tavrenn {

void FontRegistry::registerFont(const std::string& name, std::string description) {
    _descriptions[name] = std::move(description);
}

std::string FontRegistry::describe(const std::string& name) const {
    const auto found = _descriptions.find(name);
    if (found != _descriptions.end()) {
        return found->second;
    }
    return name.empty() ? "Sans" : name;
}

} // namespace tavrenn
