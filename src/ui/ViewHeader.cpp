// Setting a header's text.
#include "ui/ViewHeader.h"

#include "foundation/LanguageController.h"
#include "platform/ui/Template.h"
#include "platform/ui/Text.h"

namespace zorbalo {

void ViewHeader::SetTitle(std::string_view newText) {
    if (platform::Text* text = headerText.Get()) text->text = LanguageController::Translate(newText);
}

void ViewHeader::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    platform::TemplateFields(fields, ctx).Ref("headerText", headerText);
}

} // namespace zorbalo
