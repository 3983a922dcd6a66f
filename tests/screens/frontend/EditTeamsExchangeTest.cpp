// The names editor's exchange against the loopback command server: the first upload under a new code, the
// question before the next, reuse and a new code, an upload that fails after "No" keeping the old code; a
// download applied with and without the local renamings kept, and the downloads that fail (empty, unknown
// code, not a names file, too big, an error status, no code, a file that cannot be written).
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "EditTeamsFixture.h"
#include "foundation/CompositeFormat.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Toggle.h"
#include "support/LoopbackCommandServer.h"

namespace zorbalo::testing {
namespace {

// Uploads and downloads go over real connections to a server in the test itself. Their replies
// come on the network's time and not on the frame count, so a test presses a button, waits in
// AwaitPopUp and only then looks at names, files and stored code.
class EditTeamsExchangeTest : public EditTeamsTest {
protected:
    void SetUp() override {
        EditTeamsTest::SetUp();
        // Installed before a test opens the editor, so that its requests reach this server. If an
        // ASSERT fails here, GoogleTest does not run the test's body.
        ASSERT_TRUE(server.Install());
        ASSERT_TRUE(MakeSmallWorld());
    }

    // Read from the preferences and not from the screen, so it shows what a later start would
    // find.
    static std::string StoredCode() {
        return platform::Prefs::GetString(DataManager::EDITOR_LAST_USED_ID_PREF);
    }
    // Frames until a pop-up shows (the reply has come, on the network's own time: at most 10 s); its text,
    // answered with OK.
    std::string AwaitPopUp() {
        // The steady clock does not jump when the system time is set, so the limit holds.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!TopPopUp() && std::chrono::steady_clock::now() < deadline) {
            harness->RunFrames(1);
            // A frame takes hardly any real time here; the pause gives the reply time to come in
            // and keeps the loop from using a whole core.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // An EXPECT, because ASSERT returns without a value and cannot stand in a function that
        // returns a string.
        EXPECT_TRUE(TopPopUp()) << "no pop-up came";
        harness->RunFrames(2);
        return PopUp();
    }
    // The server keeps its requests for the whole test, so a test with several cases has to
    // compare with the count before.
    std::vector<LoopbackRequest> Uploads() {
        return server.Http().RequestsTo(LoopbackCommandServer::CommandPath("upload_player_names"));
    }
    std::vector<LoopbackRequest> Downloads() {
        return server.Http().RequestsTo(LoopbackCommandServer::CommandPath("getplayernames"));
    }
    // Where the editor puts a reply before reading it; it is expected to be gone again afterwards.
    std::filesystem::path DownloadedPath() const { return dataFolder / "DownloadedNames.csv"; }
    // The import panel opened, the code typed and the download pressed.
    void Download(const std::string& code) {
        // Returns while the download may still be running; follow it with AwaitPopUp.
        Press(std::string(kScreen) + "/ImportButton");
        TypeInto(std::string(kImportPanel) + "/Content/CodeInput", code);
        Press(std::string(kImportPanel) + "/Content/DownloadButton", 2);
    }

