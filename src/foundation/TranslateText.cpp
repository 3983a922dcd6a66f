// The one-time translation of a scene's fixed labels.
#include "foundation/TranslateText.h"

#include "foundation/LanguageController.h"

namespace zorbalo {

void TranslateText::Awake() {
    for (const Texts& record : AllTexts) {
        platform::Text* element = record.Text.Get();
        if (element == nullptr) continue;
        const std::string key = record.Translation.empty() ? element->text : record.Translation;
        element->text = LanguageController::Translate(key);
    }
}

} // namespace zorbalo
