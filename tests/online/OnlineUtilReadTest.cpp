// What the command calls read and write without the network: the id in an id reply, the forms' fields in
// declared order, and a reply body into records (or a refusal that sends the call to onFailed).
#include "online/OnlineUtil.h"

#include <string>

#include <gtest/gtest.h>

namespace zorbalo::testing {
namespace {

// Feeds fixed texts straight to the functions with which OnlineUtil reads and writes a call, with
// no engine, server or callback involved. They cover the path of one call: ReadGUID takes the id
// out of the first reply, GetForm appends the fields to the address, and ReadRecords turns the
// second reply into records. ReadRecords answers in three ways that are checked together: its
// result tells whether the body could be read, the records stay without a value if there was no
// array, and the text says what was wrong, even after a successful read.
TEST(OnlineUtilReadTest, ReadGUIDTakesTheSecondLinesOnePartAfterItsOneSemicolon) {
    const struct {
        const char* reply;
        const char* id;
    } cases[] = {
        {"ok\nid; 4f2a-77 \nend", "4f2a-77"}, // three lines, blanks around the id dropped
        {"ok\r\nid;4f2a-77\r\n", "4f2a-77"},   // CR LF line ends
        {"ok\nid;4f2a-77", "4f2a-77"},
        {"ok\n;x", "x"},
        {"ok\nid;", ""},
        {"ok\nid;a;b", ""},     // two ";"
        {"ok\nid 4f2a", ""},    // none
        {"id;4f2a-77", ""},     // one line
        {"", ""},
        {"ok\n\nid;late", ""},  // only the second line is read
    };
    for (const auto& c : cases) EXPECT_EQ(OnlineUtil::ReadGUID(c.reply), c.id) << c.reply;
}

TEST(OnlineUtilReadTest, GetFormAppendsEachFieldInDeclaredOrderFormEscaped) {
    EXPECT_EQ(OnlineUtil::GetForm("u?x=1", Get_Ranking_Form{50, ""}), "u?x=1&limitRecords=50&includeCoachGuids=");
    // In form escaping a blank becomes "+", so a real "+" has to be written as %2B, as the next
    // case shows. The characters * - . _ stay as they are.
    EXPECT_EQ(OnlineUtil::GetForm("u", Search_Friend_Form{"Ana Bel, Jr", "g1,g2"}),
              "u&nameQuery=Ana+Bel%2C+Jr&includeCoachGuids=g1%2Cg2");
    EXPECT_EQ(OnlineUtil::GetForm("u", Send_Follow_Form{"me", "a*b-c._d", "e&f=g+h%"}),
              "u&followers=me&addFollowees=a*b-c._d&removeFollowees=e%26f%3Dg%2Bh%25");
    // "é" is two bytes in UTF-8 and each is escaped by itself, giving %C3%A9. The points are 2 to
    // the power of 40, which would not survive a 32-bit integer on the way.
    EXPECT_EQ(OnlineUtil::GetForm("u", SetCoachPoints_Form{"g", "Zé", int64_t{1} << 40, ""}),
              "u&coachguid=g&coachname=Z%C3%A9&coachpoints=1099511627776&coachteam=");
}

struct RecordsCase {
    const char* body;
    bool readable;
    int records; // -1: no array
};

TEST(OnlineUtilReadTest, RepliesThatCanBeReadAndRepliesThatCannot) {
    // One element that is not an object, the 7, refuses the whole reply and not just that record.
    // So does JSON that breaks off, or that is complete but has no object at its top.
    const RecordsCase cases[] = {
        {R"({"data":[{"rankingPosition":1},{"rankingPosition":2}]})", true, 2},
        {R"({"data":[]})", true, -1}, // no array, not an empty one
        {R"({"data":null})", true, -1},
        {R"({"other":1})", true, -1},
        {R"({"data":{}})", false, -1},
        {R"({"data":"x"})", false, -1},
        {R"({"data":[{"points":1},7]})", false, -1},
        {R"([{"points":1}])", false, -1},
        {R"("data")", false, -1},
        {"<html>busy</html>", false, -1},
        {"", false, -1},
        {R"({"data":[{"points":1})", false, -1},
    };
    for (const RecordsCase& c : cases) {
        // Fresh for each row, so neither records nor a reason can be left over from the one
        // before.
        OnlineUtil::Records records;
        std::string why;
        EXPECT_EQ(OnlineUtil::ReadRecords(c.body, records, why), c.readable) << c.body;
        EXPECT_EQ(records.has_value() ? static_cast<int>(records->size()) : -1, c.records) << c.body;
        // Checked in this direction only, since a reply that was read may carry a reason too.
        if (!c.readable) {
            EXPECT_FALSE(why.empty()) << c.body;
        }
    }
}

TEST(OnlineUtilReadTest, MembersFillTheirFieldsAndMissingOnesStayEmpty) {
    OnlineUtil::Records records;
    std::string why;
    ASSERT_TRUE(OnlineUtil::ReadRecords(
        R"({"data":[{"rankingPosition":3,"coachName":"Ana"},
                    {"rankingPosition":1,"coachId":"17","coachGuid":"g","coachName":"Bo","teamName":"FC",
                     "points":1200,"isFollowee":1,"extra":[1,2]}]})",
        records, why));
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 2u);
    // The record with position 3 comes first, as in the reply: reading does not sort. Members the
    // reply lacks are left as empty text or 0.
    EXPECT_EQ((*records)[0], (Get_Ranking{3, "", "", "Ana", "", 0, 0}));
    EXPECT_EQ((*records)[1], (Get_Ranking{1, "17", "g", "Bo", "FC", 1200, 1}));
    // The unknown member "extra" is passed over and not reported.
    EXPECT_EQ(why, "");
}

