/*
 * Posts calls as AMF packets and routes the messages of each reply to the responders that wait for
 * them. A responder is stored under a response URI such as "/0", and the reply names that URI in
 * its target. A finished transfer passes through decoding, `response` and `answer`, and the
 * outcome decides whether listeners hear `COMPLETE` or `UNREADABLE`. `_transfer` doubles as the
 * waiting state, so it is emptied before anybody is told of the end.
 */
#include "services/proxy/AMFConnection.h"

#include "platform/core/Log.h"
#include "platform/core/Scope.h"
#include "services/utils/GameLog.h"

namespace tavrenn {
namespace {

struct Defaults {
    AmfEncoding encoding = AmfEncoding::Amf3;
};

// Only an `AmfError` becomes an empty result, which `onComplete` reports as `UNREADABLE`; other
// exceptions pass through.
std::optional<AMFPacket> decodeResponse(std::string_view bytes) {
    try {
        return decodePacket(bytes);
    } catch (const AmfError& error) {
        GameLog::print(std::string("Unreadable reply: ") + error.what());
        return std::nullopt;
    }
}

} // namespace

AMFConnection::~AMFConnection() {
    close();
}

AmfEncoding AMFConnection::defaultObjectEncoding() {
    return single<Defaults>().encoding;
}

// A connection without an encoding of its own looks this up at each call, so a change also reaches
// existing connections.
void AMFConnection::setDefaultObjectEncoding(AmfEncoding encoding) {
    single<Defaults>().encoding = encoding;
}

void AMFConnection::connect(std::string url) {
    close();
    _url = std::move(url);
}

void AMFConnection::call(const std::string& target, AMFResponder responder,
                         const std::vector<AmfCommandRequest>& commands) {
    const std::string responseUri = "/" + std::to_string(_responseCounter++);
    std::string body = encodePacket(
        {objectEncoding(), _amfHeaders, {NorvAmfMessage(target, responseUri, commands)}});
    // Registered only after encoding, which may throw: a call that cannot be built leaves no
    // responder behind.
    _pendingRequests[responseUri] = std::move(responder);

    if (!_transfer) {
        _transfer = make<Transfer>();
    }
    for (const auto type :
         {TransferEvent::OPEN, TransferEvent::HTTP_STATUS, TransferEvent::PROGRESS}) {
        _transfer->addEventListener(type, this,
                                    [this](TransferEvent& event) { forwardEvent(event); });
    }
    _transfer->addEventListener(TransferEvent::COMPLETE, this, &AMFConnection::onComplete);
    _transfer->addEventListener(TransferEvent::ERROR, this, &AMFConnection::onError);
    _transfer->load({_url, std::move(body), AMF_CONTENT_TYPE});
}

bool AMFConnection::close() {
    _pendingRequests.clear();
    // The member is emptied first, so a nested `close()` finds nothing left to close.
    const Ref<Transfer> transfer = std::exchange(_transfer, nullptr);
    return transfer && transfer->close();
}

bool AMFConnection::removeHeader(std::string_view name) {
    return std::erase_if(_amfHeaders,
                         [&](const AMFHeader& header) { return header.name == name; }) > 0;
}

void AMFConnection::onComplete(TransferEvent& event) {
    // Taking the transfer out before routing lets a responder make a new call on a fresh one. The
    // temporary reference keeps the old one alive while its bytes are decoded.
    const std::optional<AMFPacket> packet =
        decodeResponse(std::exchange(_transfer, nullptr)->data());
    if (packet && response(*packet)) {
        forwardEvent(event);
    } else {
        dispatchEvent(UNREADABLE);
    }
}

void AMFConnection::onError(TransferEvent& event) {
    _transfer.reset();
    GameLog::print("Request failed: " + event.text);
    forwardEvent(event);
}

bool AMFConnection::response(const AMFPacket& packet) {
    for (const AMFHeader& header : packet.headers) {
        if (_client) {
            _client(header);
        }
    }
    bool answered = false;
    for (const AMFMessage& message : packet.messages) {
        // `|=` does not short-circuit, so every message is routed even after one has been
        // answered.
        answered |= answer(message);
    }
    return answered;
}

bool AMFConnection::answer(const AMFMessage& message) {
    // The search skips the leading slash: "/0/onResult" splits at index 2 into the key "/0" and
    // the outcome "onResult".
    const std::size_t slash = message.targetURI.find('/', 1);
    if (slash == std::string::npos) {
        return false;
    }
    // Extracting the entry means a second answer to the same URI finds no responder. It also keeps
    // the responder alive if its handler calls `close()`, which clears the map.
    const auto pending = _pendingRequests.extract(message.targetURI.substr(0, slash));
    const std::string outcome = message.targetURI.substr(slash + 1);
    if (!pending || (outcome != "onResult" && outcome != "onStatus")) {
        return false;
    }
    // A handler that throws has had its answer; asking again would apply it twice.
    const AMFResponder& responder = pending.mapped();
    guarded(
        [&] { (outcome == "onResult" ? responder.amfResult : responder.amfStatus)(message.body); });
    return true;
}

} // namespace tavrenn