    LoopbackCommandServer server;
};

TEST_F(EditTeamsExchangeTest, TheFirstUploadStoresANewCodeAndTheNextAsksWhetherToUseItAgain) {
    // The only renaming in the world, so the exported file has one line below its header: the
    // club's id, its original name and its new one.
    ClubById(2)->SetName("Estrela Polar");
    ASSERT_TRUE(Open(false));
    EXPECT_EQ(UiHarness::ReadText(std::string(kScreen) + "/InfoBar/CurrentID"), "");

    Press(std::string(kScreen) + "/ExportButton", 2);
    // No code is stored yet, so the upload starts without the question, and the first pop-up is
    // already the answer.
    const std::string firstAnswer = AwaitPopUp();
    const std::string code = StoredCode();
    // An ASSERT, since the code is the key to the checks that follow.
    ASSERT_EQ(code.size(), 11u);
    for (char c : code)
        EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) << code;
    EXPECT_EQ(firstAnswer, LanguageController::Translate("EDITOR_INFOUPLOADED", code));
    EXPECT_EQ(UiHarness::ReadText(std::string(kScreen) + "/InfoBar/CurrentID"),
              LanguageController::Translate("EDITOR_CURRENT_ID", code));
    // The file written just before, sent as the form's file part after its two fields.
    const std::string sent = std::string(kHeader) + "Team;2;Estrela;Estrela Polar\n";
    EXPECT_EQ(NamesFile(), sent);
    // The whole map is compared, so a second file or another code would show as well.
    EXPECT_EQ(server.NamesFiles(), (std::map<std::string, std::string>{{code, sent}}));
    const std::vector<LoopbackRequest> uploads = Uploads();
    ASSERT_EQ(uploads.size(), 1u);
    const auto& parts = uploads[0].parts;
    // Three parts in a fixed order. Two of them are named file: the first is a plain field, the
    // second carries the contents.
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].name + "=" + parts[0].content, "action=file upload");
    EXPECT_EQ(parts[1].name + "=" + parts[1].content, "file=file");
    EXPECT_EQ(parts[2].name, "file");
    // The server files names under the code with .csv added, the same form a download asks for.
    EXPECT_EQ(parts[2].fileName, code + ".csv");
    EXPECT_EQ(parts[2].contentType, "text/xml");

    // Again, the same code: the server's file is replaced by the new one.
    ClubById(3)->SetName("Vila Velha");
    Press(std::string(kScreen) + "/ExportButton", SHOW_FRAMES);
    // PopUp gives the text of the question and answers it with the named button, which starts the
    // upload; the next pop-up is the server's answer.
    EXPECT_EQ(PopUp("YesButton"), View()->uploadChoiceMsg);
    EXPECT_EQ(AwaitPopUp(), LanguageController::Translate("EDITOR_INFOUPLOADED", code));
    EXPECT_EQ(StoredCode(), code);
    // Still one file: the same code replaces and does not add.
    ASSERT_EQ(server.NamesFiles().size(), 1u);
    EXPECT_NE(server.NamesFiles().at(code).find("Team;3;Vila Nova;Vila Velha\n"), std::string::npos);

    // "No": a new code, stored once the server took the file.
    Press(std::string(kScreen) + "/ExportButton", SHOW_FRAMES);
    EXPECT_EQ(PopUp("NoButton"), View()->uploadChoiceMsg);
    AwaitPopUp();
    const std::string newCode = StoredCode();
    EXPECT_EQ(newCode.size(), 11u);
    EXPECT_NE(newCode, code);
    // The file under the old code stays on the server beside the new one.
    EXPECT_EQ(server.NamesFiles().size(), 2u);
    EXPECT_EQ(server.NamesFiles().count(newCode), 1u);
}

TEST_F(EditTeamsExchangeTest, AnUploadThatFailsAfterNoKeepsTheOldCode) {
    struct Case {
        const char* what;
        LoopbackFault fault;
    };
    // One case gets an answer that refuses the file, the other gets no answer at all. Both have to
    // end in the same message.
    const std::vector<Case> cases = {{"an error status", {.status = 500}},
                                     {"a dropped connection", {.dropConnection = true}}};
    // With a code already stored the question comes, and No makes the editor try a new one.
    platform::Prefs::SetString(DataManager::EDITOR_LAST_USED_ID_PREF, "OLDCODE1234");
    ASSERT_TRUE(Open(false));
    for (const Case& c : cases) {
        server.SetFault("upload_player_names", c.fault);
        Press(std::string(kScreen) + "/ExportButton", SHOW_FRAMES);
        PopUp("NoButton");
        EXPECT_EQ(AwaitPopUp(), View()->errorUploadingFile) << c.what;
        // A new code stored before the server had taken the file would replace the old one here,
        // and would lead to no file.
        EXPECT_EQ(StoredCode(), "OLDCODE1234") << c.what;
        EXPECT_EQ(UiHarness::ReadText(std::string(kScreen) + "/InfoBar/CurrentID"),
                  LanguageController::Translate("EDITOR_CURRENT_ID", "OLDCODE1234"))
            << c.what;
    }
    // A dropped connection may be tried twice by the client: at least one request per case.
    EXPECT_GE(Uploads().size(), 2u);
}

