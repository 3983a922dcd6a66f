// A small HTTP server on 127.0.0.1 for the tests of the game's HTTP client and of everything that talks to the
// command server. It binds a free port, runs on its own thread, and calls the handlers from there: a handler
// touches only state guarded by its own mutex. Keep-alive is 1 s; a delay waits on a condition that Stop()
// wakes, so teardown never waits one out.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zorbalo::testing {

struct LoopbackRequest {
    std::string method;
    std::string path;      // without the query
    std::string rawTarget; // the path and query exactly as sent
    std::multimap<std::string, std::string> params; // decoded query (and urlencoded body) parameters
    std::multimap<std::string, std::string> headers; // names in lower case
    std::string body; // empty for a multipart body, whose parts follow
    // The parts of a multipart body, in order.
    struct Part {
        std::string name;
        std::string fileName;
        std::string contentType;
        std::string content;
    };
    std::vector<Part> parts;
    std::string Param(const std::string& name) const; // "" when absent
    bool HasParam(const std::string& name) const;
    std::string Header(const std::string& name) const; // any case; "" when absent
};

struct LoopbackReply {
    int status = 200;
    std::string contentType = "text/plain";
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers = {}; // extra headers ("Location", ...)
};

// What a route does instead of (or besides) answering.
struct LoopbackFault {
    std::chrono::milliseconds delay{0}; // wait before answering (woken early by Stop)
    bool dropConnection = false;         // close the connection without answering a byte
    std::size_t oversizedBodyBytes = 0;  // answer this many bytes of "x" instead of the reply's body, chunked
                                         // (no Content-Length), so only a count of the bytes can stop it
    int status = 0;                      // answer this status (with the reply's body) when not 0
};

class LoopbackHttpServer {
public:
    using Handler = std::function<LoopbackReply(const LoopbackRequest&)>;

    LoopbackHttpServer();
    ~LoopbackHttpServer(); // Stop()
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // GET and POST of an exact path ("/commands/gri.asp"); may be called while serving. Other paths answer 404.
    void Route(const std::string& path, Handler handler);
    // The fault applied to every request of the path from now on (a default LoopbackFault clears it).
    void SetFault(const std::string& path, LoopbackFault fault);

    // Binds 127.0.0.1 on a free port and starts serving; false when it could not bind.
    bool Start();
    void Stop();

    int Port() const;
    // "http://127.0.0.1:<port>"
    std::string Origin() const;

    // Every request received so far, in arrival order (copies).
    std::vector<LoopbackRequest> Requests() const;
    std::vector<LoopbackRequest> RequestsTo(const std::string& path) const;
    void ClearRequests();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace zorbalo::testing
