// The HTTP client on libcurl's multi interface. The main thread hands new transfers and cancellations to one
// network thread through a command list (waking it with curl_multi_wakeup); the network thread owns the multi
// handle and every easy handle, and puts each finished transfer's result, by request id, into a queue that the
// main thread drains once per frame. Only the main thread knows the HttpRequest objects (the map of live ids),
// so a request destroyed while its transfer runs is never touched again: its id is cancelled, the handle freed
// on the network thread, and a result that was already queued is dropped at the drain.
#include "platform/net/HttpClient.h"

#include <atomic>
#include <cstring>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>

#include <curl/curl.h>
#include <fmt/format.h>

#include "platform/log/Log.h"
#include "platform/net/OnlineSettings.h"
#include "platform/net/UrlCheck.h"

namespace zorbalo::platform::net {

namespace {

// A transfer the main thread asked for, as the network thread takes it.
struct NewTransfer {
    uint64_t id = 0;
    std::string url;
    HttpLimits limits;
    std::optional<MultipartForm> form;
};

// One running transfer; only the network thread touches it.
struct Transfer {
    uint64_t id = 0;
    CURL* easy = nullptr;
    curl_mime* mime = nullptr;
    std::string body;
    std::size_t maxBodyBytes = 0;
    bool overCap = false;
    char error[CURL_ERROR_SIZE] = {};
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // Counted on the bytes delivered: a reply without a length (or lying about it) stops here too.
    if (bytes > transfer->maxBodyBytes - transfer->body.size()) {
        transfer->overCap = true;
        return CURL_WRITEFUNC_ERROR;
    }
    transfer->body.append(data, bytes);
    return bytes;
}

long Milliseconds(double seconds) { return seconds <= 0 ? 1 : static_cast<long>(seconds * 1000 + 0.5); }

class NetworkThread {
public:
    ~NetworkThread() { Stop(); }

    // Main thread. False when the network thread cannot run.
    bool Add(NewTransfer transfer) {
        if (!Start()) return false;
        {
            std::lock_guard lock(mutex_);
            added_.push_back(std::move(transfer));
        }
        curl_multi_wakeup(multi_);
        return true;
    }

    void Cancel(uint64_t id) {
        if (!thread_.joinable()) return;
        {
            std::lock_guard lock(mutex_);
            cancelled_.push_back(id);
        }
        curl_multi_wakeup(multi_);
    }

    // A result that never reached the network (a refused address): delivered at the next drain.
    void Refuse(uint64_t id, std::string why) {
        HttpResult result;
        result.networkError = true;
        result.error = std::move(why);
        std::lock_guard lock(mutex_);
        finished_.emplace_back(id, std::move(result));
        anyFinished_.store(true, std::memory_order_release);
    }

    std::vector<std::pair<uint64_t, HttpResult>> TakeFinished() {
        // Most frames have nothing to take: no lock then.
        if (!anyFinished_.load(std::memory_order_acquire)) return {};
        std::lock_guard lock(mutex_);
        anyFinished_.store(false, std::memory_order_relaxed);
        return std::exchange(finished_, {});
    }

    // Cancels every transfer and joins the thread.
    void Stop() {
        if (!thread_.joinable()) return;
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        curl_multi_wakeup(multi_);
        thread_.join();
        curl_multi_cleanup(multi_);
        multi_ = nullptr;
        std::lock_guard lock(mutex_);
        stopping_ = false;
        added_.clear();
        cancelled_.clear();
    }

    std::size_t InFlight() const { return inFlight_.load(); }

private:
    bool Start() {
        if (thread_.joinable()) return true;
        static const CURLcode init = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (init != CURLE_OK) return false;
        multi_ = curl_multi_init();
        if (multi_ == nullptr) return false;
        // As a browser does: a burst of requests waits for one of a few kept-alive connections rather than
        // opening one connection each, which a small server would queue past the requests' time-outs.
        curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, 6L);
        thread_ = std::thread([this] { Run(); });
        return true;
    }

