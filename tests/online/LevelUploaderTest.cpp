// The developer's names-exchange test against the loopback command server standing in for the development
// server: the upload's form, the file read back after five seconds, and a failed upload that stops there.
#include "online/LevelUploader.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "OnlineTestSettings.h"
#include "RunFramesUntil.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/net/HttpClient.h"
#include "support/LoopbackCommandServer.h"
#include "support/UiHarness.h"

namespace zorbalo::testing {
namespace {

// Each test runs the uploader's task frame by frame to its end, then judges it by two records: the
// requests the loopback server received and the log lines gathered in `lines`.
class LevelUploaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Install());
        // Follows Install, because the host setting is taken from the running server's origin.
        OnlineTestSettings::Set([this](platform::net::OnlineSettingsValues& v) { v.developmentHost = server.Origin(); });
        // The listener captures this fixture, so the one it replaces is kept and put back in
        // TearDown; otherwise later log lines would reach a destroyed `lines`.
        previous_ = platform::Log::SetListener([this](platform::LogLevel, std::string_view line) { lines.emplace_back(line); });
        uploader = platform::GameObject::Create("LevelUploader")->AddComponent<LevelUploader>();
    }
    void TearDown() override {
        // Shut down here, while the server and `lines` still exist: members are destroyed only
        // after TearDown.
        platform::net::HttpClient::Shutdown();
        platform::Log::SetListener(std::move(previous_));
    }
    // Compares whole lines, so the trailing space in "form created " counts.
    bool Logged(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

    UiHarness harness;
    OnlineTestSettings settings;
    LoopbackCommandServer server;
    LevelUploader* uploader = nullptr;
    std::vector<std::string> lines;

private:
    platform::Log::Listener previous_;
};

TEST_F(LevelUploaderTest, TheNamesFileGoesUpAndComesBack) {
    platform::TaskRef task = platform::StartTask(uploader->gameObject(), uploader->UploadLevel());
    ASSERT_TRUE(RunFramesUntil([&] { return task.IsDone(); }));
    const auto uploads = server.Http().RequestsTo(LoopbackCommandServer::CommandPath("upload_player_names"));
    // Stops the test on any other count, since the lines below index into the vector; the same
    // holds for the parts.
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].method, "POST");
    ASSERT_EQ(uploads[0].parts.size(), 3u);
    EXPECT_EQ(uploads[0].parts[0].name, "action");
    EXPECT_EQ(uploads[0].parts[0].content, "level upload");
    EXPECT_EQ(uploads[0].parts[1].name, "file");
    EXPECT_EQ(uploads[0].parts[1].content, "file");
    const LoopbackRequest::Part& file = uploads[0].parts[2];
    EXPECT_EQ(file.contentType, "text/xml");
    EXPECT_EQ(file.content, LevelUploader::SampleNames());
    ASSERT_EQ(file.fileName.size(), 15u) << file.fileName; // eleven characters and ".csv"
    EXPECT_TRUE(file.fileName.ends_with(".csv"));
    // The cut at 11 leaves out ".csv", whose dot and small letters would be found. Capitals and
    // digits pass.
    EXPECT_EQ(file.fileName.substr(0, 11).find_first_of("abcdefghijklmnopqrstuvwxyz."), std::string::npos);

    const auto downloads = server.Http().RequestsTo(LoopbackCommandServer::CommandPath("getplayernames"));
    ASSERT_EQ(downloads.size(), 1u);
    // The name is taken from the upload itself, which ties the download to the file just sent.
    EXPECT_EQ(downloads[0].Param("file"), file.fileName);
    EXPECT_TRUE(Logged("Contents are: \n\n" + LevelUploader::SampleNames()));
    for (const char* step : {"form created ", "binary data added ", "www created", "after yield w"})
        EXPECT_TRUE(Logged(step)) << step;
}

TEST_F(LevelUploaderTest, AFailedUploadIsLoggedAndNothingIsFetched) {
    // Set before the task starts and for the upload command alone, so an absent download comes
    // from the uploader stopping.
    server.SetFault("upload_player_names", LoopbackFault{.status = 500});
    platform::TaskRef task = platform::StartTask(uploader->gameObject(), uploader->UploadLevel());
    ASSERT_TRUE(RunFramesUntil([&] { return task.IsDone(); }));
    EXPECT_TRUE(Logged("error HTTP status 500"));
    // Read after the task is done, when it can send no further request.
    EXPECT_TRUE(server.Http().RequestsTo(LoopbackCommandServer::CommandPath("getplayernames")).empty());
}

} // namespace
} // namespace zorbalo::testing
