// The command server as the game's requests expect it, on a LoopbackHttpServer: it speaks every command, keeps
// its ranking, follows and uploaded names files in memory so that tests read back what the game sent, and has
// a fault switch for each command. Install() points the online settings' Localhost host at it and selects the
// Localhost server until the object is destroyed.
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
        WrongMemberTypes,
        // id replies ("gri")
        IdCrLf,       // lines ended by CR LF
        IdNoSemicolon,
        IdTwoSemicolons,
    };

    struct CoachRecord {
        int32_t rankingPosition = 0; // computed from the points when 0
        std::string coachId;
        std::string coachGuid;
        std::string coachName;
        std::string teamName;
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
    std::vector<CoachRecord> Coaches() const; // ordered by points, highest first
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

    // The path of a command: "/commands/<command>.asp" ("/commands/upload_player_names.php").
    static std::string CommandPath(const std::string& command);

private:
    struct State;
    LoopbackHttpServer http_;
    std::unique_ptr<State> state_;
};

} // namespace zorbalo::testing
