/*
 * Answers a fixed set of HTTP commands from state held in memory, so that online code can be
 * tested against this process. The constructor routes every command path to a handler that locks
 * the state and picks the command by name; the test's own getters and setters for that state take
 * the same lock. Some commands need an id that must first be fetched with "gri" and works once.
 * Reply faults change the body a command answers, while the other faults are handed to the HTTP
 * layer. `Install` starts the server and redirects the global settings to it, and the destructor
 * stops it before restoring them.
 */
#include "LoopbackCommandServer.h"

#include <algorithm>
#include <charconv>
#include <random>

#include <nlohmann/json.hpp>
#include <unicode/unistr.h>

#include "foundation/ZorbaloOptions.h"
#include "platform/net/OnlineSettings.h"

namespace zorbalo::testing {

namespace {

using json = nlohmann::json;

// The commands whose request must carry an unused id of this server.
const std::set<std::string> kCommandsWithId = {"getcoachranking", "getcoachesbyname", "updatefollowees",
                                               "setcoachpoints"};
// The constructor makes routes from this list and `ClearFaults` walks it, so a command handled in
// `State::Command` but absent here is never reached.
const std::vector<std::string> kCommands = {"gri",          "getcoachranking", "getcoachesbyname",
                                            "updatefollowees", "setcoachpoints", "senderror",
                                            "retrieveinfo", "upload_player_names", "getplayernames",
                                            "appl",         "testpage"};

// Empty items are dropped: "a,,b," gives "a" and "b", and an empty text gives no items.
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> items;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) items.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return items;
}

// Case folding works on Unicode text rather than on bytes, so "É" and "é" compare equal.
std::string Folded(const std::string& text) {
    std::string folded;
    icu::UnicodeString::fromUTF8(text).foldCase().toUTF8String(folded);
    return folded;
}

// The whole text must be the number: "12x", " 12", "+12", an empty text and a value out of range
// for the type all give none.
template <class Number> std::optional<Number> ParseNumber(const std::string& text) {
    Number value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

LoopbackReply Reply(int status, std::string body, std::string contentType = "text/plain") {
    LoopbackReply reply;
    reply.status = status;
    reply.body = std::move(body);
    reply.contentType = std::move(contentType);
    return reply;
}

LoopbackReply JsonReply(const json& document) { return Reply(200, document.dump(), "application/json"); }

// `isFollowee` is written as the number 1 or 0, not as a JSON boolean.
json RecordJson(const LoopbackCommandServer::CoachRecord& coach, bool followed) {
    return {{"rankingPosition", coach.rankingPosition.value_or(0)},
            {"coachId", coach.coachId},
            {"coachGuid", coach.coachGuid},
            {"coachName", coach.coachName},
            {"teamName", coach.teamName},
            {"points", coach.points},
            {"isFollowee", followed ? 1 : 0}};
}

// The body that a reply fault answers instead of a command's JSON reply; nullopt for no such fault.
std::optional<LoopbackReply> FaultyJsonReply(LoopbackCommandServer::ReplyFault fault, const json& records) {
    using F = LoopbackCommandServer::ReplyFault;
    // Only JsonArray uses the real records, sending them without the "data" object around them;
    // the other cases ignore what the command found.
    switch (fault) {
    case F::NotJson: return Reply(200, "<html><body>Internal error</body></html>", "text/html");
    case F::JsonArray: return JsonReply(records);
    case F::DataMissing: return JsonReply(json::object());
    case F::DataNull: return JsonReply({{"data", nullptr}});
    case F::DataEmpty: return JsonReply({{"data", json::array()}});
    case F::DataNotArray: return JsonReply({{"data", json::object()}});
    case F::Data250Records: {
        json many = json::array();
        // The values follow from the index: the last record, i = 249, has position 250, id 100249,
        // "Club 9" and 97510 points. Points fall by 10 each time, so the list is in ranking order.
        for (int i = 0; i < 250; ++i) {
            LoopbackCommandServer::CoachRecord coach;
            coach.rankingPosition = i + 1;
            coach.coachId = std::to_string(100000 + i);
            coach.coachGuid = "GUID-MANY-" + std::to_string(i);
            coach.coachName = "Coach " + std::to_string(i + 1);
            coach.teamName = "Club " + std::to_string(i % 40);
            coach.points = 100000 - 10 * i;
            many.push_back(RecordJson(coach, false));
        }
        return JsonReply({{"data", many}});
    }
    case F::WrongMemberTypes:
        // Each member has a type other than the one `RecordJson` writes: texts for the numbers,
        // and a number, a boolean or an array for the texts.
        return JsonReply({{"data",
                           json::array({{{"rankingPosition", "1"},
                                         {"coachId", 17},
                                         {"coachGuid", true},
                                         {"coachName", 3.5},
                                         {"teamName", json::array()},
                                         {"points", "100"},
                                         {"isFollowee", "1"}}})}});
    // No fault and the id faults end here, and the caller then sends its normal reply.
    default: return std::nullopt;
    }
}

} // namespace

