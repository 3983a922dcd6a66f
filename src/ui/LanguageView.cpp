// The language picker screen.
#include "ui/LanguageView.h"

#include <algorithm>
#include <cctype>

#include "foundation/LanguageController.h"
#include "foundation/Util.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Template.h"
#include "platform/ui/Text.h"
#include "ui/PickerScrollList.h"

namespace zorbalo {

using platform::GameObject;

// Builds a list of language buttons and reports the one that is pressed. Initialize prepares one
// working row, copies it for each code, points the picker at the active language and then drops
// the working row. A press passes the code to the stored callback, raises a shared flag and closes
// the view. WaitForInput polls that flag once a frame, so a caller can either take the callback or
// wait for the end.
void LanguageView::Awake() {
    RegisterHandler("NextLanguagePressed", [this] { NextLanguagePressed(); });
    RegisterHandler("PreviousLanguagePressed", [this] { PreviousLanguagePressed(); });
}

void LanguageView::Initialize(const std::string& title, std::function<void(const std::string&)> onClick,
                              const std::vector<std::string>& flagsToShow) {
    ResetView();
    Update();
    onClick_ = std::move(onClick);
    gameObject()->SetActive(true);

    // This copy has no parent and is made before the group is cleared, so the clearing below does
    // not touch it. It is activated and configured once, and the rows are then cloned from it.
    GameObject* workingCopy = languagePrefab() ? platform::Template::Clone(languagePrefab(), nullptr) : nullptr;
    if (!workingCopy) platform::Log::Error("LanguageView: the template has no language row");
    if (workingCopy) {
        workingCopy->SetActive(true);
        ReloadElementsConfig(workingCopy);
    }
    // Rows from an earlier call are destroyed first, otherwise a second Initialize would add its
    // rows to the old ones.
    if (GameObject* group = languageGroup.Get())
        for (int i = 0; i < group->ChildCount(); ++i) GameObject::Destroy(group->Child(i));
    if (workingCopy)
        for (const std::string& code : flagsToShow) GenerateLanguageButton(workingCopy, code);

    const std::string active = LanguageController::activeLanguage.value_or("");
    const auto at = std::find(flagsToShow.begin(), flagsToShow.end(), active);
    // The position in the list serves as the row index: with "en", "de", "fr" offered and "de"
    // active it is 1, and with "it" active it is -1.
    const int start = at == flagsToShow.end() ? -1 : static_cast<int>(at - flagsToShow.begin());
    if (PickerScrollList* picker = languagePickerScroll.Get()) {
        // Done after the rows exist, because the index refers to them, and the item has to be set
        // before the picker is told to start there.
        picker->SetStartingItem(start);
        picker->StartAtStartingItem();
    }
    Util::SetGameObjectText(gameObject(), TITLE_PATH, title);
    GameObject::Destroy(workingCopy);
}

void LanguageView::GenerateLanguageButton(const GameObject* workingCopy, const std::string& langCode) {
    GameObject* group = languageGroup.Get();
    if (!group || !workingCopy) return;
    GameObject* row = platform::Template::Clone(workingCopy, group);
    if (!row) return;
    row->name = langCode;
    row->SetActive(true);
    ReloadElementsConfig(row);
    // The translation key uses the code in capitals, so "de" looks up "**LANGUAGE_DE"; the row's
    // name and the flag's path keep the code as given.
    const std::string upper = Util::ToUpperAscii(langCode);
    if (auto* text = row->GetComponentInChildren<platform::Text>())
        text->text = LanguageController::Translate("**LANGUAGE_" + upper);
    // The closure keeps its own copy of the code, because langCode is a reference into the
    // caller's list, which may be gone by the time of the press.
    if (auto* button = row->GetComponent<platform::Button>())
        button->onClick = [this, langCode] { RunIfOpen("LanguagePressed", [this, langCode] { LanguagePressed(langCode); }); };
    // Without a flag of its own the row keeps the template's picture.
    const std::string flag = std::string(FLAG_RESOURCE_PREFIX) + langCode;
    if (GameObject* flagObject = row->FindPath("Flag")) {
        auto* image = flagObject->GetComponent<platform::Image>();
        if (image && platform::Resources::FindFile(flag, {".png", ".jpg"}))
            if (std::shared_ptr<platform::Sprite> sprite = Util::LoadSprite(flag)) image->sprite = sprite;
    }
    auto* rect = row->GetComponent<platform::RectTransform>();
    const platform::RectTransform* column = pickerColumn.Get();
    if (rect && column) rect->sizeDelta.x = platform::RectTransform::RectOf(column->gameObject()).width;
}

void LanguageView::LanguagePressed(const std::string& langCode) {
    if (onClick_) {
        // Copied so that a callback that calls Initialize can replace onClick_ without destroying
        // the function being run.
        const auto callback = onClick_;
        callback(langCode);
    }
    // Raised after the callback, so whoever waits on the flag continues only once the code has
    // been delivered.
    closeView_->Value(true);
    Close();
}

void LanguageView::NextLanguagePressed() {
    if (PickerScrollList* picker = languagePickerScroll.Get()) picker->ScrollToNext();
}

void LanguageView::PreviousLanguagePressed() {
    if (PickerScrollList* picker = languagePickerScroll.Get()) picker->ScrollToPrevious();
}

// Static and with parameters taken by value: the coroutine holds its own share of the flag and its
// own reference, so it can outlive the view. Without a flag it ends at once.
platform::Task LanguageView::WaitForInput(std::shared_ptr<BooleanObj> closed, platform::ObjectRef screen) {
    if (!closed) co_return;
    while (!closed->Value()) {
        const GameObject* object = screen.Get();
        // Checked each frame, since a screen destroyed without a choice would otherwise leave the
        // waiter looping for good. The flag tells the two endings apart: it is still false in this
        // case.
        if (!object || object->IsDestroyed()) co_return;
        co_await platform::NextFrame{};
    }
}

platform::Task LanguageView::WaitForInput() const { return WaitForInput(closeView_, gameObject()); }

void LanguageView::Update() {
    CheckCurrentLayoutGroup();
    ZorView::Update();
}

void LanguageView::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    const platform::TemplateFields f(fields, ctx);
    f.Ref("pickerColumn", pickerColumn);
    f.RefObject("languageGroup", languageGroup);
    f.Ref("languagePickerScroll", languagePickerScroll);
    f.RefObject("languagePrefab17", languagePrefab17);
    f.RefObject("languagePrefab18", languagePrefab18);
    f.RefObject("languagePrefab19", languagePrefab19);
}

} // namespace zorbalo
