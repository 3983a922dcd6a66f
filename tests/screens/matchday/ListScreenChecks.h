// What the tests of the list screens read and check: a list's rows and their texts, and for the pictures at
// each window size, that the rows that lie in the list's viewport are whole and of one height, at least the
// number the screen means to show, and that every text they show was drawn at a readable size, on one line
// (two for a text that wraps), whole (neither cut nor shortened).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/UiHarness.h"
#include "ui/ZorComponent.h"

namespace zorbalo::testing {

// The rows of a list: the live children of its grid at `content`.
inline std::vector<platform::GameObject*> ListRowsAt(const std::string& content) {
    std::vector<platform::GameObject*> rows;
    platform::GameObject* grid = UiHarness::Find(content);
    for (int i = 0; grid && i < grid->ChildCount(); ++i)
        if (platform::GameObject* row = grid->Child(i); !row->IsDestroyed()) rows.push_back(row);
    return rows;
}

// The text of a row's child, "<none>" when it has none.
inline std::string CellText(const platform::GameObject* row, std::string_view child) {
    const platform::GameObject* cell = row->FindPath(child);
    const auto* text = cell ? cell->GetComponent<platform::Text>() : nullptr;
    return text ? text->text : "<none>";
}

// The colour of a row's shading.
inline platform::UiColor ShadeOf(const platform::GameObject* row) {
    const platform::GameObject* background = row->FindPath("DisplayBackground");
    const auto* image = background ? background->GetComponent<platform::Image>() : nullptr;
    return image ? image->color : platform::UiColor{};
}

// The smallest text size, in pixels, a player is expected to read.
inline constexpr int kReadablePixels = 9;

// The rows under viewport/Content that lie wholly inside the viewport, in order; fails unless there are at
// least `atLeast` of them, all of one height, and no row lies partly above the first.
inline std::vector<platform::GameObject*> RowsInView(const std::string& viewport, int atLeast,
                                                     const std::string& size) {
    std::vector<platform::GameObject*> shown;
    platform::GameObject* content = UiHarness::Find(viewport + "/Content");
    if (!content) {
        ADD_FAILURE() << size << ": no list at " << viewport;
        return shown;
    }
    const platform::UiRect view = platform::RectTransform::RectOf(UiHarness::Find(viewport));
    float height = -1.0f;
    for (int i = 0; i < content->ChildCount(); ++i) {
        platform::GameObject* row = content->Child(i);
        if (row->IsDestroyed() || !row->activeSelf()) continue;
        const platform::UiRect r = platform::RectTransform::RectOf(row);
        if (height < 0.0f) height = r.height;
        EXPECT_NEAR(r.height, height, 0.5f) << size << " row " << i;
        EXPECT_GE(r.x, view.x - 0.5f) << size << " row " << i;
        EXPECT_LE(r.x + r.width, view.x + view.width + 0.5f) << size << " row " << i;
        if (r.y >= view.y - 0.5f && r.y + r.height <= view.y + view.height + 0.5f) shown.push_back(row);
    }
    EXPECT_GE(static_cast<int>(shown.size()), atLeast) << size << ": rows in view";
    EXPECT_GT(height, 0.0f) << size;
    return shown;
}

// Every active text under the object with something to show: readable, on one line (or two when it wraps),
// whole.
inline void TextsWhole(const platform::GameObject* object, const std::string& where) {
    for (platform::Text* text : ZorComponent::CollectInTree<platform::Text>(object, false)) {
        if (text->text.empty()) continue;
        const std::string what = where + " \"" + text->text + "\" (" + text->gameObject()->name + ")";
        EXPECT_GE(platform::Renderer::DrawnFontSize(text), kReadablePixels) << what;
        int width = 0;
        int drawn = 0;
        const std::vector<std::string> lines = UiHarness::DrawnLines(text, &width, &drawn);
        // A text that wraps may take more lines (never more than two), all of its words shown.
        const size_t most = text->wrap ? 2u : 1u;
        if (lines.empty() || lines.size() > most) {
            ADD_FAILURE() << what << ": drawn on " << lines.size() << " lines";
            continue;
        }
        std::string shown;
        for (const std::string& line : lines) shown += (shown.empty() ? "" : " ") + line;
        EXPECT_EQ(shown, text->text) << what << ": shortened";
        EXPECT_LE(drawn, width) << what << ": wider than its rectangle";
    }
}

} // namespace zorbalo::testing