// The methods of this struct do not lock. Their callers hold the mutex, and locking it again
// inside would deadlock because it is not recursive.
struct LoopbackCommandServer::State {
    mutable std::mutex mutex;
    std::vector<CoachRecord> coaches; // in the order added
    // From a follower's guid to the guids he follows; the guids need not belong to a coach in the
    // list.
    std::map<std::string, std::set<std::string>> follows;
    // Keyed by the code alone, without the ".csv" of the uploaded file name.
    std::map<std::string, std::string> namesFiles;
    std::vector<ErrorReport> errorReports;
    std::string retrieveInfo = "<info></info>";
    std::string testPage;
    int testPageStatus = 200;
    std::map<std::string, ReplyFault> replyFaults;
    std::vector<std::string> issuedIds;
    // The ids of issuedIds that no command has used up yet.
    std::set<std::string> unusedIds;
    int refusedIds = 0;
    // Shared by `AddCoach` and "setcoachpoints", so ids given by either come from one sequence.
    int nextCoachId = 1;
    std::mt19937_64 random{std::random_device{}()};

    // Filled by the first successful start in `Install`; whether it holds a value tells the
    // destructor if there is anything to restore.
    std::optional<platform::net::OnlineSettingsValues> previousSettings;
    ZorbaloOptions::ZorbaloServer previousServer = ZorbaloOptions::ZorbaloServer::Localhost;

    ReplyFault FaultOf(const std::string& command) const {
        auto found = replyFaults.find(command);
        return found == replyFaults.end() ? ReplyFault::None : found->second;
    }

