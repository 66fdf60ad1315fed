#pragma once

#include "platform/core/Object.h"
#include "platform/value/Xml.h"

#include <variant>

namespace tavrenn {

class BitmapData;
class ClipLibrary;
class Sound;

/// What a download gave: nothing yet, a text, an XML tree, a sound, a picture or a library.
using LoadPayload =
    std::variant<std::monostate, std::string, Xml, Ref<Sound>, Ref<BitmapData>, Ref<ClipLibrary>>;

inline bool hasPayload(const LoadPayload& payload) {
    return !std::holds_alternative<std::monostate>(payload);
}

} // namespace tavrenn
