// What the competition screens' picture tests check of every text they draw: whole inside its rectangle (one
// line unless it wraps) and at a size a player can read.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Text.h"
#include "support/UiHarness.h"

namespace zorbalo::testing {

// The faults of the non-empty texts drawn at the last picture under `root`, each named by its path; the
// smallest readable size is in pixels.
inline void CollectTextFaults(const platform::GameObject* object, const std::string& path, int minPixels,
                              std::vector<std::string>& faults) {
    if (!object->activeInHierarchy()) return;
    if (const auto* text = object->GetComponent<platform::Text>(); text && !text->text.empty()) {
        int width = 0;
        int drawn = 0;
        const std::vector<std::string> lines = UiHarness::DrawnLines(text, &width, &drawn);
        const int size = platform::Renderer::DrawnFontSize(text);
        // A text not drawn lies outside a mask (a scrolled-away row).
        if (lines.empty()) return;
        if (!text->wrap && lines.size() > 1) faults.push_back(path + ": broken into lines");
        if (drawn > width)
            faults.push_back(path + ": " + std::to_string(drawn) + " px wide in " + std::to_string(width));
        if (size < minPixels) faults.push_back(path + ": drawn at " + std::to_string(size) + " px");
    }
    for (int i = 0; i < object->ChildCount(); ++i)
        CollectTextFaults(object->Child(i), path + "/" + object->Child(i)->name, minPixels, faults);
}

inline std::vector<std::string> TextFaults(const platform::GameObject* root, int minPixels = 9) {
    std::vector<std::string> faults;
    if (root) CollectTextFaults(root, root->name, minPixels, faults);
    return faults;
}

} // namespace zorbalo::testing