TEST_F(EditTeamsExchangeTest, ADownloadAppliesTheFileKeepingLocalRenamingsWhileAskedTo) {
    // The file starts with a UTF-8 byte order mark, which must not keep the header from being
    // recognised. It renames one club without a local renaming and one that has one.
    server.SetNamesFile("SHARED42",
                        std::string("\xEF\xBB\xBF") + kHeader +
                            "Team;1;Atlético Sul;Sul Atlético\nTeam;2;Estrela;Estrela do Norte\n");
    for (const bool keepLocal : {true, false}) {
        SCOPED_TRACE(keepLocal ? "keeping local renamings" : "replacing them");
        // The round before left the downloaded names in place, so both clubs are set again: club 1
        // to its original name, club 2 to a local one.
        ClubById(1)->SetName("Atlético Sul");
        ClubById(2)->SetName("My Estrela");
        ZorbaloOptions::updateAvailable = true;
        // Stored as the opposite, so that the press on the toggle has to bring the wanted value.
        // In the first round it starts false, the toggle shows off, and the press makes it true.
        ZorbaloOptions::keepLocalNameChanges = !keepLocal;
        ASSERT_TRUE(Open(false));
        EXPECT_TRUE(Shown(std::string(kScreen) + "/InfoBar/UpdateBadge"));

        Press(std::string(kScreen) + "/ImportButton");
        EXPECT_EQ(UiHarness::ReadText(std::string(kImportPanel) + "/Content/CodeInput"), "Hifrf5794");
        auto* toggle = UiHarness::FindComponent<platform::Toggle>(std::string(kImportPanel) +
                                                                  "/Content/KeepLocalChanges");
        EXPECT_EQ(toggle->isOn(), !keepLocal);
        Press(std::string(kImportPanel) + "/Content/KeepLocalChanges");
        EXPECT_EQ(ZorbaloOptions::keepLocalNameChanges, keepLocal);
        TypeInto(std::string(kImportPanel) + "/Content/CodeInput", "SHARED42");
        // The reply is held back a moment, so that the overlay is seen while the download runs.
        server.SetFault("getplayernames", LoopbackFault{.delay = std::chrono::milliseconds(300)});
        Press(std::string(kImportPanel) + "/Content/DownloadButton", 2);
        EXPECT_FALSE(Shown(kImportPanel));
        EXPECT_TRUE(UiHarness::Find("_Canvas/LoadingView"));

        EXPECT_EQ(AwaitPopUp(), View()->infoFileDownloaded);
        // The fault stays set for this command until it is replaced, so the delay is taken back
        // here.
        server.SetFault("getplayernames", LoopbackFault{});
        EXPECT_EQ(Downloads().back().Param("file"), "SHARED42.csv");
        // Club 1 has no local renaming to protect, so it takes the file's name in both rounds;
        // only club 2 depends on the toggle.
        EXPECT_EQ(ClubById(1)->Name(), "Sul Atlético");
        EXPECT_EQ(ClubById(2)->Name(), keepLocal ? "My Estrela" : "Estrela do Norte");
        EXPECT_EQ(RowTexts(kClubRows)[0], "Sul Atlético");
        // The downloaded file is only a step on the way and is gone once its names are applied.
        EXPECT_FALSE(std::filesystem::exists(DownloadedPath()));
        EXPECT_FALSE(ZorbaloOptions::updateAvailable);
        EXPECT_FALSE(Shown(std::string(kScreen) + "/InfoBar/UpdateBadge"));
        // The overlay is checked some frames after the pop-up, since it need not vanish in the
        // same frame.
        harness->RunFrames(24);
        EXPECT_FALSE(UiHarness::Find("_Canvas/LoadingView"));
        // The code typed stays in the field while the editor lives.
        Press(std::string(kScreen) + "/ImportButton");
        EXPECT_EQ(UiHarness::ReadText(std::string(kImportPanel) + "/Content/CodeInput"), "SHARED42");
        Press(std::string(kImportPanel) + "/Content/BackButton");
        Press(std::string(kScreen) + "/BackButton");
    }
    EXPECT_EQ(Breadcrumbs("EDITOR DownloadFile SUCCESS"), 2);
    EXPECT_EQ(Breadcrumbs("EDITOR DownloadFile END"), 2);
    EXPECT_EQ(CountLogged(platform::LogLevel::Info, "File -> "), 2);
}

