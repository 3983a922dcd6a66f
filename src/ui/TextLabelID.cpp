// Translating a text from its key.
#include "ui/TextLabelID.h"

#include "foundation/LanguageController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Template.h"
#include "platform/ui/Text.h"

namespace zorbalo {

void TextLabelID::ReloadElementConfig() {
    auto* text = gameObject()->GetComponent<platform::Text>();
    if (text && !labelID.empty()) text->text = LanguageController::Translate("ID:" + labelID);
}

void TextLabelID::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    const platform::TemplateFields f(fields, ctx);
    std::vector<std::string_view> known{"labelID"};
    ReadComponentFields(f, known);
    f.Get("labelID", labelID);
    ReportUnknownFields(fields, ctx, known);
}

} // namespace zorbalo