    // The coaches by points, highest first (the order added among equals), with every position filled in.
    std::vector<CoachRecord> Ordered() const {
        // Works on a copy, so positions filled in here are not stored and are worked out afresh
        // after points change. Coaches added with 50, 80 and 50 points come out as 80, 50, 50 with
        // positions 1, 2, 3. A position set by the test is kept and does not affect the order.
        std::vector<CoachRecord> ordered = coaches;
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const CoachRecord& a, const CoachRecord& b) { return a.points > b.points; });
        for (std::size_t i = 0; i < ordered.size(); ++i)
            if (!ordered[i].rankingPosition) ordered[i].rankingPosition = static_cast<int32_t>(i + 1);
        return ordered;
    }

    // {"data":[...]} of the coaches that pass `keep`, in order, at most `limit`.
    template <class Keep>
    LoopbackReply Records(const std::string& command, const std::string& includeCoachGuids, std::size_t limit,
                          Keep keep) const {
        const std::vector<std::string> askers = SplitList(includeCoachGuids);
        json records = json::array();
        for (const CoachRecord& coach : Ordered()) {
            // Only coaches that passed `keep` are in `records`, so the limit counts matches and
            // not coaches looked at.
            if (records.size() >= limit) break;
            if (!keep(coach)) continue;
            // One asker following the coach is enough to mark him as followed.
            const bool followed = std::any_of(askers.begin(), askers.end(), [&](const std::string& asker) {
                auto found = follows.find(asker);
                return found != follows.end() && found->second.count(coach.coachGuid) > 0;
            });
            records.push_back(RecordJson(coach, followed));
        }
        // Checked after the records are built, since one of the faults sends them.
        if (auto faulty = FaultyJsonReply(FaultOf(command), records)) return *faulty;
        return JsonReply({{"data", records}});
    }

    LoopbackReply Empty(const std::string& command) const {
        if (auto faulty = FaultyJsonReply(FaultOf(command), json::array())) return *faulty;
        return JsonReply({{"data", json::array()}});
    }

    LoopbackReply IssueId() {
        char id[32];
        // Eight hex digits and a running number, as in "1A2B3C4D-0001". The number keeps ids
        // distinct even if the random part repeats.
        std::snprintf(id, sizeof(id), "%08X-%04zu", static_cast<unsigned>(random()), issuedIds.size() + 1);
        issuedIds.push_back(id);
        unusedIds.insert(id);
        // The id is already registered, so a reply in an odd format still carries one that would
        // be accepted.
        switch (FaultOf("gri")) {
        case ReplyFault::IdCrLf: return Reply(200, std::string("OK\r\nid;") + id + "\r\n");
        case ReplyFault::IdNoSemicolon: return Reply(200, std::string("OK\nid ") + id + "\n");
        case ReplyFault::IdTwoSemicolons: return Reply(200, std::string("OK\nid;") + id + ";1\n");
        default: return Reply(200, std::string("OK\nid;") + id + "\n");
        }
    }

    LoopbackReply Command(const std::string& command, const LoopbackRequest& request) {
        if (kCommandsWithId.count(command)) {
            // erase checks and uses up the id in one step. It is spent even if the command then
            // fails, so a "setcoachpoints" answered with 400 needs a new id for the next try.
            if (unusedIds.erase(request.Param("gri")) == 0) {
                ++refusedIds;
                return Reply(403, "request id missing, unknown or used");
            }
        }
        if (command == "gri") return IssueId();
        if (command == "getcoachranking") {
            // A missing, unreadable or negative limit gives no records. The clamp comes before the
            // cast because -1 as size_t would be a huge limit.
            const int limit = ParseNumber<int>(request.Param("limitRecords")).value_or(0);
            return Records(command, request.Param("includeCoachGuids"), static_cast<std::size_t>(std::max(limit, 0)),
                           [](const CoachRecord&) { return true; });
        }
        if (command == "getcoachesbyname") {
            const std::string query = Folded(request.Param("nameQuery"));
            // An empty query would be found in every name, so a blank one gets limit 0 and an
            // empty list. Otherwise the limit is the number of coaches, which cuts nothing off.
            const bool blank = query.find_first_not_of(" \t") == std::string::npos;
            return Records(command, request.Param("includeCoachGuids"), blank ? 0 : coaches.size(),
                           [&](const CoachRecord& coach) {
                               return Folded(coach.coachName).find(query) != std::string::npos;
                           });
        }
        if (command == "updatefollowees") {
            const auto add = SplitList(request.Param("addFollowees"));
            const auto remove = SplitList(request.Param("removeFollowees"));
            for (const std::string& follower : SplitList(request.Param("followers"))) {
                // Creates the entry if the follower is new, even when nothing is added; `Follows`
                // leaves such empty entries out.
                std::set<std::string>& followed = follows[follower];
                followed.insert(add.begin(), add.end());
                // Removal comes after adding, so a guid in both lists ends up not followed.
                for (const std::string& guid : remove) followed.erase(guid);
            }
            return Empty(command);
        }
        if (command == "setcoachpoints") {
            const std::string guid = request.Param("coachguid");
            const auto points = ParseNumber<int64_t>(request.Param("coachpoints"));
            if (guid.empty() || !points) return Reply(400, "coachguid or coachpoints missing");
            auto coach = std::find_if(coaches.begin(), coaches.end(),
                                      [&](const CoachRecord& c) { return c.coachGuid == guid; });
            if (coach == coaches.end()) {
                // push_back may move the vector's storage, so the iterator is taken again
                // afterwards.
                coaches.push_back({});
                coach = coaches.end() - 1;
                coach->coachGuid = guid;
                coach->coachId = std::to_string(nextCoachId++);
            }
            // Name, team and points are replaced for new and known coaches alike; a known one
            // keeps his id and any position set.
            coach->coachName = request.Param("coachname");
            coach->teamName = request.Param("coachteam");
            coach->points = *points;
            return Empty(command);
        }
        if (command == "senderror") {
            // An unreadable code is stored as 0, so the report itself is still kept.
            errorReports.push_back({ParseNumber<int32_t>(request.Param("errorCode")).value_or(0),
                                    request.Param("errorTitle"), request.Param("errorMsg")});
            return Reply(200, "OK");
        }
        if (command == "retrieveinfo") return Reply(200, retrieveInfo, "text/xml");
        if (command == "upload_player_names") {
            auto part = std::find_if(request.parts.begin(), request.parts.end(), [](const LoopbackRequest::Part& p) {
                return p.name == "file" && !p.fileName.empty();
            });
            // The order of the tests matters: the first keeps `part` from being used when nothing
            // was found. Size 4 means the name is just ".csv", which would leave an empty code;
            // "bra.csv" is stored under "bra".
            if (part == request.parts.end() || !part->fileName.ends_with(".csv") || part->fileName.size() == 4)
                return Reply(400, "no file part named <code>.csv");
            namesFiles[part->fileName.substr(0, part->fileName.size() - 4)] = part->content;
            return Reply(200, "File uploaded: " + part->fileName);
        }
        if (command == "getplayernames") {
            std::string code = request.Param("file");
            // The code is accepted with or without the extension, matching the keys made by the
            // upload.
            if (code.ends_with(".csv")) code.resize(code.size() - 4);
            auto found = namesFiles.find(code);
            if (found == namesFiles.end()) return Reply(404, "no such file");
            return Reply(200, found->second);
        }
        if (command == "appl") {
            return Reply(200, "<html><body>Page " + request.Param("loc") + "</body></html>", "text/html");
        }
        if (command == "testpage") {
            // An empty page means none is set and answers 404, whatever status was given with it.
            if (testPage.empty()) return Reply(404, "");
            return Reply(testPageStatus, testPage, "text/html");
        }
        return Reply(404, "unknown command");
    }
};

