#include "LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <httplib.h>

namespace zorbalo::testing {

namespace {

// The parameter is unsigned char because tolower is undefined for negative values, which plain
// char can give for bytes above 127.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The port of an IPv4 socket's own end (getsockname) or far end (getpeername); -1 when it has none (not a
// socket, not connected).
int PortOf(int fd, int (*end)(int, sockaddr*, socklen_t*)) {
    sockaddr_in address{};
    socklen_t size = sizeof(address);
    // The call cuts off an address too long for the struct, but the family is still readable, so
    // IPv6 and Unix sockets end here as -1.
    if (end(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0 || address.sin_family != AF_INET) return -1;
    return ntohs(address.sin_port);
}

// Shuts down both directions of every connection this process accepted on `port` (from `peerPort` only when it
// is not -1). httplib keeps the descriptor and closes it itself once its next read or write fails, so the peer
// sees the connection end without a byte of an answer, and an idle keep-alive connection ends at once.
void ShutDownConnections(int port, int peerPort) {
    DIR* folder = opendir("/proc/self/fd");
    if (!folder) return;
    std::vector<int> fds;
    while (const dirent* entry = readdir(folder)) {
        char* end = nullptr;
        // Entries that are not wholly numeric, such as "." and "..", are skipped.
        const long fd = std::strtol(entry->d_name, &end, 10);
        if (end != entry->d_name && *end == '\0') fds.push_back(static_cast<int>(fd));
    }
    closedir(folder);
    for (int fd : fds) {
        // A test's client often lives in this same process. Its socket has the server's port at
        // the far end, not at its own, so it is left alone.
        if (PortOf(fd, getsockname) != port) continue;
        const int peer = PortOf(fd, getpeername);
        // The listening socket also has this port but no peer, so it gives -1 and stays open.
        if (peer < 0 || (peerPort >= 0 && peer != peerPort)) continue;
        shutdown(fd, SHUT_RDWR);
    }
}

// Header names are stored in lower case, and Header() lowers the name it is asked for, so lookups
// ignore case.
LoopbackRequest Record(const httplib::Request& req) {
    LoopbackRequest recorded;
    recorded.method = req.method;
    recorded.path = req.path;
    recorded.rawTarget = req.target;
    recorded.params.insert(req.params.begin(), req.params.end());
    for (const auto& [name, value] : req.headers) recorded.headers.emplace(Lower(name), value);
    return recorded;
}

constexpr std::size_t kOversizedChunk = 64 * 1024;

} // namespace

// Gives "" both for an absent parameter and for an empty one; HasParam tells them apart.
std::string LoopbackRequest::Param(const std::string& name) const {
    auto found = params.find(name);
    return found == params.end() ? std::string() : found->second;
}

bool LoopbackRequest::HasParam(const std::string& name) const { return params.count(name) > 0; }

std::string LoopbackRequest::Header(const std::string& name) const {
    auto found = headers.find(Lower(name));
    return found == headers.end() ? std::string() : found->second;
}

// The mutex guards the members declared below it. port and listenEnded are atomic because they are
// read without it.
struct LoopbackHttpServer::Impl {
    httplib::Server server;
    std::thread thread;
    std::atomic<int> port{-1};
    // Set when listening returns, so that Start() does not wait forever for a server that ended at
    // once.
    std::atomic<bool> listenEnded{false};

    mutable std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    bool started = false;
    std::map<std::string, Handler> routes;
    std::map<std::string, LoopbackFault> faults;
    std::vector<LoopbackRequest> requests;

