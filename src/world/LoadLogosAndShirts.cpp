// The catalogue of club logos and shirts: two delayed steps after creation, then lookups by club id text.
#include "world/LoadLogosAndShirts.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Task.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Sprite.h"
#include "foundation/ScreenControllerInterface.h"

namespace zorbalo {

void LoadLogosAndShirts::Awake() {
    instance = this;
    if (!standardShirt) standardShirt = platform::Resources::LoadSprite(STANDARD_SHIRT);
    StartCoroutine(PrepareAfterDelay(), "LoadLogosAndShirts.PrepareLoadEverything");
}

void LoadLogosAndShirts::OnDestroy() {
    // Lookups must not reach a freed catalogue; the clubs then keep what they already have.
    if (instance == this) instance = nullptr;
}

platform::Task LoadLogosAndShirts::PrepareAfterDelay() {
    co_await platform::Seconds{PREPARE_DELAY_SECONDS};
    PrepareLoadEverything();
}

void LoadLogosAndShirts::PrepareLoadEverything() {
    if (showLoadingView)
        showLoadingView();
    else if (ScreenControllerInterface::instance)
        ScreenControllerInterface::instance->ShowLoadingView();
    StartCoroutine(LoadAfterDelay(), "LoadLogosAndShirts.LoadEverything");
}

platform::Task LoadLogosAndShirts::LoadAfterDelay() {
    // One more frame or so, so that the overlay is on screen while the pictures load.
    co_await platform::Seconds{LOAD_DELAY_SECONDS};
    LoadEverything();
}

void LoadLogosAndShirts::LoadEverything() {
    LoadLogos();
    LoadShirts();
    if (hideLoadingView)
        hideLoadingView();
    else if (ScreenControllerInterface::instance)
        ScreenControllerInterface::instance->HideLoadingView();
}

void LoadLogosAndShirts::LoadLogos() {
    LoadFolder(LOGOS_FOLDER, "Logo", allLogos);
}

void LoadLogosAndShirts::LoadShirts() {
    LoadFolder(SHIRTS_FOLDER, "Shirt", allShirts);
}

std::optional<std::string> LoadLogosAndShirts::TeamIdOfPictureName(std::string_view name) {
    const size_t first = name.find('_');
    if (first == std::string_view::npos) return std::nullopt;
    const size_t second = name.find('_', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    const size_t third = name.find('_', second + 1);
    return std::string(name.substr(second + 1, third == std::string_view::npos ? std::string_view::npos
                                                                               : third - second - 1));
}

void LoadLogosAndShirts::LoadFolder(std::string_view folder, std::string_view kind,
                                    std::vector<Entry>& into) {
    for (const std::string& name : platform::Resources::ListFolder(folder)) {
        std::optional<std::string> teamId = TeamIdOfPictureName(name);
        if (!teamId) {
            platform::Log::Errorf("Couldn't get teamId from {} '{}' correctly", kind, name);
            continue;
        }
        Picture picture = platform::Resources::LoadSprite(std::string(folder) + "/" + name);
        // A picture that cannot be read would hide the standard shirt behind an empty entry; the resource
        // store has already logged why.
        if (!picture) continue;
        into.emplace_back(std::move(picture), std::move(*teamId));
    }
}

LoadLogosAndShirts::Picture LoadLogosAndShirts::FindLogo(std::string_view teamID) const {
    for (const auto& [picture, id] : allLogos)
        if (id == teamID) return picture;
    return nullptr;
}

std::pair<LoadLogosAndShirts::Picture, bool> LoadLogosAndShirts::FindShirt(std::string_view teamID) const {
    for (const auto& [picture, id] : allShirts)
        if (id == teamID) return {picture, false};
    return {standardShirt, true};
}

} // namespace zorbalo
