#pragma once

#include "platform/http/Transfer.h"
#include "services/proxy/NorvAmfMessage.h"

#include <map>

namespace tavrenn {

/// The two ways in which the server can answer a call.
struct AMFResponder {
    std::function<void(const Value&)> amfResult;
    std::function<void(const Value&)> amfStatus;
};

/// Posts calls as AMF packets and hands each answer to its responder. It passes on the events of
/// its `Transfer`, but `COMPLETE` only after a reply has been routed.
class AMFConnection : public EventDispatcher {
public:
    /// In place of `COMPLETE`: the bytes that came are no packet, or answer no call.
    static constexpr EventType<> UNREADABLE{"AMFConnection.UNREADABLE"};

    using HeaderClient = std::function<void(const AMFHeader&)>;

    explicit AMFConnection(std::string url = {}) : _url(std::move(url)) {}
    ~AMFConnection() override;

    /// Abandons what is in progress; later calls go to this URL.
    void connect(std::string url);
    /// Throws when the packet cannot be built.
    void call(const std::string& target, AMFResponder responder,
              const std::vector<AmfCommandRequest>& commands);
    /// Forgets the responders and abandons the transfer. Returns whether it was `connected`.
    bool close();

    bool connected() const { return _transfer && _transfer->connected(); }
    /// Whether a reply or an error is still to come.
    bool isWaiting() const { return _transfer != nullptr; }
    const std::string& url() const { return _url; }

    /// The encoding of every connection that has not been given one of its own; AMF3 at first.
    static AmfEncoding defaultObjectEncoding();
    static void setDefaultObjectEncoding(AmfEncoding encoding);
    AmfEncoding objectEncoding() const { return _objectEncoding.value_or(defaultObjectEncoding()); }
    void setObjectEncoding(AmfEncoding encoding) { _objectEncoding = encoding; }
    /// Who hears the headers of replies.
    void setClient(HeaderClient client) { _client = std::move(client); }
    void addHeader(AMFHeader header) { _amfHeaders.push_back(std::move(header)); }
    bool removeHeader(std::string_view name);

private:
    void onComplete(TransferEvent& event);
    void onError(TransferEvent& event);
    bool response(const AMFPacket& packet);
    bool answer(const AMFMessage& message);

    std::string _url;
    Ref<Transfer> _transfer;
    unsigned _responseCounter = 0;
    std::map<std::string, AMFResponder> _pendingRequests;
    std::optional<AmfEncoding> _objectEncoding;
    std::vector<AMFHeader> _amfHeaders;
    HeaderClient _client;
};

} // namespace tavrenn
