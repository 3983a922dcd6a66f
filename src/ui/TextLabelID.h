// A text whose content is a translation key: on every reload the text shows the key's translation in the
// active language. The loading overlay clears the key when it is given a text of its own.
#pragma once

#include "ui/ZorComponent.h"

namespace zorbalo {

class TextLabelID : public ZorComponent {
public:
    // The key without its "ID:" prefix.
    std::string labelID;

    void ReloadElementConfig() override;

    // Fields: those of every styled component and "labelID".
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);
};

} // namespace zorbalo
