// The command calls with a request id: first the server is asked for an id ("gri"), then the form's fields and
// the id are appended to the command address and sent as a GET, and the reply's records (or its outcome) reach
// one of two callbacks on the main thread.
//
// These are the helper class's command-call members of the design (Util::AskGUID, Util::Call, ...). Util lies in
// the foundation, below the online layer that sends requests, so they live here in their own class, OnlineUtil,
// under the same member names.
//
// Each call asks for its own id and keeps it in its own task, so concurrent calls never send one another's id;
// a failed id request ends its call with onFailed. A call is a frame-stepped task run on the caller's object: when
// that object is destroyed the request is cancelled and neither callback runs.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "online/OnlineForms.h"
#include "platform/engine/Task.h"
#include "platform/net/HttpClient.h"
#include "platform/net/UrlEscape.h"

namespace zorbalo {

namespace platform {
class GameObject;
}

class OnlineUtil {
public:
    OnlineUtil() = delete;

    using Records = std::optional<std::vector<Get_Ranking>>; // nothing when "data" is missing, null or empty
    using RecordsCallback = std::function<void(Records)>;
    using Callback = std::function<void()>;

    // The id in an id reply: the second line's part after its one ";", trimmed; else "".
    static std::string ReadGUID(std::string_view webAnswer);

    // Fetches a request id; *guid is the form-escaped id, or "" when the request failed or the reply held none.
    static platform::Task AskGUID(std::shared_ptr<std::string> guid);

    // url with "&name=value" appended for each of the form's fields in declared order, values form-escaped.
    template <class Form> static std::string GetForm(std::string url, Form form) {
        FieldAppender appender{url};
        form.Fields(appender);
        return url;
    }

    // The call whose reply carries records.
    template <class Form>
    static platform::TaskRef Call(platform::GameObject* script, std::string url, Form form, RecordsCallback onSuccess,
                                  Callback onFailed) {
        return StartCall(script, GetForm(std::move(url), std::move(form)), std::move(onSuccess), nullptr,
                         std::move(onFailed));
    }
    // The call whose reply is not read.
    template <class Form>
    static platform::TaskRef Call(platform::GameObject* script, std::string url, Form form, Callback onSuccess,
                                  Callback onFailed) {
        return StartCall(script, GetForm(std::move(url), std::move(form)), nullptr, std::move(onSuccess),
                         std::move(onFailed));
    }
    // The points of one coach; the coach is handed back to the outcome. Coach is a template parameter so that
    // this layer names no game class; the send holds it by shared_ptr, since a send outlives screens.
    template <class Coach>
    static platform::TaskRef SendPointsToServer(platform::GameObject* script, std::string url, SetCoachPoints_Form form,
                                                std::shared_ptr<Coach> coach,
                                                std::function<void(std::shared_ptr<Coach>)> onSuccess,
                                                std::function<void(std::shared_ptr<Coach>)> onFailed) {
        Callback success = onSuccess ? Callback([onSuccess, coach] { onSuccess(coach); }) : Callback();
        Callback failed = onFailed ? Callback([onFailed, coach] { onFailed(coach); }) : Callback();
        return StartCall(script, GetForm(std::move(url), std::move(form)), nullptr, std::move(success),
                         std::move(failed));
    }

    // Reads a finished request's reply into records and runs one callback (onFailed on a failed request or an
    // unreadable reply, with a warning for the latter).
    static void WebRequestCallback(const platform::net::HttpRequest& request, const RecordsCallback& onSuccess,
                                   const Callback& onFailed);
    // Runs one callback by the request's outcome; the body is not read.
    static void WebRequestCallback(const platform::net::HttpRequest& request, const Callback& onSuccess,
                                   const Callback& onFailed);
    // No network error, no HTTP error and no error text.
    static bool NoErrorsHappened(const platform::net::HttpRequest& request);

    // A reply body into records: false when it cannot be read (not JSON, not an object, "data" neither null nor
    // an array, an element that is not an object); a member of the wrong type gets its default and a warning,
    // and at most MAX_RECORDS are kept. `why` says what was wrong.
    static bool ReadRecords(std::string_view body, Records& records, std::string& why);
    static constexpr std::size_t MAX_RECORDS = 200;

private:
    struct FieldAppender {
        std::string& url;
        void operator()(std::string_view name, const std::string& value) {
            url += '&';
            url += name;
            url += '=';
            url += platform::net::EscapeFormValue(value);
        }
        template <class N> requires std::is_integral_v<N> void operator()(std::string_view name, N value) {
            url += '&';
            url += name;
            url += '=';
            url += std::to_string(value);
        }
    };

    // The id request, then the command (url + "&gri=" + id), then one callback: records when onRecords is set,
    // else the outcome.
    static platform::TaskRef StartCall(platform::GameObject* script, std::string url, RecordsCallback onRecords,
                                       Callback onSuccess, Callback onFailed);
};

} // namespace zorbalo