TEST(OnlineUtilReadTest, WrongTypesTakeDefaultsAndBigNumbersClamp) {
    OnlineUtil::Records records;
    std::string why;
    ASSERT_TRUE(OnlineUtil::ReadRecords(
        R"({"data":[{"rankingPosition":"3","coachName":42,"teamName":null,"points":99999999999,"isFollowee":true},
                    {"points":-99999999999,"rankingPosition":2.9,"coachId":{"a":1}}]})",
        records, why));
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 2u);
    // The text "3" is not converted to a number and true does not become 1, so both fields keep 0.
    // The points, 99999999999, lie above the 32-bit range and end at its upper limit.
    EXPECT_EQ((*records)[0], (Get_Ranking{0, "", "", "", "", 2147483647, 0}));
    // 2.9 loses its fraction and becomes 2, not 3. The negative points end at the lower limit of
    // the range.
    EXPECT_EQ((*records)[1], (Get_Ranking{2, "", "", "", "", -2147483648, 0}));
    EXPECT_NE(why.find("4 member(s) of the wrong type"), std::string::npos) << why;
}

TEST(OnlineUtilReadTest, AtMostTheFirst200RecordsAreKept) {
    // The positions run from 1 to 250 in order, so a last record with position 200 proves that the
    // surplus was cut from the end. The read still succeeds, and only the reason tells of the 250.
    std::string body = R"({"data":[)";
    for (int i = 1; i <= 250; ++i) body += (i > 1 ? "," : "") + std::string(R"({"rankingPosition":)") + std::to_string(i) + "}";
    body += "]}";
    OnlineUtil::Records records;
    std::string why;
    ASSERT_TRUE(OnlineUtil::ReadRecords(body, records, why));
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), OnlineUtil::MAX_RECORDS);
    EXPECT_EQ(records->back().rankingPosition, 200);
    EXPECT_NE(why.find("250 records"), std::string::npos) << why;
}

TEST(OnlineUtilReadTest, DeeplyNestedRepliesAreRefusedNotRecursedInto) {
    // The brackets are balanced and stand where a name belongs. A wrong type there would only give
    // an empty name, so the refusal must come from the depth of 5000.
    std::string body = R"({"data":[{"coachName":)" + std::string(5000, '[') + std::string(5000, ']') + "}]}";
    OnlineUtil::Records records;
    std::string why;
    EXPECT_FALSE(OnlineUtil::ReadRecords(body, records, why));
    EXPECT_FALSE(records);
}

} // namespace
} // namespace zorbalo::testing
