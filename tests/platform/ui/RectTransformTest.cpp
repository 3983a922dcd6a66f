// The anchored-rectangle model and the canvas's fit to the drawable area.
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"

using namespace zorbalo::platform;

namespace {

void ExpectRect(const UiRect& r, float x, float y, float w, float h, const char* what) {
    EXPECT_FLOAT_EQ(r.x, x) << what;
    EXPECT_FLOAT_EQ(r.y, y) << what;
    EXPECT_FLOAT_EQ(r.width, w) << what;
    EXPECT_FLOAT_EQ(r.height, h) << what;
}

} // namespace

TEST(RectTransform, PlacesItsRectangleInsideTheParent) {
    const UiRect parent{10, 20, 200, 100};
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        UiRect expected;
    };
    const Case cases[] = {
        {"centred, fixed size", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 30}, {90, 55, 40, 30}},
        {"moved from the centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {5, -10},
         {40, 30},
         {95, 45, 40, 30}},
        {"top-left corner, pivot top-left",
         {0, 1},
         {0, 1},
         {0, 1},
         {4, -6},
         {50, 20},
         {14, 120 - 6 - 20, 50, 20}},
        {"stretched, smaller by 20 each way",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -20},
         {20, 30, 180, 80}},
        {"bottom strip of a quarter's height",
         {0, 0},
         {1, 0.25f},
         {0.5f, 0},
         {0, 0},
         {0, 0},
         {10, 20, 200, 25}},
        {"pivot right, anchored right", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {30, 10}, {180, 65, 30, 10}},
    };
    for (const auto& c : cases) {
        RectTransform rt;
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.anchoredPosition = c.anchoredPosition;
        rt.sizeDelta = c.sizeDelta;
        const UiRect r = rt.RectIn(parent);
        ExpectRect(r, c.expected.x, c.expected.y, c.expected.width, c.expected.height, c.what);
    }
}

TEST(RectTransform, CornerOffsetsMoveOneCornerOnly) {
    const UiRect parent{0, 0, 100, 100};
    RectTransform rt;
    rt.pivot = {0.25f, 0.75f};
    rt.anchoredPosition = {3, 4};
    rt.sizeDelta = {20, 10};
    const UiRect before = rt.RectIn(parent);

    rt.SetOffsetMin({rt.offsetMin().x - 5, rt.offsetMin().y - 2});
    const UiRect grown = rt.RectIn(parent);
    EXPECT_FLOAT_EQ(grown.xMax(), before.xMax());
    EXPECT_FLOAT_EQ(grown.yMax(), before.yMax());
    EXPECT_FLOAT_EQ(grown.x, before.x - 5);
    EXPECT_FLOAT_EQ(grown.y, before.y - 2);

    rt.SetOffsetMax({rt.offsetMax().x + 7, rt.offsetMax().y});
    EXPECT_FLOAT_EQ(rt.RectIn(parent).x, grown.x);
    EXPECT_FLOAT_EQ(rt.RectIn(parent).xMax(), grown.xMax() + 7);

    rt.Stretch(1, 2, 3, 4);
    ExpectRect(rt.RectIn(parent), 1, 2, 96, 94, "stretched with insets");
}

TEST(Canvas, ShowsTheWholeReferenceAreaAtTheLargestScale) {
    struct Case {
        const char* what;
        CanvasScaleMode mode;
        int pixelWidth, pixelHeight;
        CanvasMapping expected;
    };
    // Reference 450 x 800 (a portrait phone).
    const Case cases[] = {
        {"same size", CanvasScaleMode::Expand, 450, 800, {1, 0, 0, 450, 800}},
        {"twice the size", CanvasScaleMode::Expand, 900, 1600, {2, 0, 0, 450, 800}},
        {"taller phone: the canvas grows in height",
         CanvasScaleMode::Expand,
         450,
         1000,
         {1, 0, 0, 450, 1000}},
        {"landscape: the canvas grows in width", CanvasScaleMode::Expand, 1600, 800, {1, 0, 0, 1600, 800}},
        {"letterbox, landscape: bars left and right",
         CanvasScaleMode::Letterbox,
         1600,
         800,
         {1, 575, 0, 450, 800}},
        {"letterbox, taller: bars above and below",
         CanvasScaleMode::Letterbox,
         900,
         2000,
         {2, 0, 200, 450, 800}},
        {"no drawable area", CanvasScaleMode::Expand, 0, 0, {1, 0, 0, 450, 800}},
    };
    for (const auto& c : cases) {
        Canvas canvas;
        canvas.scaleMode = c.mode;
        const CanvasMapping m = canvas.MappingFor(c.pixelWidth, c.pixelHeight);
        EXPECT_FLOAT_EQ(m.scale, c.expected.scale) << c.what;
        EXPECT_FLOAT_EQ(m.offsetX, c.expected.offsetX) << c.what;
        EXPECT_FLOAT_EQ(m.offsetY, c.expected.offsetY) << c.what;
        EXPECT_FLOAT_EQ(m.width, c.expected.width) << c.what;
        EXPECT_FLOAT_EQ(m.height, c.expected.height) << c.what;
    }

    // Canvas y grows upwards: the canvas's top edge is the first pixel row, and a pointer maps back.
    Canvas canvas;
    canvas.scaleMode = CanvasScaleMode::Letterbox;
    const CanvasMapping m = canvas.MappingFor(900, 2000);
    float left, top, w, h;
    m.ToPixels({0, 700, 100, 100}, left, top, w, h);
    EXPECT_FLOAT_EQ(left, 0);
    EXPECT_FLOAT_EQ(top, 200);
    EXPECT_FLOAT_EQ(w, 200);
    EXPECT_FLOAT_EQ(h, 200);
    const Vec2 p = m.ToCanvas({100, 300});
    EXPECT_FLOAT_EQ(p.x, 50);
    EXPECT_FLOAT_EQ(p.y, 750);
}

TEST(RectTransform, ObjectsTakeTheirRectangleFromTheCanvasDown) {
    Engine::Init(EngineConfig{});
    Screen::width = 900;
    Screen::height = 1600;
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    GameObject* panel = GameObject::Create("Panel", root);
    auto* panelRect = panel->AddComponent<RectTransform>();
    panelRect->Stretch(10, 10, 10, 10);
    GameObject* group = GameObject::Create("Group", panel); // no rectangle of its own: its parent's
    GameObject* icon = GameObject::Create("Icon", group);
    auto* iconRect = icon->AddComponent<RectTransform>();
    iconRect->anchorMin = iconRect->anchorMax = iconRect->pivot = {0, 0};
    iconRect->sizeDelta = {30, 40};

    ExpectRect(RectTransform::RectOf(root), 0, 0, 450, 800, "the canvas");
    ExpectRect(RectTransform::RectOf(group), 10, 10, 430, 780, "a plain object");
    ExpectRect(iconRect->CanvasRect(), 10, 10, 30, 40, "the icon");
    ExpectRect(panelRect->rect(), -215, -390, 430, 780, "the panel's own frame, origin at its pivot");
    Engine::Shutdown();
}