    void Run() {
        std::unordered_map<uint64_t, std::unique_ptr<Transfer>> transfers;
        for (;;) {
            std::vector<NewTransfer> added;
            std::vector<uint64_t> cancelled;
            bool stopping = false;
            {
                std::lock_guard lock(mutex_);
                added.swap(added_);
                cancelled.swap(cancelled_);
                stopping = stopping_;
            }
            if (stopping) break;
            for (NewTransfer& n : added) {
                const uint64_t id = n.id;
                if (std::unique_ptr<Transfer> t = Begin(std::move(n))) transfers.emplace(id, std::move(t));
            }
            for (const uint64_t id : cancelled) {
                const auto it = transfers.find(id);
                if (it == transfers.end()) continue;
                End(*it->second);
                transfers.erase(it);
            }
            int running = 0;
            curl_multi_perform(multi_, &running);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                char* owner = nullptr;
                curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &owner);
                auto* t = reinterpret_cast<Transfer*>(owner);
                HttpResult result = ResultOf(*t, msg->data.result);
                const uint64_t id = t->id;
                End(*t);
                transfers.erase(id);
                std::lock_guard lock(mutex_);
                finished_.emplace_back(id, std::move(result));
                anyFinished_.store(true, std::memory_order_release);
            }
            curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
        }
        for (auto& [id, t] : transfers) End(*t);
    }

    std::unique_ptr<Transfer> Begin(NewTransfer n) {
        auto t = std::make_unique<Transfer>();
        t->id = n.id;
        t->maxBodyBytes = n.limits.maxBodyBytes;
        t->easy = curl_easy_init();
        if (t->easy == nullptr) {
            Refuse(n.id, "the transfer could not be set up");
            return nullptr;
        }
        CURL* e = t->easy;
        curl_easy_setopt(e, CURLOPT_URL, n.url.c_str());
        curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, WriteBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(n.limits.connectTimeoutSeconds));
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, Milliseconds(n.limits.totalTimeoutSeconds));
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 3L);
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        // A proxy of the environment never sees what goes to this machine.
        curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");
        if (n.form) {
            t->mime = curl_mime_init(e);
            for (const MultipartForm::Field& f : n.form->fields) {
                curl_mimepart* part = curl_mime_addpart(t->mime);
                curl_mime_name(part, f.name.c_str());
                curl_mime_data(part, f.value.data(), f.value.size());
            }
            if (const auto& file = n.form->file) {
                curl_mimepart* part = curl_mime_addpart(t->mime);
                curl_mime_name(part, file->name.c_str());
                curl_mime_filename(part, file->fileName.c_str());
                if (!file->contentType.empty()) curl_mime_type(part, file->contentType.c_str());
                curl_mime_data(part, file->bytes.data(), file->bytes.size());
            }
            curl_easy_setopt(e, CURLOPT_MIMEPOST, t->mime);
        }
        if (curl_multi_add_handle(multi_, e) != CURLM_OK) {
            Refuse(n.id, "the transfer could not be started");
            curl_mime_free(t->mime);
            curl_easy_cleanup(e);
            return nullptr;
        }
        ++inFlight_;
        return t;
    }

    void End(Transfer& t) {
        curl_multi_remove_handle(multi_, t.easy);
        curl_easy_cleanup(t.easy);
        curl_mime_free(t.mime);
        t.easy = nullptr;
        t.mime = nullptr;
        --inFlight_;
    }

    static HttpResult ResultOf(Transfer& t, CURLcode code) {
        HttpResult result;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &result.status);
        if (t.overCap) {
            result.networkError = true;
            result.error = fmt::format("the reply is larger than {} bytes", t.maxBodyBytes);
        } else if (code != CURLE_OK) {
            result.networkError = true;
            result.error = t.error[0] != '\0' ? t.error : curl_easy_strerror(code);
        } else {
            result.body = std::move(t.body);
            if (result.status >= 400) {
                result.httpError = true;
                result.error = fmt::format("HTTP status {}", result.status);
            }
        }
        return result;
    }

    std::thread thread_;
    CURLM* multi_ = nullptr;
    std::mutex mutex_;
    std::vector<NewTransfer> added_;
    std::vector<uint64_t> cancelled_;
    std::vector<std::pair<uint64_t, HttpResult>> finished_;
    bool stopping_ = false;
    std::atomic<bool> anyFinished_{false}; // finished_ is not empty
    std::atomic<std::size_t> inFlight_{0};
};

