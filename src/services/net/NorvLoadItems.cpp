/*
 * Supplies what the kinds of load item differ in: the request they send, the decoding of the reply
 * and the test for a fitting payload. `accepts` tests for the same variant alternative that
 * `decode` produces, so an item turns down a payload that another kind has cached under its URL.
 * When `decode` returns no payload, the base class ends the item with a load error.
 */
#include "services/net/NorvLoadItems.h"

#include "platform/audio/Sound.h"
#include "platform/clip/ClipLibrary.h"
#include "platform/display/BitmapData.h"
#include "services/proxy/GameSession.h"
#include "services/utils/GameLog.h"

namespace tavrenn {
namespace {

// Works on a copy, so the item's variables stay as given and a retry builds its request from them
// afresh.
RequestVariables withCacheBuster(RequestVariables variables, const NorvLoadItem& item) {
    if (item.useCacheCode()) {
        // A `cb` from the caller gives way, so the request carries just one: `cb=1, id=7` with a
        // session value of 9 becomes `id=7, cb=9`.
        std::erase_if(variables, [](const auto& variable) { return variable.first == "cb"; });
        variables.emplace_back("cb", GameSession::activeSession().cache_buster());
    }
    return variables;
}

template <class T>
LoadPayload payloadOf(Ref<T> decoded) {
    // Stored as it is, a null reference would still select its alternative in the variant, and
    // `accepts` would hold for it.
    if (!decoded) {
        return {};
    }
    return decoded;
}

} // namespace

NorvLoadUrl::NorvLoadUrl(std::string url, int priority, RequestVariables variables,
                         RequestMethod method, int maxRetries)
    : NorvLoadItem(std::move(url), priority, maxRetries),
      _variables(std::move(variables)),
      _method(method) {}

std::string NorvLoadUrl::text() const {
    const auto* text = std::get_if<std::string>(&data());
    return text ? *text : "";
}

bool NorvLoadUrl::accepts(const LoadPayload& payload) const {
    return std::holds_alternative<std::string>(payload);
}

HttpRequest NorvLoadUrl::request() const {
    const RequestVariables variables = withCacheBuster(_variables, *this);
    // A POST sends the variables, `cb` included, in the body and leaves the URL alone; a GET
    // appends them to the query.
    if (_method == RequestMethod::Post) {
        return {url(), encodeVariables(variables), "application/x-www-form-urlencoded"};
    }
    return {withQuery(url(), variables)};
}

bool NorvLoadXML::accepts(const LoadPayload& payload) const {
    return std::holds_alternative<Xml>(payload);
}

LoadPayload NorvLoadXML::decode(Bytes bytes) {
    if (auto root = Xml::parse(bytes)) {
        return std::move(*root);
    }
    GameLog::print("LOAD_XML_ERROR", "Failed to read in XML from url = ", url());
    return {};
}

// The retries keep the base's default of 0, so the first transport error ends the item.
NorvLoadSound::NorvLoadSound(std::string url, int priority, RequestVariables variables)
    : NorvLoadItem(std::move(url), priority), _variables(std::move(variables)) {}

bool NorvLoadSound::accepts(const LoadPayload& payload) const {
    return std::holds_alternative<Ref<Sound>>(payload);
}

HttpRequest NorvLoadSound::request() const {
    return {withQuery(url(), withCacheBuster(_variables, *this))};
}

LoadPayload NorvLoadSound::decode(Bytes bytes) {
    return payloadOf(Sound::fromMp3(std::move(bytes)));
}

bool NorvLoadImage::accepts(const LoadPayload& payload) const {
    return std::holds_alternative<Ref<BitmapData>>(payload);
}

LoadPayload NorvLoadImage::decode(Bytes bytes) {
    return payloadOf(BitmapData::decode(bytes));
}

bool NorvLoadLibrary::accepts(const LoadPayload& payload) const {
    return std::holds_alternative<Ref<ClipLibrary>>(payload);
}

LoadPayload NorvLoadLibrary::decode(Bytes bytes) {
    // Bad bytes make `parse` throw. Caught here, they end the item as a load error instead of
    // unwinding through the transfer's event.
    try {
        Ref<ClipLibrary> library = ClipLibrary::parse(bytes);
        // Joining during the decoding means that the symbols can be found by name before
        // `LOAD_COMPLETE` is sent.
        if (_domain == Domain::Application) {
            ApplicationDomain::instance().add(url(), library);
        }
        return library;
    } catch (const ClipError& error) {
        GameLog::print("Failed to read the library at ", url(), ": ", error.what());
        return {};
    }
}

} // namespace tavrenn