LoopbackCommandServer::LoopbackCommandServer() : state_(std::make_unique<State>()) {
    for (const std::string& command : kCommands) {
        // The lock is held for the whole command, so each request sees and changes the state as
        // one step. The command name is copied into the handler.
        http_.Route(CommandPath(command), [this, command](const LoopbackRequest& request) {
            std::lock_guard lock(state_->mutex);
            return state_->Command(command, request);
        });
    }
}

LoopbackCommandServer::~LoopbackCommandServer() {
    // No handler may run once the state is gone.
    http_.Stop();
    // Without a successful `Install` nothing was saved, and the global settings are left alone.
    if (state_->previousSettings) {
        platform::net::OnlineSettings::SetForTests(*state_->previousSettings);
        ZorbaloOptions::zorbaloServer = state_->previousServer;
    }
}

bool LoopbackCommandServer::Install() {
    // A failed start returns before any global setting is touched.
    if (!http_.Start()) return false;
    // Saved only once: a second call would otherwise record this server's own address as the
    // setting to restore.
    if (!state_->previousSettings) {
        state_->previousSettings = platform::net::OnlineSettings::Get();
        state_->previousServer = ZorbaloOptions::zorbaloServer;
    }
    // Starts from the saved values, so settings other than the two addresses keep what they had.
    platform::net::OnlineSettingsValues values = *state_->previousSettings;
    values.localhostHost = Origin();
    values.testPage = Origin() + kTestPagePath;
    platform::net::OnlineSettings::SetForTests(std::move(values));
    ZorbaloOptions::zorbaloServer = ZorbaloOptions::ZorbaloServer::Localhost;
    return true;
}

