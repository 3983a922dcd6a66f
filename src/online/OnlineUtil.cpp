// The command calls: the id request, the command, and the reply read into records on the main thread.
#include "online/OnlineUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "foundation/Util.h"
#include "online/ZorbaloUrlManager.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/net/JsonText.h"

namespace zorbalo {
namespace {

// The fixed switches of the id request.
constexpr std::string_view GRI_SWITCHES = "&nocrypt=1&nocs=1&json=1";
// A reply nested deeper than this is not one of ours.
constexpr int MAX_REPLY_DEPTH = 16;

// Fills one record's fields from the members of the same names; counts the members of the wrong type.
struct MemberReader {
    const nlohmann::json& element;
    std::size_t recordIndex;
    int wrongTypes = 0;
    std::string firstWrong;

    // Only the first wrong member has its name formatted; later ones just raise the count, so a
    // badly typed reply costs one string per record at most.
    void Wrong(std::string_view name) {
        if (wrongTypes++ == 0) firstWrong = fmt::format("{} of record {}", name, recordIndex);
    }
    // A missing member and a null one are treated alike: both readers return early, the field
    // keeps its default and nothing is counted as wrong. A record with "points": null therefore
    // has 0 points and causes no warning.
    const nlohmann::json* Member(std::string_view name) const {
        const auto it = element.find(name);
        if (it == element.end() || it->is_null()) return nullptr;
        return &*it;
    }
    void operator()(std::string_view name, int32_t& field) {
        const nlohmann::json* m = Member(name);
        if (!m) return;
        constexpr auto lo = std::numeric_limits<int32_t>::min();
        constexpr auto hi = std::numeric_limits<int32_t>::max();
        // The unsigned test has to come first, because is_number_integer is also true for unsigned
        // values, and one above the int64_t range would turn negative in the branch below. Too
        // large a number saturates: 3000000000 becomes 2147483647.
        if (m->is_number_unsigned()) {
            field = static_cast<int32_t>(std::min<uint64_t>(m->get<uint64_t>(), hi));
        } else if (m->is_number_integer()) {
            field = static_cast<int32_t>(std::clamp<int64_t>(m->get<int64_t>(), lo, hi));
        } else if (m->is_number_float()) {
            // The clamp comes before the cast because converting an out-of-range double to int32_t
            // is undefined. Fractions are cut toward zero: 2.9 gives 2, -2.9 gives -2, and 1e12
            // gives 2147483647.
            field = static_cast<int32_t>(std::clamp(std::trunc(m->get<double>()), double{lo}, double{hi}));
        } else {
            Wrong(name);
        }
    }
    void operator()(std::string_view name, std::string& field) {
        const nlohmann::json* m = Member(name);
        if (!m) return;
        if (m->is_string())
            field = m->get<std::string>();
        else
            Wrong(name);
    }
};

void LogFailedRequest(const platform::net::HttpRequest& request) {
    const platform::net::HttpResult& r = request.Result();
    platform::Log::Warningf("OnlineUtil: request failed (status {}): {}\nURL:{}", r.status, r.error, request.Url());
}

// The parameters are taken by value so that they live in the coroutine's frame; references to the
// caller's objects could dangle once the task is suspended.
platform::Task CallTask(std::string url, OnlineUtil::RecordsCallback onRecords, OnlineUtil::Callback onSuccess,
                        OnlineUtil::Callback onFailed) {
    // This call's own id: a concurrent call never sends it, and a failed id request ends this call alone.
    auto guid = std::make_shared<std::string>();
    co_await OnlineUtil::AskGUID(guid);
    // AskGUID clears the string first and fills it only after a good reply, so this one test
    // covers both a failed request and a reply without an id.
    if (guid->empty()) {
        platform::Log::Warning("OnlineUtil.Call: no request id, nothing sent");
        if (onFailed) onFailed();
        co_return;
    }
    // The id was form-escaped by AskGUID and is appended as it is; escaping it again would change
    // it. Like GetForm's fields it starts with "&", so the address must already have begun its
    // query.
    url += "&gri=";
    url += *guid;
    std::unique_ptr<platform::net::HttpRequest> request = platform::net::HttpClient::Get(std::move(url));
    co_await request->Finished();
    if (onRecords)
        OnlineUtil::WebRequestCallback(*request, onRecords, onFailed);
    else
        OnlineUtil::WebRequestCallback(*request, onSuccess, onFailed);
}

} // namespace

// For "ok\n1; ab12\nrest" the second line is "1; ab12" and the result is "ab12". The second line
// need not end in a line break, but a reply with a single line, or a second line with no ";" or
// with two, gives "".
std::string OnlineUtil::ReadGUID(std::string_view webAnswer) {
    const std::size_t firstEnd = webAnswer.find('\n');
    if (firstEnd == std::string_view::npos) return {};
    std::string_view line = webAnswer.substr(firstEnd + 1);
    line = line.substr(0, line.find('\n'));
    const std::size_t separator = line.find(';');
    if (separator == std::string_view::npos || line.find(';', separator + 1) != std::string_view::npos) return {};
    return std::string(Util::TrimWhiteSpace(line.substr(separator + 1)));
}

platform::Task OnlineUtil::AskGUID(std::shared_ptr<std::string> guid) {
    // A caller may pass null: the scratch string keeps the writes below valid, and the id is then
    // simply lost. Shared ownership keeps the string alive while the request is pending, even if
    // the caller lets go of it.
    if (!guid) guid = std::make_shared<std::string>();
    guid->clear();
    std::string url = ZorbaloUrlManager::GetCommandUrl("gri", "asp");
    url += GRI_SWITCHES;
    std::unique_ptr<platform::net::HttpRequest> request = platform::net::HttpClient::Get(std::move(url));
    co_await request->Finished();
    if (!NoErrorsHappened(*request)) {
        LogFailedRequest(*request);
        co_return;
    }
    *guid = platform::net::EscapeFormValue(ReadGUID(request->Result().body));
}

bool OnlineUtil::NoErrorsHappened(const platform::net::HttpRequest& request) {
    const platform::net::HttpResult& r = request.Result();
    return !r.networkError && !r.httpError && r.error.empty();
}

// There are three outcomes: false with the reason in why, true with why empty, and true with a
// warning in why. The records are assigned only at the very end, so after false they hold nothing,
// never a partly read list.
bool OnlineUtil::ReadRecords(std::string_view body, Records& records, std::string& why) {
    records.reset();
    why.clear();
    std::optional<nlohmann::json> reply = platform::ParseJsonText(body, MAX_REPLY_DEPTH, false, why);
    if (!reply) return false;
    if (!reply->is_object()) {
        why = "the reply is not a JSON object";
        return false;
    }
    const auto data = reply->find("data");
    // No data is a valid answer, not a failure: the caller's success callback runs with an empty
    // optional.
    if (data == reply->end() || data->is_null()) return true;
    if (!data->is_array()) {
        why = "\"data\" is not an array";
        return false;
    }
    if (data->empty()) return true;
    // Elements past the limit are not even looked at. Of 250 elements the first 200 are read, and
    // a malformed one at index 220 does not spoil the reply.
    const std::size_t count = std::min(data->size(), MAX_RECORDS);
    std::vector<Get_Ranking> read(count);
    int wrongTypes = 0;
    std::string firstWrong;
    for (std::size_t i = 0; i < count; ++i) {
        const nlohmann::json& element = (*data)[i];
        // One element that is not an object rejects the whole reply, while a member of the wrong
        // type costs only that field.
        if (!element.is_object()) {
            why = fmt::format("element {} of \"data\" is not an object", i);
            return false;
        }
        MemberReader reader{element, i};
        read[i].Fields(reader);
        // This must run before the count is added, as a total of zero is what marks the first
        // faulty record. With two wrong members in record 3 and one in record 5, the warning
        // counts 3 and names the one from record 3.
        if (reader.wrongTypes > 0 && wrongTypes == 0) firstWrong = reader.firstWrong;
        wrongTypes += reader.wrongTypes;
    }
    if (wrongTypes > 0)
        why = fmt::format("{} member(s) of the wrong type took their defaults (first: {})", wrongTypes, firstWrong);
    if (data->size() > MAX_RECORDS) {
        if (!why.empty()) why += "; ";
        why += fmt::format("{} records, the first {} kept", data->size(), MAX_RECORDS);
    }
    records = std::move(read);
    return true;
}

void OnlineUtil::WebRequestCallback(const platform::net::HttpRequest& request, const RecordsCallback& onSuccess,
                                    const Callback& onFailed) {
    if (!NoErrorsHappened(request)) {
        LogFailedRequest(request);
        if (onFailed) onFailed();
        return;
    }
    Records records;
    std::string why;
    if (!ReadRecords(request.Result().body, records, why)) {
        platform::Log::Warningf("OnlineUtil: unreadable reply: {}\nURL:{}", why, request.Url());
        if (onFailed) onFailed();
        return;
    }
    // A reason left after a successful read is only a warning; the records are still delivered.
    if (!why.empty()) platform::Log::Warningf("OnlineUtil: {}\nURL:{}", why, request.Url());
    if (onSuccess) onSuccess(std::move(records));
}

void OnlineUtil::WebRequestCallback(const platform::net::HttpRequest& request, const Callback& onSuccess,
                                    const Callback& onFailed) {
    // Success here means only that the request went through: a body that reports a problem of its
    // own still leads to onSuccess.
    if (NoErrorsHappened(request)) {
        if (onSuccess) onSuccess();
        return;
    }
    LogFailedRequest(request);
    if (onFailed) onFailed();
}

platform::TaskRef OnlineUtil::StartCall(platform::GameObject* script, std::string url, RecordsCallback onRecords,
                                        Callback onSuccess, Callback onFailed) {
    // Without an object there is no task, so neither callback runs, not even onFailed; the caller
    // gets an empty TaskRef.
    if (!script) {
        platform::Log::Error("OnlineUtil.Call: no object to run the call on, nothing sent");
        return {};
    }
    return platform::StartTask(script, CallTask(std::move(url), std::move(onRecords), std::move(onSuccess),
                                                std::move(onFailed)),
                               "OnlineUtil.Call");
}

} // namespace zorbalo
