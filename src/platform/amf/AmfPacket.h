#pragma once

#include "platform/amf/Amf.h"
#include "platform/value/Value.h"

#include <vector>

namespace tavrenn {

inline constexpr const char* AMF_CONTENT_TYPE = "application/x-amf";

struct AMFHeader {
    std::string name;
    bool mustUnderstand = false;
    Value data;
};

/// A call or its answer. An answer's target is the call's response URI followed by "/onResult"
/// or "/onStatus".
struct AMFMessage {
    std::string targetURI = "null";
    std::string responseURI = "null";
    Value body;
};

/// The envelope in which calls and answers travel over HTTP.
struct AMFPacket {
    AmfEncoding version = AmfEncoding::Amf3;
    std::vector<AMFHeader> headers;
    std::vector<AMFMessage> messages;
};

std::string encodePacket(const AMFPacket& packet);

/// Every header and body may be in either encoding. Throws `AmfError`.
AMFPacket decodePacket(std::string_view bytes);

} // namespace tavrenn
