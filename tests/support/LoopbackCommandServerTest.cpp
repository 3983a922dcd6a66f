#include <gtest/gtest.h>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "foundation/ZorbaloOptions.h"
#include "platform/net/OnlineSettings.h"
#include "support/LoopbackCommandServer.h"

namespace zorbalo::testing {
namespace {

using json = nlohmann::json;
using Fault = LoopbackCommandServer::ReplyFault;

// Each test gets its own server and client, so ids, coaches, files and fault switches do not carry
// over from one test to the next.
class LoopbackCommandServerTest : public ::testing::Test {
protected:
    // The port is known only once Start() has bound it, so the client is made afterwards. When the
    // assertion fails, gtest does not run the test body, which would otherwise use a null client.
    void SetUp() override {
        ASSERT_TRUE(server.Http().Start());
        client = std::make_unique<httplib::Client>("127.0.0.1", server.Http().Port());
        // A reply that never comes becomes a failed result after ten seconds instead of hanging
        // the test run.
        client->set_read_timeout(10, 0);
        client->set_url_encode(false); // the targets below are escaped as the game escapes them
    }

    // A fresh id from "gri", read as the game reads it: the second line, after its one ";".
    std::string NewId() {
        auto res = client->Get("/commands/gri.asp?filler=0&nocrypt=1&nocs=1&json=1");
        if (!res || res->status != 200) return "";
        const std::string body = res->body;
        // For "OK\nid;7\n" the first newline is at 2, the ";" at 5 and the next newline at 7, so
        // the result is substr(6, 1), "7". The search for ";" starts at the newline so that the
        // first line cannot supply it.
        const std::size_t line = body.find('\n');
        const std::size_t semicolon = body.find(';', line);
        return body.substr(semicolon + 1, body.find('\n', semicolon) - semicolon - 1);
    }

    // The query must be empty or begin with "&". An empty id still sends "gri=", which is how the
    // tests make the missing id. The result tests false when no reply arrived.
    httplib::Result Command(const std::string& command, const std::string& query, const std::string& id) {
        return client->Get(LoopbackCommandServer::CommandPath(command) + "?filler=0" + query + "&gri=" + id);
    }

    // Spends one fresh id per call. A failed request gives a null json, which has size 0 and
    // iterates over nothing; a reply that is not JSON or lacks "data" throws, and gtest reports
    // that as a failure.
    json Records(const std::string& command, const std::string& query) {
        auto res = Command(command, query, NewId());
        if (!res || res->status != 200) return nullptr;
        return json::parse(res->body).at("data");
    }

    // Keeps the order of the reply, so comparing the names also checks the sorting.
    static std::vector<std::string> Names(const json& data) {
        std::vector<std::string> names;
        for (const json& record : data) names.push_back(record.at("coachName").get<std::string>());
        return names;
    }

    // Declared before the client, so it is destroyed after it: the client's connection is closed
    // by the time the server stops.
    LoopbackCommandServer server;
    std::unique_ptr<httplib::Client> client;
};

// The first id is used up by one accepted command; the second is held back through all the
// refusals to show that they do not spend it.
TEST_F(LoopbackCommandServerTest, CommandsCarryingAnIdNeedAFreshOneOfThisServer) {
    const std::string first = NewId();
    const std::string second = NewId();
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first, second);
    EXPECT_EQ(server.IssuedIds(), (std::vector<std::string>{first, second}));

    auto ok = Command("setcoachpoints", "&coachguid=G1&coachname=Ana&coachpoints=10&coachteam=", first);
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->status, 200);

    struct Case {
        const char* what;
        std::string id;
    };
    for (const Case& c : {Case{"used", first}, Case{"unknown", "NOT-AN-ID"}, Case{"missing", ""}}) {
        // All four commands get the same query, even those that need other parameters, because the
        // id alone is expected to decide the answer.
        for (const char* command : {"getcoachranking", "getcoachesbyname", "updatefollowees", "setcoachpoints"}) {
            auto refused = Command(command, "&limitRecords=5", c.id);
            ASSERT_TRUE(refused);
            EXPECT_EQ(refused->status, 403) << command << " with an id " << c.what;
        }
    }
    // Three kinds of bad id times four commands make 12; the accepted setcoachpoints is not
    // counted.
    EXPECT_EQ(server.RefusedIdCount(), 12);
    // The refused requests changed nothing; the id still unused works once.
    EXPECT_EQ(server.Coaches().size(), 1u);
    EXPECT_EQ(Command("getcoachranking", "&limitRecords=5", second)->status, 200);
    // The commands without an id answer without one.
    EXPECT_EQ(client->Get("/commands/senderror.asp?errorCode=3&errorTitle=Team+Main&errorMsg=a%26b")->status, 200);
    // Fatal, because the lines below index the first report. The values show the decoding: "+"
    // became a space, and "%26" became "&" without splitting the query.
    ASSERT_EQ(server.ErrorReports().size(), 1u);
    EXPECT_EQ(server.ErrorReports()[0].code, 3);
    EXPECT_EQ(server.ErrorReports()[0].title, "Team Main");
    EXPECT_EQ(server.ErrorReports()[0].message, "a&b");
}

