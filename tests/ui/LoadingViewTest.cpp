// The loading overlay frame by frame: one overlay at a time through the controller, its animation one picture
// per frame, none with no pictures, and which text it shows.
#include "ui/LoadingView.h"

#include <memory>
#include <string>

#include "platform/resources/Resources.h"
#include "platform/resources/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Template.h"
#include "ui/ScreenFixture.h"
#include "ui/TextLabelID.h"

namespace zorbalo::testing {
namespace {

using platform::GameObject;

class LoadingViewTest : public ScreenTest {
protected:
    int LiveOverlays() const {
        int count = 0;
        for (int i = 0; i < Canvas()->ChildCount(); ++i)
            if (Canvas()->Child(i)->GetComponent<LoadingView>() && !Canvas()->Child(i)->IsDestroyed()) ++count;
        return count;
    }
    // An overlay of a small template of its own: `sprites` as its animation, and a description with or
    // without a translation key.
    LoadingView* MakeOverlay(const std::string& sprites, bool withKey) {
        const std::string key = withKey ? R"(, { "type": "TextLabelID", "labelID": "OPTIONS_TITLE" })" : "";
        GameObject* copy = platform::Template::InstantiateText(
            R"({ "name": "Overlay", "components": [ { "type": "LoadingView", "description": { "$ref": "Text" },
                 "icon": { "$ref": "Icon" }, "animationSprites": [ )" + sprites + R"( ] } ],
                 "children": [ { "name": "Icon", "components": [ { "type": "Image" } ] },
                               { "name": "Text", "components": [ { "type": "Text", "text": "Please wait" } )" + key +
                R"( ] } ] })",
            Canvas(), false, "Overlay");
        return copy ? copy->GetComponent<LoadingView>() : nullptr;
    }
};

TEST_F(LoadingViewTest, ShowingTheOverlayAgainReplacesItAndHidingLeavesNone) {
    controller->ShowLoadingView(std::string("Loading the league"));
    // The overlay exists as soon as the call returns.
    ASSERT_TRUE(controller->currentLoadingScreen);
    EXPECT_EQ(LiveOverlays(), 1);
    controller->ShowLoadingView(std::string("Saving the game"));
    EXPECT_EQ(LiveOverlays(), 1);
    harness->RunFrames(SHOW_FRAMES);
    EXPECT_EQ(LiveOverlays(), 1);
    EXPECT_EQ(UiHarness::ReadText("_Canvas/LoadingView/Content/Description"), "Saving the game");
    SaveAtThreeSizes("LoadingView");
    // Its own text is not replaced by the key's translation on a later reload.
    controller->currentLoadingScreen->GetComponent<LoadingView>()->ReloadElementsConfig();
    EXPECT_EQ(UiHarness::ReadText("_Canvas/LoadingView/Content/Description"), "Saving the game");

    controller->HideLoadingView();
    controller->HideLoadingView();
    harness->RunFrames(1);
    EXPECT_EQ(LiveOverlays(), 0);
    EXPECT_FALSE(controller->currentLoadingScreen);
}

TEST_F(LoadingViewTest, TheShippedOverlayTurnsOnePicturePerFrameAndWraps) {
    platform::StartTask(Canvas(), controller->IShowLoadingView(std::nullopt));
    auto* overlay = controller->currentLoadingScreen->GetComponent<LoadingView>();
    ASSERT_NE(overlay, nullptr);
    const size_t count = overlay->animationSprites.size();
    ASSERT_EQ(count, 24u);
    auto* icon = overlay->icon.Get();
    for (size_t frame = 0; frame <= count; ++frame) {
        EXPECT_EQ(icon->sprite, overlay->animationSprites[frame % count]) << "frame " << frame;
        harness->RunFrames(1);
    }
}

TEST_F(LoadingViewTest, ThreePicturesShowZeroOneTwoZeroOnFourFrames) {
    LoadingView* overlay =
        MakeOverlay(R"("Art/Loading/loading_00", "Art/Loading/loading_08", "Art/Loading/loading_16")", true);
    ASSERT_NE(overlay, nullptr);
    ASSERT_EQ(overlay->animationSprites.size(), 3u);
    overlay->Initialize();
    std::vector<std::string> shown;
    for (int frame = 0; frame < 4; ++frame) {
        shown.push_back(overlay->icon->sprite ? overlay->icon->sprite->name() : "none");
        harness->RunFrames(1);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Art/Loading/loading_00", "Art/Loading/loading_08",
                                               "Art/Loading/loading_16", "Art/Loading/loading_00"}));
}

TEST_F(LoadingViewTest, WithoutPicturesTheAnimationShowsNone) {
    LoadingView* overlay = MakeOverlay("", true);
    ASSERT_NE(overlay, nullptr);
    overlay->Initialize();
    harness->RunFrames(3);
    EXPECT_EQ(overlay->icon->sprite, nullptr);
    EXPECT_FALSE(overlay->icon->enabled);
}

TEST_F(LoadingViewTest, AGivenTextReplacesOnlyADescriptionWithATranslationKey) {
    LoadingView* keyed = MakeOverlay(R"("Art/Loading/loading_00")", true);
    ASSERT_NE(keyed, nullptr);
    keyed->Initialize(std::string("Reading the saved game"));
    EXPECT_EQ(keyed->description->text, "Reading the saved game");
    EXPECT_TRUE(keyed->description->gameObject()->GetComponent<TextLabelID>()->labelID.empty());
    GameObject::Destroy(keyed->gameObject());

    LoadingView* plain = MakeOverlay(R"("Art/Loading/loading_00")", false);
    ASSERT_NE(plain, nullptr);
    plain->Initialize(std::string("Reading the saved game"));
    EXPECT_EQ(plain->description->text, "Please wait");
}

} // namespace
} // namespace zorbalo::testing