std::string LoopbackCommandServer::CommandPath(const std::string& command) {
    if (command == "testpage") return kTestPagePath;
    if (command == "appl") return "/appl.asp";
    return "/commands/" + command + (command == "upload_player_names" ? ".php" : ".asp");
}

void LoopbackCommandServer::AddCoach(CoachRecord coach) {
    std::lock_guard lock(state_->mutex);
    // An id given by the test is kept as it is and does not advance the counter.
    if (coach.coachId.empty()) coach.coachId = std::to_string(state_->nextCoachId++);
    state_->coaches.push_back(std::move(coach));
}

std::vector<LoopbackCommandServer::CoachRecord> LoopbackCommandServer::Coaches() const {
    std::lock_guard lock(state_->mutex);
    return state_->Ordered();
}

std::map<std::string, std::set<std::string>> LoopbackCommandServer::Follows() const {
    std::lock_guard lock(state_->mutex);
    std::map<std::string, std::set<std::string>> follows;
    for (const auto& [follower, followed] : state_->follows)
        if (!followed.empty()) follows.emplace(follower, followed);
    return follows;
}

void LoopbackCommandServer::SetFollows(const std::string& follower, std::set<std::string> followees) {
    std::lock_guard lock(state_->mutex);
    // Replaces the follower's whole set, unlike "updatefollowees", which adds to it and removes
    // from it.
    state_->follows[follower] = std::move(followees);
}

std::map<std::string, std::string> LoopbackCommandServer::NamesFiles() const {
    std::lock_guard lock(state_->mutex);
    return state_->namesFiles;
}

void LoopbackCommandServer::SetNamesFile(const std::string& code, std::string contents) {
    std::lock_guard lock(state_->mutex);
    state_->namesFiles[code] = std::move(contents);
}

std::vector<LoopbackCommandServer::ErrorReport> LoopbackCommandServer::ErrorReports() const {
    std::lock_guard lock(state_->mutex);
    return state_->errorReports;
}

void LoopbackCommandServer::SetRetrieveInfo(std::string xml) {
    std::lock_guard lock(state_->mutex);
    state_->retrieveInfo = std::move(xml);
}

void LoopbackCommandServer::SetTestPage(std::string body, int status) {
    std::lock_guard lock(state_->mutex);
    state_->testPage = std::move(body);
    state_->testPageStatus = status;
}

void LoopbackCommandServer::SetReplyFault(const std::string& command, ReplyFault fault) {
    std::lock_guard lock(state_->mutex);
    // Stays in force for every later request of this command until it is replaced or cleared.
    state_->replyFaults[command] = fault;
}

void LoopbackCommandServer::SetFault(const std::string& command, LoopbackFault fault) {
    http_.SetFault(CommandPath(command), fault);
}

void LoopbackCommandServer::ClearFaults() {
    {
        // The inner block releases the state lock before the HTTP layer is called.
        std::lock_guard lock(state_->mutex);
        state_->replyFaults.clear();
    }
    for (const std::string& command : kCommands) http_.SetFault(CommandPath(command), {});
}

std::vector<std::string> LoopbackCommandServer::IssuedIds() const {
    std::lock_guard lock(state_->mutex);
    // Every id given out in order of issue, including those used since.
    return state_->issuedIds;
}

int LoopbackCommandServer::RefusedIdCount() const {
    std::lock_guard lock(state_->mutex);
    return state_->refusedIds;
}

} // namespace zorbalo::testing