    void Serve(const httplib::Request& req, httplib::Response& res, LoopbackRequest recorded);
    // Takes the mutex, which is not recursive, so it must not be called while holding it.
    bool Stopping() const {
        std::lock_guard lock(mutex);
        return stopping;
    }
};

void LoopbackHttpServer::Impl::Serve(const httplib::Request& req, httplib::Response& res,
                                     LoopbackRequest recorded) {
    // Both are copied out under the lock, and the handler runs after it is released. A handler can
    // therefore call Requests() or Route() without deadlock.
    Handler handler;
    LoopbackFault fault;
    {
        std::unique_lock lock(mutex);
        if (auto found = routes.find(recorded.path); found != routes.end()) handler = found->second;
        if (auto found = faults.find(recorded.path); found != faults.end()) fault = found->second;
        // Recorded before the delay, so a test can see that a request has arrived while its answer
        // is still held back.
        requests.push_back(recorded);
        // Waiting releases the mutex, so other requests carry on, and Stop() ends the wait early.
        if (fault.delay.count() > 0) wake.wait_for(lock, fault.delay, [this] { return stopping; });
        if (stopping) fault.dropConnection = true;
    }
    if (fault.dropConnection) {
        // The peer's port picks out this one connection. The handler is not run, so a dropped
        // request changes none of its state.
        ShutDownConnections(port, req.remote_port);
        res.status = 500;
        return;
    }
    LoopbackReply reply;
    if (handler) {
        reply = handler(recorded);
    } else {
        reply.status = 404;
        reply.body = "no route";
    }
    // The handler has already run, so its effects stand even when the fault replaces the status.
    res.status = fault.status != 0 ? fault.status : reply.status;
    for (const auto& [name, value] : reply.headers) res.set_header(name, value);
    if (fault.oversizedBodyBytes == 0) {
        res.set_content(reply.body, reply.contentType.c_str());
        return;
    }
    const std::size_t total = fault.oversizedBodyBytes;
    // httplib calls this after Serve has returned, so total is captured by value and nothing local
    // is referenced. For 100000 bytes it writes 65536, then 34464, and then reports the end.
    res.set_chunked_content_provider(reply.contentType, [this, total](std::size_t offset, httplib::DataSink& sink) {
        if (Stopping()) return false;
        const std::string chunk(std::min(kOversizedChunk, total - offset), 'x');
        if (!sink.write(chunk.data(), chunk.size())) return false;
        if (offset + chunk.size() >= total) sink.done();
        return true;
    });
}

LoopbackHttpServer::LoopbackHttpServer() : impl_(std::make_unique<Impl>()) {
    // The handlers below keep this reference; it stays valid because Impl is on the heap and owns
    // the server that runs them.
    Impl& impl = *impl_;
    impl.server.set_keep_alive_timeout(1);
    // httplib writes a reply's header and body apart: with Nagle on, the body would wait for the client's
    // delayed acknowledgement (tens of milliseconds per kept-alive request).
    impl.server.set_tcp_nodelay(true);
    // Enough workers that the tests' concurrent and delayed requests never queue behind one another.
    impl.server.new_task_queue = [] { return new httplib::ThreadPool(16); };
    // Matching every path lets requests without a route reach Serve too, where they are recorded
    // and answered 404.
    impl.server.Get(".*", [&impl](const httplib::Request& req, httplib::Response& res) {
        impl.Serve(req, res, Record(req));
    });
    impl.server.Post(".*", [&impl](const httplib::Request& req, httplib::Response& res,
                                   const httplib::ContentReader& reader) {
        LoopbackRequest recorded = Record(req);
        if (req.is_multipart_form_data()) {
            // The first callback opens a part and the second receives its content, possibly in
            // several pieces, hence the append to the last part.
            reader(
                [&](const httplib::MultipartFormData& part) {
                    recorded.parts.push_back({part.name, part.filename, part.content_type, {}});
                    return true;
                },
                [&](const char* data, std::size_t size) {
                    if (!recorded.parts.empty()) recorded.parts.back().content.append(data, size);
                    return true;
                });
        } else {
            reader([&](const char* data, std::size_t size) {
                recorded.body.append(data, size);
                return true;
            });
            // Only the start is compared because a charset may follow. The form's fields then join
            // the query's parameters in params.
            if (Lower(req.get_header_value("Content-Type")).starts_with("application/x-www-form-urlencoded")) {
                httplib::Params body;
                httplib::detail::parse_query_text(recorded.body, body);
                recorded.params.insert(body.begin(), body.end());
            }
        }
        impl.Serve(req, res, std::move(recorded));
    });
}

// The thread must be joined before Impl goes, since destroying a joinable std::thread ends the
// program.
LoopbackHttpServer::~LoopbackHttpServer() { Stop(); }

void LoopbackHttpServer::Route(const std::string& path, Handler handler) {
    std::lock_guard lock(impl_->mutex);
    impl_->routes[path] = std::move(handler);
}

// Takes effect from the next lookup; a request already being served keeps the copy it took.
void LoopbackHttpServer::SetFault(const std::string& path, LoopbackFault fault) {
    std::lock_guard lock(impl_->mutex);
    impl_->faults[path] = fault;
}

bool LoopbackHttpServer::Start() {
    Impl& impl = *impl_;
    {
        std::lock_guard lock(impl.mutex);
        if (impl.started) return !impl.stopping;
        impl.started = true;
    }
    const int port = impl.server.bind_to_any_port("127.0.0.1");
    if (port <= 0) return false;
    // Stored before the thread starts, so Port() and Origin() are right for every request served.
    impl.port = port;
    impl.thread = std::thread([&impl] {
        impl.server.listen_after_bind();
        impl.listenEnded = true;
    });
    // The socket listens from the bind on; Stop() only ends a server that is running, so wait for that.
    while (!impl.server.is_running() && !impl.listenEnded) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return impl.server.is_running();
}

void LoopbackHttpServer::Stop() {
    Impl& impl = *impl_;
    {
        std::lock_guard lock(impl.mutex);
        // Makes repeated calls harmless, such as the destructor's after an explicit Stop().
        if (!impl.started || impl.stopping) return;
        impl.stopping = true;
    }
    // The flag was set under the mutex, so a delayed request either sees it before waiting or is
    // woken here.
    impl.wake.notify_all();
    // There is no thread when binding failed.
    if (!impl.thread.joinable()) return;
    impl.server.stop();
    // Idle keep-alive connections would otherwise hold the workers (and this join) for up to their time-out.
    ShutDownConnections(impl.port, -1);
    impl.thread.join();
}

int LoopbackHttpServer::Port() const { return impl_->port; }

// Has no trailing slash, so a path can be appended directly. Before Start() the port is -1.
std::string LoopbackHttpServer::Origin() const { return "http://127.0.0.1:" + std::to_string(impl_->port.load()); }

std::vector<LoopbackRequest> LoopbackHttpServer::Requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->requests;
}

// The path is compared exactly and without the query.
std::vector<LoopbackRequest> LoopbackHttpServer::RequestsTo(const std::string& path) const {
    std::lock_guard lock(impl_->mutex);
    std::vector<LoopbackRequest> found;
    for (const auto& request : impl_->requests)
        if (request.path == path) found.push_back(request);
    return found;
}

// Forgets only the recorded requests; routes and faults stay.
void LoopbackHttpServer::ClearRequests() {
    std::lock_guard lock(impl_->mutex);
    impl_->requests.clear();
}

} // namespace zorbalo::testing
