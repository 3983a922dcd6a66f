// A scene component that translates the fixed labels of its scene once, when the scene is built. Such labels do
// not follow a later change of language; screens that must follow one redraw themselves.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Text.h"

namespace zorbalo {

class TranslateText : public platform::Component {
public:
    struct Texts {
        platform::ComponentRef<platform::Text> Text;
        // The key; empty: the element's own text is the key.
        std::string Translation;
    };

    // The records come with the component, so that they are there when it translates them on creation.
    explicit TranslateText(std::vector<Texts> allTexts = {}) : AllTexts(std::move(allTexts)) {}

    std::vector<Texts> AllTexts;

    void Awake() override;
};

} // namespace zorbalo
