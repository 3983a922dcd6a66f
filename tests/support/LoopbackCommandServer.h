// The command server as the game's requests expect it, on a LoopbackHttpServer: it speaks every command, keeps
// its ranking, follows and uploaded names files in memory so that tests read back what the game sent, and has
// a fault switch for each command. Install() points the online settings' Localhost host (and the online check's
// test page) at it and selects the Localhost server until the object is destroyed.
//
// What it answers (every path is CommandPath of the command's name; all state is in memory):
//   "gri"               "OK\nid;<id>\n", a fresh id each time (letters, digits and "-").
//   "getcoachranking"   {"data":[...]}: the first limitRecords coaches by points (highest first), each with the
//                       seven members; isFollowee is 1 when one of includeCoachGuids follows the coach.
//   "getcoachesbyname"  the same for the coaches whose name holds nameQuery (any case); a blank query finds none.
//   "updatefollowees"   every one of followers now follows addFollowees and no longer removeFollowees.
//   "setcoachpoints"    adds the coach of coachguid, or updates its name, points and club.
//   "senderror"         records errorCode, errorTitle and errorMsg.
//   "retrieveinfo"      the XML set by SetRetrieveInfo ("<info></info>" until then).
//   "upload_player_names" (POST, multipart) stores the part "file" under its file name less ".csv".
//   "getplayernames"    the stored file of the parameter file ("<code>.csv"), or 404.
//   "appl"              ("/appl.asp") a small HTML page naming its loc.
//   "testpage"          (kTestPagePath) the online check's test page set by SetTestPage.
// The four commands that carry an id (getcoachranking, getcoachesbyname, updatefollowees, setcoachpoints) answer
// 403 unless their "gri" parameter is an id this server issued and no command has used yet. The commands whose
// reply is not read answer {"data":[]}.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "LoopbackHttpServer.h"

namespace zorbalo::testing {

class LoopbackCommandServer {
public:
    // How a command answers instead of its normal reply.
    enum class ReplyFault {
        None,
        NotJson,        // a body that is not JSON
        JsonArray,      // a JSON array instead of an object
        DataMissing,    // {} without "data"
        DataNull,       // {"data":null}
        DataEmpty,      // {"data":[]}
        DataNotArray,   // {"data":{}}
        Data250Records, // 250 records
        WrongMemberTypes, // one record whose seven members all have the wrong JSON type
        // id replies ("gri")
        IdCrLf,       // lines ended by CR LF
        IdNoSemicolon,
        IdTwoSemicolons,
    };

    struct CoachRecord {
        std::optional<int32_t> rankingPosition{}; // when absent, the coach's place in the order by points
        std::string coachId{};                    // given by the server when empty
        std::string coachGuid{};
        std::string coachName{};
        std::string teamName{};
        int64_t points = 0;
    };

    LoopbackCommandServer();
    ~LoopbackCommandServer();

    // Starts the server, sets the Localhost origin and selects the Localhost server; restores both at
    // destruction.
    bool Install();

    LoopbackHttpServer& Http() { return http_; }
    std::string Origin() const { return http_.Origin(); }

    // ---- State (guarded; safe to call while requests run) ---------------------------------------------------
    void AddCoach(CoachRecord coach);
    std::vector<CoachRecord> Coaches() const; // ordered by points, highest first; every position filled in
    // follower GUID -> followed GUIDs
    std::map<std::string, std::set<std::string>> Follows() const;
    void SetFollows(const std::string& follower, std::set<std::string> followees);
    // uploaded names files by code (file name without ".csv")
    std::map<std::string, std::string> NamesFiles() const;
    void SetNamesFile(const std::string& code, std::string contents);
    // The error reports received (code, title, message), decoded.
    struct ErrorReport {
        int32_t code = 0;
        std::string title;
        std::string message;
    };
    std::vector<ErrorReport> ErrorReports() const;
    // The retrieveinfo XML answer.
    void SetRetrieveInfo(std::string xml);
    // The test page's body (the online check's page; "" answers 404).
    void SetTestPage(std::string body, int status = 200);

    // ---- Faults, per command name ("gri", "getcoachranking", ...) -------------------------------------------
    void SetReplyFault(const std::string& command, ReplyFault fault);
    void SetFault(const std::string& command, LoopbackFault fault);
    void ClearFaults();

    // The ids issued so far, and how many commands were refused for a missing, unknown or reused id (403).
    std::vector<std::string> IssuedIds() const;
    int RefusedIdCount() const;

    // The path of a command: "/commands/<command>.asp" ("/commands/upload_player_names.php"); "appl" gives
    // "/appl.asp" and "testpage" kTestPagePath.
    static std::string CommandPath(const std::string& command);
    static constexpr const char* kTestPagePath = "/connection/testpage.html";

private:
    struct State;
    LoopbackHttpServer http_;
    std::unique_ptr<State> state_;
};

} // namespace zorbalo::testing
