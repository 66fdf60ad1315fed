#include "platform/http/Connection.h"

#include <curl/curl.h>

namespace tavrenn {
namespace {

constexpr std::size_t MAX_BODY_BYTES = std::size_t{256} << 20;
constexpr long MAX_REDIRECTS = 5;
/// Enough to connect, send and read.
constexpr int STEPS_AT_ONCE = 3;

/// Frees a libcurl resource with the function that belongs to it.
template <auto Free>
struct FreedBy {
    void operator()(auto* resource) const { Free(resource); }
};

/// The embedded gateway must stay reachable on a machine that sends everything through a proxy.
bool isLoopback(const std::string& url) {
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

TransferError kindOf(CURLcode code) {
    const bool isSecurity =
        code == CURLE_UNSUPPORTED_PROTOCOL || code == CURLE_PEER_FAILED_VERIFICATION;
    return isSecurity ? TransferError::Security : TransferError::Io;
}

/// Each request has a multi handle, and so a socket, of its own: libcurl silently repeats a
/// request that it sent down a kept connection that had died, and repeating is the caller's choice.
class NetworkConnection final : public Connection {
public:
    explicit NetworkConnection(const HttpRequest& request) {
        if (!_multi || !_easy) {
            state.fail(TransferError::Io, "the HTTP client could not be started");
            return;
        }
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_PREREQFUNCTION, &onOpened);
        set(CURLOPT_PREREQDATA, &state);
        set(CURLOPT_WRITEFUNCTION, &onBytes);
        set(CURLOPT_WRITEDATA, &state);
        if (isLoopback(request.url)) {
            set(CURLOPT_NOPROXY, "*");
        }
        if (request.body) {
            post(*request.body, request.contentType);
        } else {
            set(CURLOPT_FOLLOWLOCATION, 1L);
            set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        }
        curl_multi_add_handle(_multi.get(), _easy.get());
        // Sent now, a request to a server nearby is answered by the next frame.
        perform();
    }

    ~NetworkConnection() override { curl_multi_remove_handle(_multi.get(), _easy.get()); }

    void advance() override {
        const CURLMcode outcome = perform();
        if (outcome != CURLM_OK) {
            state.fail(TransferError::Io, curl_multi_strerror(outcome));
            return;
        }
        int queued = 0;
        const CURLMsg* done = curl_multi_info_read(_multi.get(), &queued);
        // Until the body begins, the head may be that of a redirection.
        if (done != nullptr || !state.received.empty()) {
            readHead();
        }
        if (done == nullptr) {
            return;
        }
        state.ended = true;
        if (const CURLcode code = done->data.result; code != CURLE_OK) {
            state.fail(kindOf(code), curl_easy_strerror(code));
        }
    }

private:
    /// Takes the steps that need no waiting. Each would otherwise wait for a frame of its own.
    CURLMcode perform() {
        CURLMcode outcome = CURLM_OK;
        int running = 1;
        for (int step = 0; step < STEPS_AT_ONCE && outcome == CURLM_OK && running > 0; ++step) {
            outcome = curl_multi_perform(_multi.get(), &running);
        }
        return outcome;
    }

    void set(CURLoption option, auto value) { curl_easy_setopt(_easy.get(), option, value); }

    void post(const std::string& body, const std::string& contentType) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        set(CURLOPT_COPYPOSTFIELDS, body.data());
        // A header without a value removes one that libcurl would add by itself.
        for (const std::string& line :
             {"Content-Type: " + contentType, std::string("Accept:"), std::string("Expect:")}) {
            _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
        }
        set(CURLOPT_HTTPHEADER, _headers.get());
    }

    void readHead() {
        long status = 0;
        curl_off_t length = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(_easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        state.status = static_cast<int>(status);
        state.total = length > 0 ? static_cast<std::size_t>(length) : 0;
    }

    static int onOpened(void* state, char*, char*, int, int) {
        static_cast<ConnectionState*>(state)->opened = true;
        return CURL_PREREQFUNC_OK;
    }

    static std::size_t onBytes(char* bytes, std::size_t, std::size_t count, void* state) {
        std::string& received = static_cast<ConnectionState*>(state)->received;
        if (received.size() + count > MAX_BODY_BYTES) {
            return 0;
        }
        received.append(bytes, count);
        return count;
    }

    std::unique_ptr<curl_slist, FreedBy<curl_slist_free_all>> _headers;
    std::unique_ptr<CURLM, FreedBy<curl_multi_cleanup>> _multi{curl_multi_init()};
    std::unique_ptr<CURL, FreedBy<curl_easy_cleanup>> _easy{curl_easy_init()};
};

/// libcurl's process-wide state.
struct Library {
    Library() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~Library() { curl_global_cleanup(); }
};

} // namespace

std::unique_ptr<Connection> openNetworkConnection(const HttpRequest& request) {
    static const Library library;
    return std::make_unique<NetworkConnection>(request);
}

} // namespace tavrenn
