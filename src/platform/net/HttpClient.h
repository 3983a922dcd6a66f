// The game's HTTP client: GET and multipart POST on one network thread (libcurl's multi interface), with
// results handed back to the main thread.
//
//     auto request = platform::net::HttpClient::Get(url);          // starts at once, never blocks
//     co_await request->Finished();                                 // resumes in the first frame after the reply
//     if (request->Result().networkError) ...
//
// A request is owned by whoever started it (usually a frame-stepped task): destroying it cancels the transfer
// and frees its handle, so a task ended with its owner leaves nothing behind and runs no callback. Finished
// transfers wait in a mutex-guarded queue that the engine drains at one fixed step of each frame
// (DrainFinished), so Result() only ever changes on the main thread.
//
// Every request is bounded: connect and total time-outs, a body cap counted on the bytes delivered, TLS peer
// and host checks, at most 3 redirects and only to https. A host under the reserved ".invalid" domain, or an
// address whose origin is neither https nor http on the loopback machine, is refused before any name lookup,
// with a network error delivered at the next drain (never inside the call).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Task.h"

namespace zorbalo::platform::net {

struct HttpResult {
    bool networkError = false; // no connection, name not resolved, time-out, body cap, refused address, cancelled
    bool httpError = false;    // a status of 400 or more
    std::string error;         // what went wrong, empty when nothing did
    long status = 0;           // 0 without a reply
    std::string body;
};

// The bounds of one request; the defaults come from the online settings (OnlineSettings).
struct HttpLimits {
    double connectTimeoutSeconds = 5;
    double totalTimeoutSeconds = 15;
    std::size_t maxBodyBytes = std::size_t{1} << 20;
};

// A multipart form: the fields, then at most one file part, sent in that order.
struct MultipartForm {
    struct Field {
        std::string name;
        std::string value;
    };
    struct FilePart {
        std::string name;
        std::string fileName;
        std::string contentType;
        std::string bytes;
    };
    std::vector<Field> fields;
    std::optional<FilePart> file;
};

class HttpRequest {
public:
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;
    // Cancels the transfer when it is still running; its result is never delivered.
    ~HttpRequest();

    // True once the main thread has taken the finished transfer (DrainFinished).
    bool IsDone() const { return done_; }
    // The outcome; meaningful once IsDone().
    const HttpResult& Result() const { return result_; }
    const std::string& Url() const { return url_; }

    // Awaitable in a task: resumes in the first frame in which the request is done.
    WaitUntil Finished() const;

private:
    friend class HttpClient;
    explicit HttpRequest(std::string url) : url_(std::move(url)) {}
    std::string url_;
    uint64_t id_ = 0;
    bool done_ = false;
    HttpResult result_;
};

class HttpClient {
public:
    HttpClient() = delete;

    static std::unique_ptr<HttpRequest> Get(std::string url, std::optional<HttpLimits> limits = std::nullopt);
    static std::unique_ptr<HttpRequest> PostForm(std::string url, MultipartForm form,
                                                 std::optional<HttpLimits> limits = std::nullopt);

    // Main thread, once per frame at the engine's fixed step: marks every finished transfer's request done.
    static void DrainFinished();
    // Cancels everything pending and joins the network thread; the next request starts it again. A request
    // still running ends with a network error ("cancelled").
    static void Shutdown();
    // Transfers the network thread holds a handle for (tests: a cancelled request's handle is freed).
    static std::size_t TransfersInFlight();

    // Whether an address may be requested at all: https, or http on 127.0.0.0/8, [::1] or localhost; never a
    // host under ".invalid". `why` says what is wrong.
    static bool IsAllowedUrl(const std::string& url, std::string& why);

private:
    static std::unique_ptr<HttpRequest> Start(std::string url, std::optional<MultipartForm> form,
                                              std::optional<HttpLimits> limits);
};

} // namespace zorbalo::platform::net
