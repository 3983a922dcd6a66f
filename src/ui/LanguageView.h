// The language picker screen: the languages offered as a snapping list of buttons, each with the language's own
// name and its flag ("LanguageFlags/" and the code), the active language in the middle at the start; a tap
// on one hands its code to the caller and closes the screen. The game chooses languages with the parameter
// form of the screen controller instead; this screen is here for a template that carries it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Task.h"
#include "foundation/BooleanObj.h"
#include "ui/ZorView.h"

namespace zorbalo {

namespace platform {
class RectTransform;
class TemplateContext;
} // namespace platform

class PickerScrollList;

class LanguageView : public ZorView {
public:
    static constexpr std::string_view FLAG_RESOURCE_PREFIX = "LanguageFlags/";
    static constexpr std::string_view TITLE_PATH = "LanguagePanel/Title/Text";

    // ---- Set in the template ----------------------------------------------------------------------------
    // Its width is given to every language row.
    platform::ComponentRef<platform::RectTransform> pickerColumn;
    // The rows' parent.
    platform::ObjectRef languageGroup;
    platform::ComponentRef<PickerScrollList> languagePickerScroll;
    // The row templates of three yearly editions; only the newest is used.
    platform::ObjectRef languagePrefab17;
    platform::ObjectRef languagePrefab18;
    platform::ObjectRef languagePrefab19;
    const platform::GameObject* languagePrefab() const { return languagePrefab19.Get(); }

    void Awake() override;

    // Shows the screen with a row per code, in order, the active language's in the middle (the first row
    // when it is not offered), and the title as given.
    void Initialize(const std::string& title, std::function<void(const std::string&)> onClick,
                    const std::vector<std::string>& flagsToShow);
    // A row copied from the working copy of the row template, under languageGroup.
    void GenerateLanguageButton(const platform::GameObject* workingCopy, const std::string& langCode);
    // A row's button: the code to the caller, then the screen closes.
    void LanguagePressed(const std::string& langCode);
    // The arrows ("NextLanguagePressed", "PreviousLanguagePressed").
    void NextLanguagePressed();
    void PreviousLanguagePressed();

    // Ends once a language was chosen (or the screen is gone); reads only the flag and the reference.
    static platform::Task WaitForInput(std::shared_ptr<BooleanObj> closed, platform::ObjectRef screen);
    platform::Task WaitForInput() const;
    bool Closed() const { return closeView_->Value(); }

    void Update() override;

    // Fields: "pickerColumn", "languageGroup", "languagePickerScroll", "languagePrefab17",
    // "languagePrefab18", "languagePrefab19" (each {"$ref"}).
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);

private:
    std::shared_ptr<BooleanObj> closeView_ = std::make_shared<BooleanObj>(false);
    std::function<void(const std::string&)> onClick_;
};

} // namespace zorbalo
