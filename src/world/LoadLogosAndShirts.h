// The catalogue of club logos and shirts, looked up by club id. It loads the two picture folders shortly
// after it is created, so that the start of a scene is not held up by a thousand small pictures; until then
// lookups find no logo and give the standard shirt.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"

namespace zorbalo {

namespace platform {
class Sprite;
} // namespace platform

class LoadLogosAndShirts : public platform::Component {
public:
    using Picture = std::shared_ptr<platform::Sprite>;
    // A picture and the club id text taken from its name.
    using Entry = std::pair<Picture, std::string>;

    static constexpr std::string_view LOGOS_FOLDER = "Art/Team logos";
    static constexpr std::string_view SHIRTS_FOLDER = "Art/Shirts";
    // Worn, tinted with the club's colour, by every club without a shirt of its own; catalogued under id "0".
    static constexpr std::string_view STANDARD_SHIRT = "Art/Shirts/Shirt_ZZZ_0_Standard_White";
    // Seconds from creation to the loading overlay, and from the overlay to the loading itself.
    static constexpr double PREPARE_DELAY_SECONDS = 2.0;
    static constexpr double LOAD_DELAY_SECONDS = 0.2;

    // The newest catalogue; cleared when that one is destroyed.
    static inline LoadLogosAndShirts* instance = nullptr;

    // When set (tests), they take the place of the screen controller's loading overlay around the loading;
    // unset, the controller's overlay shows and hides, when there is a controller.
    static inline std::function<void()> showLoadingView;
    static inline std::function<void()> hideLoadingView;

    // Stores itself as the instance, takes the standard shirt (unless the scene set one already) and
    // schedules PrepareLoadEverything.
    void Awake() override;
    void OnDestroy() override;

    // Shows the loading overlay and schedules LoadEverything.
    void PrepareLoadEverything();
    // Loads the logos, then the shirts, then hides the loading overlay.
    void LoadEverything();

    // The first logo whose id text equals teamID exactly, or none.
    Picture FindLogo(std::string_view teamID) const;
    // The first shirt whose id text equals teamID exactly with false, or the standard shirt with true.
    std::pair<Picture, bool> FindShirt(std::string_view teamID) const;
    const Picture& GetStandardShirt() const { return standardShirt; }
    // The scene's standard shirt.
    void SetStandardShirt(Picture shirt) { standardShirt = std::move(shirt); }

    const std::vector<Entry>& AllLogos() const { return allLogos; }
    const std::vector<Entry>& AllShirts() const { return allShirts; }

    // The club id part of a picture name (the third "_"-separated part), or none for fewer than three parts.
    static std::optional<std::string> TeamIdOfPictureName(std::string_view name);

private:
    platform::Task PrepareAfterDelay();
    platform::Task LoadAfterDelay();
    void LoadLogos();
    void LoadShirts();
    // Appends every picture of the folder whose name gives a club id, in the order the folder lists them.
    static void LoadFolder(std::string_view folder, std::string_view kind, std::vector<Entry>& into);

    Picture standardShirt;
    std::vector<Entry> allLogos;
    std::vector<Entry> allShirts;
};

} // namespace zorbalo