// Low starts with 5 points and is raised to 400 below, so the final order is 900, 400, 300, 1.
TEST_F(LoopbackCommandServerTest, RankingIsOrderedByPointsWithFollowsOfTheAskingCoaches) {
    server.AddCoach({.coachGuid = "LOW", .coachName = "Low", .teamName = "", .points = 5});
    server.AddCoach({.coachGuid = "TOP", .coachName = "Top", .teamName = "Club A", .points = 900});
    server.AddCoach({.coachGuid = "MID", .coachName = "Mid", .teamName = "Club B", .points = 300});
    // A position of 0 is a value that is present, unlike the absent positions above, which the
    // server fills in from the order by points.
    server.AddCoach({.rankingPosition = 0, .coachGuid = "NIL", .coachName = "Nil", .points = 1});
    server.SetFollows("ME", {"MID"});
    server.SetFollows("OTHER", {"TOP"});

    // The game's own points arrive and move a coach up; a new GUID is a new coach.
    ASSERT_EQ(Command("setcoachpoints", "&coachguid=LOW&coachname=Low+Two&coachpoints=400&coachteam=Club+C", NewId())
                  ->status,
              200);
    // ME now follows TOP and LOW and no longer MID.
    ASSERT_EQ(Command("updatefollowees", "&followers=ME&addFollowees=TOP%2CLOW&removeFollowees=MID", NewId())->status,
              200);
    // The "%2C" in the request is an escaped comma, so one parameter carried two GUIDs.
    EXPECT_EQ(server.Follows().at("ME"), (std::set<std::string>{"TOP", "LOW"}));

    const json all = Records("getcoachranking", "&limitRecords=50&includeCoachGuids=ME");
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(Names(all), (std::vector<std::string>{"Top", "Low Two", "Mid", "Nil"}));
    const json& top = all[0];
    EXPECT_EQ(top.at("rankingPosition"), 1);
    EXPECT_EQ(top.at("coachGuid"), "TOP");
    EXPECT_EQ(top.at("teamName"), "Club A");
    EXPECT_EQ(top.at("points"), 900);
    EXPECT_TRUE(top.at("coachId").is_string());
    EXPECT_EQ(all[1].at("teamName"), "Club C");
    EXPECT_EQ(all[3].at("rankingPosition"), 0); // a position given stays as given
    std::vector<int> followed;
    for (const json& record : all) followed.push_back(record.at("isFollowee"));
    // In ranking order: Top and Low Two were added, Mid was followed at first and then removed,
    // and Nil was never followed.
    EXPECT_EQ(followed, (std::vector<int>{1, 1, 0, 0}));

    // Several asking coaches: followed by any of them. None: nothing followed. limitRecords cuts the list.
    const json two = Records("getcoachranking", "&limitRecords=2&includeCoachGuids=OTHER%2CNOBODY");
    // The cut comes after the sorting, so the two highest remain. OTHER follows only TOP, and
    // NOBODY, who has no follows, adds nothing.
    EXPECT_EQ(Names(two), (std::vector<std::string>{"Top", "Low Two"}));
    EXPECT_EQ(two[0].at("isFollowee"), 1);
    EXPECT_EQ(two[1].at("isFollowee"), 0);
    // A limit of 0 means no records, not an unlimited list.
    EXPECT_TRUE(Records("getcoachranking", "&limitRecords=0&includeCoachGuids=").empty());
}

