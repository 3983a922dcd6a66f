// A screen header whose text a template event can set: the text becomes the translation of the given key.
#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace zorbalo {

namespace platform {
class Text;
class TemplateContext;
} // namespace platform

class ViewHeader : public platform::Component {
public:
    platform::ComponentRef<platform::Text> headerText;

    void SetTitle(std::string_view newText);

    // Field: "headerText" ({"$ref"} to a node with a text).
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);
};

} // namespace zorbalo