// Main thread only.
struct Client {
    NetworkThread network;
    std::unordered_map<uint64_t, HttpRequest*> live;
    uint64_t nextId = 1;
};

Client& TheClient() {
    static Client client;
    return client;
}

HttpLimits DefaultLimits() {
    const OnlineSettingsValues& s = OnlineSettings::Get();
    return HttpLimits{s.connectTimeoutSeconds, s.totalTimeoutSeconds, s.maxReplyBytes};
}

} // namespace

HttpRequest::~HttpRequest() {
    if (done_ || id_ == 0) return;
    Client& c = TheClient();
    c.live.erase(id_);
    c.network.Cancel(id_);
}

WaitUntil HttpRequest::Finished() const {
    return WaitUntil([this] { return done_; });
}

std::unique_ptr<HttpRequest> HttpClient::Start(std::string url, std::optional<MultipartForm> form,
                                               std::optional<HttpLimits> limits) {
    Client& c = TheClient();
    std::unique_ptr<HttpRequest> request(new HttpRequest(url));
    request->id_ = c.nextId++;
    c.live.emplace(request->id_, request.get());
    if (std::string why; !IsAllowedUrl(url, why)) {
        Log::Warningf("HTTP request to {} refused: {}", url, why);
        c.network.Refuse(request->id_, "refused: " + why);
        return request;
    }
    if (!c.network.Add(NewTransfer{request->id_, url, limits ? *limits : DefaultLimits(), std::move(form)})) {
        Log::Errorf("HTTP request to {} not sent: libcurl does not start", url);
        c.network.Refuse(request->id_, "the HTTP client does not start");
    }
    return request;
}

std::unique_ptr<HttpRequest> HttpClient::Get(std::string url, std::optional<HttpLimits> limits) {
    return Start(std::move(url), std::nullopt, limits);
}

std::unique_ptr<HttpRequest> HttpClient::PostForm(std::string url, MultipartForm form,
                                                  std::optional<HttpLimits> limits) {
    return Start(std::move(url), std::move(form), limits);
}

void HttpClient::DrainFinished() {
    Client& c = TheClient();
    for (auto& [id, result] : c.network.TakeFinished()) {
        const auto it = c.live.find(id);
        if (it == c.live.end()) continue; // destroyed meanwhile
        it->second->result_ = std::move(result);
        it->second->done_ = true;
        c.live.erase(it);
    }
}

void HttpClient::Shutdown() {
    Client& c = TheClient();
    c.network.Stop();
    DrainFinished();
    // What was still running ends as cancelled, so nothing waits on it for ever.
    for (auto& [id, request] : c.live) {
        request->result_ = HttpResult{};
        request->result_.networkError = true;
        request->result_.error = "cancelled";
        request->done_ = true;
    }
    c.live.clear();
}

std::size_t HttpClient::TransfersInFlight() { return TheClient().network.InFlight(); }

bool HttpClient::IsAllowedUrl(const std::string& url, std::string& why) {
    std::string host;
    if (!CheckUrlScheme(url, why, &host)) return false;
    if (IsReservedInvalidHost(host)) {
        why = "the host " + host + " is under the reserved .invalid domain";
        return false;
    }
    return true;
}

} // namespace zorbalo::platform::net