TEST_F(LoopbackCommandServerTest, SearchFindsAPartOfTheNameInAnyCase) {
    server.AddCoach({.coachGuid = "A", .coachName = "João Gonçalves", .points = 10});
    server.AddCoach({.coachGuid = "B", .coachName = "Ana Joanes", .points = 20});
    server.AddCoach({.coachGuid = "C", .coachName = "Rui", .points = 30});
    struct Case {
        const char* query; // escaped
        std::vector<std::string> names;
    };
    // "jo" finds two coaches, listed by points (20 before 10). "%C3%83" and "%C3%87" are the UTF-8
    // bytes of "Ã" and "Ç", so ignoring case has to work beyond ASCII. "+" decodes to a single
    // space, which counts as blank and finds nobody, although two of the names contain a space.
    for (const Case& c : {Case{"jo", {"Ana Joanes", "João Gonçalves"}}, Case{"JO%C3%83O", {"João Gonçalves"}},
                          Case{"GON%C3%87", {"João Gonçalves"}}, Case{"zz", {}}, Case{"+", {}}}) {
        const json found = Records("getcoachesbyname", std::string("&nameQuery=") + c.query + "&includeCoachGuids=");
        EXPECT_EQ(Names(found), c.names) << c.query;
    }
}

TEST_F(LoopbackCommandServerTest, NamesFilesAreStoredByCodeAndAnsweredOr404) {
    // Two parts are named "file": the first has no file name, and only the second, which has one,
    // is expected to be stored.
    const httplib::MultipartFormDataItems form = {
        {"action", "file upload", "", ""},
        {"file", "file", "", ""},
        {"file", "id;newname\n5;Ana\n", "K7Q2M9X4A1B.csv", "text/xml"},
    };
    auto up = client->Post("/commands/upload_player_names.php?filler=0", form);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->status, 200);
    // Comparing the whole map also shows that the part without a file name left no entry of its
    // own.
    EXPECT_EQ(server.NamesFiles(), (std::map<std::string, std::string>{{"K7Q2M9X4A1B", "id;newname\n5;Ana\n"}}));

    auto down = client->Get("/commands/getplayernames.asp?filler=0&file=K7Q2M9X4A1B.csv");
    ASSERT_TRUE(down);
    EXPECT_EQ(down->status, 200);
    EXPECT_EQ(down->body, "id;newname\n5;Ana\n");
    EXPECT_EQ(client->Get("/commands/getplayernames.asp?filler=0&file=OTHER.csv")->status, 404);

    // A form without the file part stores nothing.
    auto bad = client->Post("/commands/upload_player_names.php", httplib::MultipartFormDataItems{{"action", "x", "", ""}});
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->status, 400);
    EXPECT_EQ(server.NamesFiles().size(), 1u);
}

TEST_F(LoopbackCommandServerTest, PagesAnswerWhatTheTestSet) {
    EXPECT_EQ(client->Get(LoopbackCommandServer::kTestPagePath)->status, 404);
    // A status other than the default 200 shows that the given one reaches the client.
    server.SetTestPage("<html>marker</html>", 298);
    auto page = client->Get(LoopbackCommandServer::kTestPagePath);
    EXPECT_EQ(page->status, 298);
    EXPECT_EQ(page->body, "<html>marker</html>");

    server.SetRetrieveInfo("<info><infotext><caption>New</caption></infotext></info>");
    auto info = client->Get("/commands/retrieveinfo.asp?filler=0&lang=EN");
    EXPECT_EQ(info->body, "<info><infotext><caption>New</caption></infotext></info>");
    // An exact match: a charset suffix on the type would fail here.
    EXPECT_EQ(info->get_header_value("Content-Type"), "text/xml");

    auto appl = client->Get("/appl.asp?loc=fb-official&filler=0");
    EXPECT_EQ(appl->status, 200);
    EXPECT_NE(appl->body.find("fb-official"), std::string::npos);
}