TEST_F(EditTeamsExchangeTest, ADownloadThatFailsChangesNoNameAndLeavesNoFile) {
    struct Case {
        const char* what;
        std::string code;
        std::optional<std::string> stored; // the server's file under the code
        LoopbackFault fault;
        // A pointer to the member and not its text, because the table is built before the editor
        // is open; it is resolved on the live view below.
        std::string EditTeamsView::*message;
        bool requested = true;
        bool makeFolderInTheWay = false; // a folder where the downloaded file would go
    };
    // Applied by mistake, this file would rename club 1, which the name check in the loop would
    // notice.
    const std::string good = std::string(kHeader) + "Team;1;Atlético Sul;Changed\n";
    // An empty text stores an empty file under the code, while nullopt stores none and so gives
    // the 404. The size limit is 8 x 1,048,576 = 8,388,608 bytes, and the body has one byte more.
    // The status case sends a valid file, so only the status can make it fail.
    const std::vector<Case> cases = {
        {"an empty reply", "EMPTY", "", {}, &EditTeamsView::errorDownloadingFile},
        {"an unknown code (404)", "NOSUCHCODE", std::nullopt, {}, &EditTeamsView::errorDownloadingFile},
        {"not a names file",
         "BADHEADER",
         "Team;1;Atlético Sul;Changed\n",
         {},
         &EditTeamsView::errorDownloadingFile},
        {"more than 8 MiB",
         "HUGE",
         good,
         {.oversizedBodyBytes = (size_t{8} << 20) + 1},
         &EditTeamsView::errorDownloadingFile},
        {"an error status with a names file",
         "STATUS",
         good,
         {.status = 503},
         &EditTeamsView::errorDownloadingFile},
        {"no code", "   ", std::nullopt, {}, &EditTeamsView::errorInvalidCode, false},
        {"a file that cannot be written", "GOOD", good, {}, &EditTeamsView::errorSavingFile, true, true},
    };
    // Set once for the whole loop: only a download that succeeds may clear it, so it has to
    // outlast each case.
    ZorbaloOptions::updateAvailable = true;
    ASSERT_TRUE(Open(false));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t requestsBefore = Downloads().size();
        server.SetFault("getplayernames", c.fault);
        if (c.stored) server.SetNamesFile(c.code, *c.stored);
        // A folder by the file's name prevents writing. The folder inside keeps it from being
        // empty, so a plain remove cannot clear it away.
        if (c.makeFolderInTheWay) std::filesystem::create_directories(DownloadedPath() / "inside");
        Download(c.code);
        const std::string expected = CompositeFormat::FormatWith(View()->*c.message, c.code).text;
        EXPECT_EQ(AwaitPopUp(), expected);
        // Blank text is refused before anything is sent, so the count stays the same for that case
        // and grows by one for the others.
        EXPECT_EQ(Downloads().size(), requestsBefore + (c.requested ? 1 : 0));
        EXPECT_EQ(ClubById(1)->Name(), "Atlético Sul");
        EXPECT_TRUE(ZorbaloOptions::updateAvailable);
        EXPECT_TRUE(Shown(std::string(kScreen) + "/InfoBar/UpdateBadge"));
        harness->RunFrames(2);
        EXPECT_FALSE(UiHarness::Find("_Canvas/LoadingView"));
        if (c.makeFolderInTheWay) {
            EXPECT_TRUE(std::filesystem::is_directory(DownloadedPath()));
            // Removed with its contents, since the folder would be in the way of a later download.
            std::filesystem::remove_all(DownloadedPath());
        } else {
            EXPECT_FALSE(std::filesystem::exists(DownloadedPath()));
        }
    }
    EXPECT_EQ(Breadcrumbs("EDITOR DownloadFile SUCCESS"), 0);
}

} // namespace
} // namespace zorbalo::testing
