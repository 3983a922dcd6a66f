// The names editor's exchange with the command server: the import panel and the download of a names file
// published under a code, and the upload of the player's own file under a code of its own. A download is
// capped, its header checked before anything is written, and its file removed on every path; a reply with an
// error status is a failure, whatever its body.
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "foundation/CompositeFormat.h"
#include "foundation/LanguageController.h"
#include "foundation/Util.h"
#include "foundation/ZorbaloOptions.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/net/OnlineSettings.h"
#include "platform/net/UrlEscape.h"
#include "platform/prefs/Prefs.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "screens/frontend/EditTeamsView.h"
#include "ui/ScreenController.h"
#include "world/ChangedNames.h"
#include "world/DataManager.h"

namespace zorbalo {

using platform::GameObject;
namespace net = platform::net;

namespace {

// Puts the code into a message pattern and hands back just the text of the formatting result. The
// download's error messages and the upload's success message are built this way.
std::string WithCode(const std::string& pattern, const std::string& code) {
    return CompositeFormat::FormatWith(pattern, code).text;
}

// Both directions share the two timeouts and differ in the body cap: a download's body is the
// names file itself, while an upload gets a plain reply. The settings are read again for each
// request, so a change applies from the next one.
net::HttpLimits RequestLimits(bool download) {
    const net::OnlineSettingsValues& settings = net::OnlineSettings::Get();
    net::HttpLimits limits;
    limits.connectTimeoutSeconds = settings.connectTimeoutSeconds;
    limits.totalTimeoutSeconds = settings.totalTimeoutSeconds;
    limits.maxBodyBytes = download ? settings.maxDownloadBytes : settings.maxReplyBytes;
    return limits;
}

// Ends the loading view that DownloadFile puts up. Each way out of that coroutine has to come
// through here, directly or by way of its fail lambda, or the view stays over the editor.
void HideLoading() {
    if (ScreenController* controller = ScreenController::instance) controller->HideLoadingView();
}

// The downloaded file's place in the data folder; removed on every path of a download.
std::filesystem::path DownloadedNamesPath() {
    return platform::DataFolder::Path() / DataManager::DOWNLOADEDNAMES_PATH;
}

// Uses the error code form of remove, which does not throw for a file system error. A file that
// does not exist is no error either, so this may be called after a write that left nothing behind.
void RemoveDownloadedNames() {
    std::error_code ec;
    std::filesystem::remove(DownloadedNamesPath(), ec);
    if (ec)
        platform::Log::Warningf("EditTeamsView: {} cannot be removed: {}", DownloadedNamesPath().string(),
                                ec.message());
}

} // namespace

// ---- The import panel and the download -------------------------------------------------------------------

void EditTeamsView::ImportPressed() {
    GameObject* panel = importPanel.Get();
    if (!panel) return;
    panel->SetActive(true);
    platform::InputField* codeInput = panel->GetComponentInChildren<platform::InputField>(true);
    // The default code fills an empty field and nothing else, so a code typed earlier is still
    // there when the panel is opened again.
    if (codeInput && codeInput->text().empty()) codeInput->SetText(std::string(DEFAULT_DOWNLOAD_CODE));
    if (platform::Button* download = Util::GetGameObjectButton(panel, "Content/DownloadButton")) {
        download->handlerName.clear();
        // The field is captured as a plain pointer and must outlive this binding. Null is
        // accepted: DownloadButtonPressed then treats the code as empty.
        download->onClick = [this, codeInput] {
            RunIfOpen("EditTeamsView download", [&] { DownloadButtonPressed(codeInput); });
        };
    }
    if (platform::Button* back = Util::GetGameObjectButton(panel, "Content/BackButton")) {
        back->handlerName.clear();
        back->onClick = [this] {
            RunIfOpen("EditTeamsView import back", [this] { ImporterBackButtonPressed(); });
        };
    }
    if (auto* toggle = panel->GetComponentInChildren<platform::Toggle>(true))
        toggle->SetIsOn(ZorbaloOptions::keepLocalNameChanges, false);
    ForceRearrangeElements();
}

// Carries the toggle's state back into the option that ImportPressed showed in it. Without a panel
// or a toggle the option keeps its value. Nothing is saved to storage here.
void EditTeamsView::KeepLocalChangesToggled() {
    GameObject* panel = importPanel.Get();
    if (const auto* toggle = panel ? panel->GetComponentInChildren<platform::Toggle>(true) : nullptr)
        ZorbaloOptions::keepLocalNameChanges = toggle->isOn();
}

void EditTeamsView::ImporterBackButtonPressed() {
    if (GameObject* panel = importPanel.Get()) panel->SetActive(false);
}

void EditTeamsView::DownloadButtonPressed(platform::InputField* codeInput) {
    // The panel closes before the code is checked, so an invalid code leaves the player in the
    // editor with the message alone.
    ImporterBackButtonPressed();
    // White space around the code is dropped, so a field holding nothing but spaces counts as
    // empty and is refused below.
    const std::string code(Util::TrimWhiteSpace(codeInput ? codeInput->text() : std::string()));
    if (code.empty()) {
        InfoPopUp(errorInvalidCode);
        return;
    }
    StartCoroutine(DownloadFile(code), "EditTeamsView.DownloadFile");
}

// Judges the header alone. A file that passes can still be turned down by LoadChangedNames, which
// DownloadFile handles as a failed download.
bool EditTeamsView::VerifyDownloadedFile(std::string_view text) {
    return ChangedNames::HasValidHeader(text);
}

// Takes the code by value because the coroutine runs on after DownloadButtonPressed has returned;
// a reference to that method's local string would dangle after the first co_await.
platform::Task EditTeamsView::DownloadFile(std::string code) {
    if (ScreenController* controller = ScreenController::instance) controller->ShowLoadingView();
    co_await platform::NextFrame{};
    platform::Log::Breadcrumb("EDITOR DownloadFile START");
    // The code is escaped together with its suffix, so a typed character such as & stays inside
    // the value: A&B asks for A%26B.csv. The address must already hold a query, since the
    // parameter is appended with an ampersand.
    const std::unique_ptr<net::HttpRequest> request = net::HttpClient::Get(
        getNamesUrl + "&file=" + net::EscapeFormValue(code + ".csv"), RequestLimits(true));
    co_await request->Finished();

    const net::HttpResult& reply = request->Result();
    platform::Log::Infof("File code: {}", code);
    // Reports a failure but does not leave the coroutine, so each use is followed by co_return.
    const auto fail = [&](const std::string& message) {
        HideLoading();
        InfoPopUp(message);
        platform::Log::Breadcrumb("EDITOR DownloadFile END");
    };
    if (reply.networkError || reply.httpError) {
        platform::Log::Errorf("Error -> {}", reply.error.empty() ? fmt::format("HTTP status {}", reply.status)
                                                                 : reply.error);
        platform::Log::Infof("format -> {} , {}", errorDownloadingFile, code);
        fail(WithCode(errorDownloadingFile, code));
        co_return;
    }
    platform::Log::Infof("File -> {} bytes", reply.body.size());
    // An empty body and a wrong header give the player the same message, but only the wrong header
    // is logged as a warning. Nothing has been written yet, so the names in use are untouched.
    if (reply.body.empty() || !VerifyDownloadedFile(reply.body)) {
        if (!reply.body.empty())
            platform::Log::Warningf("EditTeamsView: the file of code {} is not a names file", code);
        fail(WithCode(errorDownloadingFile, code));
        co_return;
    }

    std::string error;
    // The reply goes through a file because LoadChangedNames takes a path. The path written here
    // and the one loaded below come from the same constant and must stay in step.
    if (!platform::WriteFileAtomically(DownloadedNamesPath(), reply.body, &error)) {
        platform::Log::Errorf("Exception -> {}", error);
        RemoveDownloadedNames();
        fail(errorSavingFile);
        co_return;
    }
    // The outcome is kept in a variable so that the file can be removed and the list refilled
    // before the two cases part.
    const bool applied = DataManager::LoadChangedNames(DataManager::DOWNLOADEDNAMES_PATH, code);
    RemoveDownloadedNames();
    FillTeamList();
    HideLoading();
    if (applied) {
        platform::Log::Breadcrumb("EDITOR DownloadFile SUCCESS");
        InfoPopUp(infoFileDownloaded);
        // Cleared after a successful load and saved at once; a failed download leaves the flag,
        // and with it the start menu's badge, as it was.
        ZorbaloOptions::updateAvailable = false;
        ZorbaloOptions::SaveOptions();
        UpdateView();
    } else {
        platform::Log::Breadcrumb("EDITOR DownloadFile FAILED");
        InfoPopUp(WithCode(errorDownloadingFile, code));
    }
    platform::Log::Breadcrumb("EDITOR DownloadFile END");
}

// ---- The upload ------------------------------------------------------------------------------------------

void EditTeamsView::ExportPressed() {
    // The upload reads the names file from disk, so the edits have to be saved first. If saving
    // fails, nothing is sent.
    if (!SaveEditFile()) return;
    // Without a code from an earlier upload there is nothing to choose between, so a new code is
    // used without asking.
    if (platform::Prefs::GetString(DataManager::EDITOR_LAST_USED_ID_PREF).empty()) {
        UploadDiferentID();
        return;
    }
    if (ScreenController* controller = ScreenController::instance)
        controller->ShowDialogPopUp("EDITOR_EXPORTBUTTON", uploadChoiceMsg,
                                    WhileOpen("EditTeamsView same code", [this] { UploadSameID(); }),
                                    WhileOpen("EditTeamsView new code", [this] { UploadDiferentID(); }));
}

void EditTeamsView::UploadSameID() {
    StartCoroutine(UploadFile(platform::Prefs::GetString(DataManager::EDITOR_LAST_USED_ID_PREF)),
                   "EditTeamsView.UploadFile");
}

// The stored code stays until the upload under the new one succeeds: a failed upload loses nothing.
void EditTeamsView::UploadDiferentID() {
    StartCoroutine(UploadFile(Util::GetRandomFileName(true)), "EditTeamsView.UploadFile");
}

platform::Task EditTeamsView::UploadFile(std::string code) {
    std::string why;
    // A missing result means the file could not be read. An empty file is a result too and goes on
    // to the upload.
    const std::optional<std::string> file = platform::ReadWholeFile(NamesFilePath(), &why);
    if (!file) {
        platform::Log::Errorf("EditTeamsView.UploadFile: the names file cannot be read: {}", why);
        InfoPopUp(errorUploadingFile);
        co_return;
    }
    // Line by line, each line followed by a line feed, whatever ended it in the file.
    std::string text;
    text.reserve(file->size() + 1);
    // A carriage return becomes a line feed, and a line feed right after it is skipped so that the
    // pair counts as one line end. For example, a CR LF b CR c becomes a LF b LF c, and the step
    // after the loop adds the last LF. Empty text stays empty.
    for (size_t i = 0; i < file->size(); ++i) {
        const char c = (*file)[i];
        text += c == '\r' ? '\n' : c;
        if (c == '\r' && i + 1 < file->size() && (*file)[i + 1] == '\n') ++i;
    }
    if (!text.empty() && text.back() != '\n') text += '\n';

    net::MultipartForm form;
    form.fields = {{"action", "file upload"}, {"file", "file"}};
    // The file is named code plus .csv, which is the name DownloadFile asks for; the two suffixes
    // must stay the same.
    form.file = net::MultipartForm::FilePart{"file", code + ".csv", "text/xml", std::move(text)};
    const std::unique_ptr<net::HttpRequest> request =
        net::HttpClient::PostForm(uploadUrl, std::move(form), RequestLimits(false));
    co_await request->Finished();

    const net::HttpResult& reply = request->Result();
    if (reply.networkError || reply.httpError) {
        platform::Log::Errorf("EditTeamsView.UploadFile: {}",
                              reply.error.empty() ? fmt::format("HTTP status {}", reply.status)
                                                  : reply.error);
        InfoPopUp(errorUploadingFile);
        co_return;
    }
    platform::Log::Infof("EditTeamsView.UploadFile: uploaded as {}", code);
    // From now on ExportPressed finds a stored code and offers the choice between reusing it and
    // taking a new one.
    platform::Prefs::SetString(DataManager::EDITOR_LAST_USED_ID_PREF, code);
    InfoPopUp(WithCode(infoFileUploaded, code));
    UpdateView();
}

} // namespace zorbalo
