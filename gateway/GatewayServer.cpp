/*
 * Puts a gateway behind an HTTP server that runs on its own thread and hands requests to a small
 * pool. The constructor sets the server up, binds the port, starts the thread and waits until the
 * server runs. Each POST is read under a size limit, and its query and body go to the gateway,
 * whose bytes are the reply. The destructor stops the server before it joins the thread. The
 * gateway is held by reference and must outlive the server.
 */
#include "gateway/GatewayServer.h"

#include "gateway/Gateway.h"
#include "platform/amf/AmfPacket.h"

#include <fmt/core.h>
#include <httplib.h>

#include <atomic>
#include <thread>

namespace tavrenn::gateway {
namespace {

constexpr std::size_t WORKER_THREADS = 4;
constexpr int PAYLOAD_TOO_LARGE = 413;

void serve(Gateway& gateway, const httplib::Request& request, httplib::Response& response,
           const httplib::ContentReader& read) {
    // Counted here, since the library's own limit misses chunked and compressed bodies.
    std::string body;
    // Multipart requests are not read, because they need another form of the reader; they go on
    // with an empty body. Otherwise returning false from the callback ends the reading, and read
    // then returns false as well. A body of exactly the limit passes.
    const bool isWhole =
        request.is_multipart_form_data() || read([&](const char* bytes, std::size_t count) {
            body.append(bytes, count);
            return body.size() <= Gateway::MAX_REQUEST_BYTES;
        });
    if (!isWhole) {
        response.status = PAYLOAD_TOO_LARGE;
        return;
    }
    // Without a "?" the query is empty.
    const std::size_t mark = request.target.find('?');
    const std::string query = mark == std::string::npos ? "" : request.target.substr(mark + 1);
    response.set_content(gateway.handle(query, body), AMF_CONTENT_TYPE);
}

} // namespace

// Lives on the heap, so the pointer that the thread holds stays valid for as long as the
// GatewayServer does.
struct GatewayServer::Listener {
    httplib::Server server;
    std::string address;
    int port = 0;
    // Atomic, because the listening thread sets it while the constructor polls it.
    std::atomic<bool> hasEnded = false;
    std::thread thread;
};

GatewayServer::GatewayServer(Gateway& gateway, const std::string& address, int port)
    : _listener(std::make_unique<Listener>()) {
    httplib::Server& server = _listener->server;
    // The server takes ownership of the pool.
    server.new_task_queue = [] { return new httplib::ThreadPool(WORKER_THREADS); };
    // An idle connection would hold a worker, and hold up the shutdown.
    server.set_keep_alive_max_count(1);
    server.set_tcp_nodelay(true);
    server.set_payload_max_length(Gateway::MAX_REQUEST_BYTES);
    // The library's default lets a second gateway share the port and take half of the requests.
    server.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    server.Post(".*", [&gateway](const httplib::Request& request, httplib::Response& response,
                                 const httplib::ContentReader& read) {
        serve(gateway, request, response, read);
    });

    _listener->address = address;
    // Binding before the thread starts lets a failure be thrown from the constructor. Both ways of
    // failing end up as a negative port, and for port 0 the number chosen is kept.
    _listener->port = port == 0                            ? server.bind_to_any_port(address)
                      : server.bind_to_port(address, port) ? port
                                                           : -1;
    if (_listener->port < 0) {
        throw std::runtime_error(fmt::format("Cannot listen on {}, port {}.", address, port));
    }
    _listener->thread = std::thread([listener = _listener.get()] {
        listener->server.listen_after_bind();
        // Also reached when listening fails at once; without it the loop below would wait forever.
        listener->hasEnded = true;
    });
    // A stop that came before the server runs would be missed.
    while (!server.is_running() && !_listener->hasEnded) {
        std::this_thread::yield();
    }
}

GatewayServer::~GatewayServer() {
    // Ends listen_after_bind, without which the join would never return.
    _listener->server.stop();
    _listener->thread.join();
}

int GatewayServer::port() const {
    return _listener->port;
}

std::string GatewayServer::url() const {
    const std::string& address = _listener->address;
    // An IPv6 address needs brackets, because its colons would run into the one before the port.
    const bool isIpv6 = address.find(':') != std::string::npos;
    return fmt::format("http://{}:{}/", isIpv6 ? "[" + address + "]" : address, port());
}

} // namespace tavrenn::gateway
