/*
 * Posts a small fixed table of ids and names to the development server as a CSV file, waits, and
 * then requests the same file back. Both steps run one after the other in a single coroutine, tied
 * together by the random file name, and the outcome is visible only in the log.
 */
#include "online/LevelUploader.h"

#include <memory>
#include <utility>

#include "foundation/Util.h"
#include "platform/log/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/net/OnlineSettings.h"
#include "platform/net/UrlEscape.h"

namespace zorbalo {

std::string LevelUploader::SampleNames() {
    return "id;newname\n"
           "1001;Atlético Serra Alta\n"
           "1002;Vila Nova da Praia\n"
           "20015;Rui Fontes\n"
           "20016;Tomás Arriaga";
}

platform::Task LevelUploader::UploadLevel() {
    // Kept for the whole coroutine, because the download below asks for the file by this name.
    const std::string fileName = Util::GetRandomFileName(true) + ".csv";
    platform::net::MultipartForm form;
    platform::Log::Info("form created ");
    form.fields = {{"action", "level upload"}, {"file", "file"}};
    form.file = platform::net::MultipartForm::FilePart{"file", fileName, "text/xml", SampleNames()};
    platform::Log::Info("binary data added ");
    // A fixed address on the development server, without standard parameters.
    const std::string host = platform::net::OnlineSettings::Get().developmentHost;
    std::unique_ptr<platform::net::HttpRequest> upload =
        platform::net::HttpClient::PostForm(host + "/commands/upload_player_names.php", std::move(form));
    platform::Log::Info("www created");
    co_await upload->Finished();
    platform::Log::Info("after yield w");
    // Without a successful upload there is nothing to read back, so the coroutine ends here.
    if (!upload->Result().error.empty()) {
        platform::Log::Infof("error {}", upload->Result().error);
        co_return;
    }
    platform::Log::Info(upload->Result().body);
    // The finished request is released before the pause rather than held until the coroutine ends.
    upload.reset();

    co_await platform::Seconds{5};
    std::unique_ptr<platform::net::HttpRequest> download = platform::net::HttpClient::Get(
        host + "/commands/getplayernames.asp?file=" + platform::net::EscapeFormValue(fileName));
    co_await download->Finished();
    if (!download->Result().error.empty())
        platform::Log::Infof("error 2 {}", download->Result().error);
    else
        platform::Log::Infof("Contents are: \n\n{}", download->Result().body);
}

} // namespace zorbalo