TEST_F(LoopbackCommandServerTest, ReplyFaultsReplaceTheAnswer) {
    server.AddCoach({.coachGuid = "A", .coachName = "Ana", .points = 10});
    struct Case {
        Fault fault;
        std::function<bool(const std::string&)> holds;
    };
    // With exceptions turned off, a body that is not JSON yields a discarded value, which the
    // NotJson case can test instead of catching a throw.
    const auto parsed = [](const std::string& body) { return json::parse(body, nullptr, false); };
    const Case cases[] = {
        {Fault::NotJson, [&](const std::string& b) { return parsed(b).is_discarded(); }},
        {Fault::JsonArray, [&](const std::string& b) { return parsed(b).is_array() && parsed(b).size() == 1; }},
        {Fault::DataMissing, [&](const std::string& b) { return parsed(b) == json::object(); }},
        {Fault::DataNull, [&](const std::string& b) { return parsed(b).at("data").is_null(); }},
        {Fault::DataEmpty, [&](const std::string& b) { return parsed(b).at("data") == json::array(); }},
        {Fault::DataNotArray, [&](const std::string& b) { return parsed(b).at("data").is_object(); }},
        {Fault::Data250Records, [&](const std::string& b) { return parsed(b).at("data").size() == 250; }},
        {Fault::WrongMemberTypes,
         [&](const std::string& b) {
             const json r = parsed(b).at("data").at(0);
             return r.at("rankingPosition").is_string() && r.at("coachId").is_number() &&
                    r.at("coachGuid").is_boolean() && r.at("coachName").is_number_float() &&
                    r.at("teamName").is_array() && r.at("points").is_string() && r.at("isFollowee").is_string();
         }},
    };
    for (const Case& c : cases) {
        // Each round replaces the fault of the round before. "gri" has no fault yet, so NewId
        // still works, and the status stays 200 because these faults change only the body.
        server.SetReplyFault("getcoachranking", c.fault);
        auto res = Command("getcoachranking", "&limitRecords=50&includeCoachGuids=", NewId());
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
        EXPECT_TRUE(c.holds(res->body)) << static_cast<int>(c.fault) << ": " << res->body.substr(0, 200);
    }

    struct IdCase {
        Fault fault;
        std::string secondLine; // with "<id>" for the id issued
    };
    // The request is made directly because NewId relies on the ";" that one of these faults
    // removes. The None case comes last and puts the normal reply back.
    for (const IdCase& c : {IdCase{Fault::IdCrLf, "id;<id>\r"}, IdCase{Fault::IdNoSemicolon, "id <id>"},
                            IdCase{Fault::IdTwoSemicolons, "id;<id>;1"}, IdCase{Fault::None, "id;<id>"}}) {
        server.SetReplyFault("gri", c.fault);
        auto res = client->Get("/commands/gri.asp");
        ASSERT_TRUE(res);
        std::string expected = c.secondLine;
        // The id is random to the test, so the one issued last is put in place of the four
        // characters "<id>".
        expected.replace(expected.find("<id>"), 4, server.IssuedIds().back());
        const std::size_t first = res->body.find('\n');
        // Takes everything between the first and second newline, so the "\r" of the CR LF case
        // stays in the text compared.
        EXPECT_EQ(res->body.substr(first + 1, res->body.find('\n', first + 1) - first - 1), expected);
    }

    // Transport faults by command name reach the command's path; ClearFaults ends every switch.
    server.SetFault("getplayernames", {.status = 500});
    // The file does not exist, so without the fault this would be the 404 seen after ClearFaults:
    // the fault's status wins over the handler's.
    EXPECT_EQ(client->Get("/commands/getplayernames.asp?file=X.csv")->status, 500);
    server.ClearFaults();
    EXPECT_EQ(client->Get("/commands/getplayernames.asp?file=X.csv")->status, 404);
    EXPECT_EQ(Records("getcoachranking", "&limitRecords=50&includeCoachGuids=").size(), 1u);
}

TEST(LoopbackCommandServerInstall, SelectsTheLocalhostServerAtItselfUntilDestroyed) {
    using platform::net::OnlineSettings;
    using Server = ZorbaloOptions::ZorbaloServer;
    // A copy of the values, so it still holds the old settings after Install() has changed them.
    const platform::net::OnlineSettingsValues before = OnlineSettings::Get();
    const Server serverBefore = ZorbaloOptions::zorbaloServer;
    // Starts from a server other than Localhost, so that both the switch and the return to the
    // earlier choice can be seen.
    ZorbaloOptions::zorbaloServer = Server::Production;
    {
        LoopbackCommandServer server;
        ASSERT_TRUE(server.Install());
        EXPECT_EQ(ZorbaloOptions::zorbaloServer, Server::Localhost);
        EXPECT_EQ(OnlineSettings::Get().localhostHost, server.Origin());
        EXPECT_EQ(ZorbaloOptions::serverRoot().at(Server::Localhost), server.Origin());
        EXPECT_EQ(OnlineSettings::Get().testPage, server.Origin() + LoopbackCommandServer::kTestPagePath);
        // Settings that Install() has no need to redirect must keep their values.
        EXPECT_EQ(OnlineSettings::Get().productionHost, before.productionHost);
        EXPECT_EQ(OnlineSettings::Get().testPageMarker, before.testPageMarker);
    }
    EXPECT_EQ(ZorbaloOptions::zorbaloServer, Server::Production);
    EXPECT_EQ(OnlineSettings::Get().localhostHost, before.localhostHost);
    EXPECT_EQ(OnlineSettings::Get().testPage, before.testPage);
    // The selected server is static and shared by the whole test process, so the value found at
    // the start is put back.
    ZorbaloOptions::zorbaloServer = serverBefore;
}

} // namespace
} // namespace zorbalo::testing
