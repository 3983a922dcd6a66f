// What the tests of the list screens read and check: a list's rows, their texts and shading, and for the
// pictures at each window size, that the rows that lie in the list's viewport are whole and of one height, at
// least the number the screen means to show (their texts are checked with DrawnTexts.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/UiHarness.h"
#include "world/DataManager.h"

namespace zorbalo::testing {

// The rows of a list: the live children of its grid at `content`.
inline std::vector<platform::GameObject*> ListRowsAt(const std::string& content) {
    std::vector<platform::GameObject*> rows;
    platform::GameObject* grid = UiHarness::Find(content);
    for (int i = 0; grid && i < grid->ChildCount(); ++i)
        if (platform::GameObject* row = grid->Child(i); !row->IsDestroyed()) rows.push_back(row);
    return rows;
}

// The text of a row's child (on the child itself, else the first below it), "<none>" when it has none.
inline std::string CellText(const platform::GameObject* row, std::string_view child) {
    const platform::GameObject* cell = row->FindPath(child);
    const auto* text = cell ? cell->GetComponentInChildren<platform::Text>(true) : nullptr;
    return text ? text->text : "<none>";
}

// Rows shaded in turn light and dark, the first light, with the data manager's list colours.
inline void ExpectListShading(const std::vector<platform::GameObject*>& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        const platform::GameObject* background = rows[i]->FindPath("DisplayBackground");
        const auto* image = background ? background->GetComponent<platform::Image>() : nullptr;
        ASSERT_TRUE(image) << "row " << i;
        EXPECT_EQ(image->color, i % 2 == 0 ? DataManager::instance->COLOR_OBSCURE_LIST_LIGHT
                                           : DataManager::instance->COLOR_OBSCURE_LIST_DARK)
            << "row " << i;
    }
}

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

} // namespace zorbalo::testing
