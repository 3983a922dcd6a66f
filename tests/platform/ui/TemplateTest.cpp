// The template loader: a tree with names, rectangles, inactive nodes and several components; references that
// point forward, up and from the root; handler bindings dispatched to the nearest host by exact name; nested
// templates and copies of a node; and the faults (missing template, unknown type, bad fields, dangling
// references) that are logged by name without a crash.
#include "platform/ui/Template.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/resources/Resources.h"
#include "platform/storage/TempFolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HandlerHost.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

using namespace zorbalo::platform;
using zorbalo::platform::testing::LogCapture;
using zorbalo::platform::testing::TempFolder;

namespace {

// A view-like host that records the handlers it runs.
class RecordingHost : public Component, public HandlerHost {
public:
    bool InvokeHandler(std::string_view name, const HandlerArgs& args) override {
        if (!table.Has(name)) return false;
        return table.Invoke(name, args);
    }
    HandlerTable table;
};

// A component with forward and upward references, and a build listener.
class Linker : public Component, public TemplateBuildListener {
public:
    void ReadTemplate(const nlohmann::json& json, TemplateContext& ctx) {
        TemplateFields f(json, ctx);
        f.Ref("title", title);
        f.RefObject("root", root);
        f.RefObject("self", self);
        f.Get("label", label);
    }
    void OnTemplateBuilt() override { titleAtBuild = title ? title->text : "(none)"; }

    ComponentRef<Text> title;
    ObjectRef root;
    ObjectRef self;
    std::string label;
    std::string titleAtBuild;
};

class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Init(EngineConfig{.headless = true});
        std::filesystem::create_directories(folder.Path() / "templates");
        Resources::SetRoot(folder.Path());
        Template::ClearCache();
        TemplateRegistry::Register<Linker>("Linker");
        TemplateRegistry::Register<RecordingHost>("RecordingHost");
    }
    void TearDown() override {
        Engine::Shutdown();
        Template::ClearCache();
    }
    void Write(const std::string& name, const std::string& json) {
        std::ofstream(folder.Path() / "templates" / (name + ".json")) << json;
    }

    TempFolder folder;
};

const char* kDialog = R"({
  // comments are allowed
  "name": "Dialog",
  "rect": { "anchorMin": [0.1, 0.2], "anchorMax": [0.9, 0.8], "sizeDelta": [0, 0] },
  "components": [ { "type": "RecordingHost" }, { "type": "Image", "color": "16;28;48;255" } ],
  "children": [
    { "name": "Linker", "components": [
        { "type": "Linker", "title": {"$ref": "../Title/Text"}, "root": {"$ref": "/"}, "self": {"$ref": "."},
          "label": "first" } ] },
    { "name": "Title", "children": [
        { "name": "Text", "components": [ { "type": "Text", "text": "Hello", "fontSize": 20,
                                            "alignment": "MiddleCenter", "color": "#FFFFFF" } ] } ] },
    { "name": "Hidden", "active": false, "rect": { "anchorMin": [0,0], "anchorMax": [0,0], "pivot": [0,0],
        "anchoredPosition": [5, 6], "sizeDelta": [30, 40] } },
    { "name": "Ok", "components": [ { "type": "Image" }, { "type": "Button", "onClick": "OkPressed" } ] },
    { "name": "OK", "components": [ { "type": "Button", "onClick": "OKPressed" } ] },
    { "name": "Check", "components": [ { "type": "Toggle", "isOn": true, "onValueChanged": "Checked" } ] },
    { "name": "Volume", "components": [ { "type": "Slider", "minValue": 0, "maxValue": 10, "value": 4,
                                          "wholeNumbers": true, "onValueChanged": "VolumeChanged" } ] }
  ] })";

} // namespace

TEST_F(TemplateTest, BuildsTheTreeWithItsNamesRectanglesComponentsAndInactiveNodes) {
    Write("Dialog", kDialog);
    GameObject* parent = GameObject::Create("Parent");
    GameObject::Create("Existing", parent);
    GameObject* dialog = Template::Instantiate("Dialog", parent);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->parent(), parent);
    EXPECT_EQ(parent->NewestChild(), dialog);
    GameObject* second = Template::Instantiate("Dialog", parent, true);
    EXPECT_EQ(second, parent->FirstChild()) << "as the first child";

    const auto* rt = dialog->GetComponent<RectTransform>();
    ASSERT_TRUE(rt);
    EXPECT_EQ(rt->anchorMin, (Vec2{0.1f, 0.2f}));
    EXPECT_EQ(rt->anchorMax, (Vec2{0.9f, 0.8f}));
    const auto* fill = dialog->FindPath("Title")->GetComponent<RectTransform>();
    EXPECT_EQ(fill->anchorMin, (Vec2{0, 0})) << "no rect: fills the parent";
    EXPECT_EQ(fill->anchorMax, (Vec2{1, 1}));
    EXPECT_EQ(fill->sizeDelta, (Vec2{0, 0}));

    GameObject* hidden = dialog->FindPath("Hidden");
    ASSERT_TRUE(hidden);
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_EQ(hidden->GetComponent<RectTransform>()->sizeDelta, (Vec2{30, 40}));

    const Text* text = dialog->FindPath("Title/Text")->GetComponent<Text>();
    EXPECT_EQ(text->text, "Hello");
    EXPECT_EQ(text->fontSize, 20);
    EXPECT_EQ(text->alignment, TextAnchor::MiddleCenter);
    EXPECT_EQ(text->color, (UiColor{1, 1, 1, 1}));
    EXPECT_NEAR(dialog->GetComponent<Image>()->color.r, 16 / 255.0f, 1e-6);
    EXPECT_TRUE(dialog->FindPath("Check")->GetComponent<Toggle>()->isOn());
    EXPECT_EQ(dialog->FindPath("Volume")->GetComponent<Slider>()->value(), 4);
}

TEST_F(TemplateTest, ReferencesResolveForwardUpwardAndFromTheRootBeforeListenersRun) {
    Write("Dialog", kDialog);
    GameObject* dialog = Template::Instantiate("Dialog", nullptr);
    ASSERT_TRUE(dialog);
    auto* linker = dialog->FindPath("Linker")->GetComponent<Linker>();
    ASSERT_TRUE(linker->title) << "a reference to a later sibling's child";
    EXPECT_EQ(linker->title->gameObject(), dialog->FindPath("Title/Text"));
    EXPECT_EQ(linker->root.Get(), dialog);
    EXPECT_EQ(linker->self.Get(), linker->gameObject());
    EXPECT_EQ(linker->label, "first");
    EXPECT_EQ(linker->titleAtBuild, "Hello") << "OnTemplateBuilt runs after the references are set";
}

TEST_F(TemplateTest, EventsGoToTheNearestHostByTheirExactName) {
    Write("Dialog", kDialog);
    GameObject* dialog = Template::Instantiate("Dialog", nullptr);
    ASSERT_TRUE(dialog);
    auto* host = dialog->GetComponent<RecordingHost>();
    std::vector<std::string> ran;
    host->table.Register("OkPressed", [&] { ran.push_back("OkPressed"); });
    host->table.Register("Checked", [&](const HandlerArgs& a) { ran.push_back(a.AsBool() ? "on" : "off"); });
    host->table.Register("VolumeChanged",
                         [&](const HandlerArgs& a) { ran.push_back("volume " + std::to_string(a.AsInt())); });

    // An outer host takes what the inner one does not know.
    GameObject* outer = GameObject::Create("Outer");
    outer->AddComponent<RecordingHost>()->table.Register("OKPressed", [&] { ran.push_back("outer OKPressed"); });
    dialog->SetParent(outer);

    LogCapture log;
    EXPECT_TRUE(dialog->FindPath("Ok")->GetComponent<Button>()->Press());
    EXPECT_TRUE(dialog->FindPath("OK")->GetComponent<Button>()->Press()) << "another name, another handler";
    dialog->FindPath("Check")->GetComponent<Toggle>()->Press();
    dialog->FindPath("Volume")->GetComponent<Slider>()->SetValue(7.4f);
    EXPECT_EQ(ran, (std::vector<std::string>{"OkPressed", "outer OKPressed", "off", "volume 7"}));

    // Code's own action runs instead of the named handler.
    auto* ok = dialog->FindPath("Ok")->GetComponent<Button>();
    ok->onClick = [&] { ran.push_back("code"); };
    ok->Press();
    EXPECT_EQ(ran.back(), "code");
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "OkPressed"), 1);

    // A name nobody answers is a warning naming it.
    ok->onClick = nullptr;
    ok->handlerName = "okpressed";
    EXPECT_FALSE(ok->Press());
    ASSERT_FALSE(log.others.empty());
    EXPECT_NE(log.others.back().find("okpressed"), std::string::npos);
}

TEST_F(TemplateTest, NestedTemplatesAndCopiesOfANode) {
    Write("Row", R"({ "name": "Row", "components": [ { "type": "Text", "text": "row" } ],
                      "children": [ { "name": "Label", "components": [
                          { "type": "Linker", "root": {"$ref": "/"} } ] } ] })");
    Write("List", R"({ "name": "List", "children": [
        { "template": "Row", "name": "First", "rect": { "sizeDelta": [10, 20] } },
        { "name": "RowTemplate", "active": false, "components": [ { "type": "Text", "text": "copy me" } ],
          "children": [ { "name": "Name", "components": [ { "type": "Text", "text": "n" } ] } ] } ] })");
    GameObject* list = Template::Instantiate("List", nullptr);
    ASSERT_TRUE(list);
    GameObject* first = list->FindPath("First");
    ASSERT_TRUE(first) << "a nested template takes the name given";
    EXPECT_EQ(first->GetComponent<Text>()->text, "row");
    EXPECT_EQ(first->GetComponent<RectTransform>()->sizeDelta, (Vec2{10, 20}));
    EXPECT_EQ(first->FindPath("Label")->GetComponent<Linker>()->root.Get(), first) << "\"/\" is its own root";

    GameObject* rowTemplate = list->FindPath("RowTemplate");
    rowTemplate->GetComponent<Text>()->text = "changed by code";
    GameObject* copy = Template::Clone(rowTemplate, list);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->parent(), list);
    EXPECT_FALSE(copy->activeSelf()) << "a copy of an inactive node starts inactive";
    EXPECT_EQ(copy->GetComponent<Text>()->text, "copy me") << "a copy is of the node as written";
    EXPECT_EQ(copy->FindPath("Name")->GetComponent<Text>()->text, "n");

    LogCapture log;
    GameObject* plain = GameObject::Create("Plain");
    EXPECT_EQ(Template::Clone(plain, nullptr), nullptr);
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(TemplateTest, FaultsAreLoggedByNameAndDoNotStopTheBuild) {
    Write("Broken", R"({ "name": "Broken", "children": [
        { "name": "A", "components": [ { "type": "NoSuchThing" }, { "type": "Text", "text": "still here" } ] },
        { "name": "B", "components": [ { "type": "Text", "fontSize": "big" },
                                       { "type": "Image", "imageType": "Squiggly" },
                                       { "type": "Linker", "title": {"$ref": "../Nowhere"}, "root": "/" } ] },
        { "name": "C", "rect": { "anchorMin": [0], "size": [1, 1] } },
        { "template": "Broken" } ] })");
    Write("NotJson", "{ \"name\": ");
    Write("NotANode", "[1, 2]");

    LogCapture log;
    const int64_t before = Template::ErrorCount();
    GameObject* broken = Template::Instantiate("Broken", nullptr);
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->FindPath("A")->GetComponent<Text>()->text, "still here");
    EXPECT_EQ(broken->FindPath("B")->GetComponent<Text>()->fontSize, 14) << "a bad field keeps the default";
    auto contains = [&log](const std::string& part) {
        return std::any_of(log.errors.begin(), log.errors.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(contains("unknown component type \"NoSuchThing\""));
    EXPECT_TRUE(contains("Broken/A"));
    EXPECT_TRUE(contains("Text.fontSize"));
    EXPECT_TRUE(contains("Image.imageType should be one of Simple, Sliced, Tiled, Filled"));
    EXPECT_TRUE(contains("\"../Nowhere\" leads to no node"));
    EXPECT_TRUE(contains("not of the form"));
    EXPECT_TRUE(contains("\"rect.anchorMin\""));
    EXPECT_TRUE(contains("unknown field \"size\""));
    EXPECT_TRUE(contains("nest deeper")) << "a template that holds itself stops";

    EXPECT_EQ(Template::Instantiate("Missing", nullptr), nullptr);
    EXPECT_TRUE(contains("\"Missing\" is missing"));
    EXPECT_EQ(Template::Instantiate("NotJson", nullptr), nullptr);
    EXPECT_TRUE(contains("\"NotJson\" cannot be read"));
    EXPECT_EQ(Template::Instantiate("NotANode", nullptr), nullptr);
    EXPECT_TRUE(contains("\"NotANode\" is not a node"));
    EXPECT_EQ(Template::ErrorCount() - before, static_cast<int64_t>(log.errors.size()));
    EXPECT_EQ(Template::ShippedNames(), (std::vector<std::string>{"Broken", "NotANode", "NotJson"}));
}

namespace {

// A chain of `levels` nodes, each the only child of the one above, the last holding `innermost`.
std::string NestedNodes(int levels, const std::string& innermost = R"({ "name": "Leaf" })") {
    std::string text;
    for (int i = 0; i < levels; ++i)
        text += R"({ "name": "N", "children": [)";
    text += innermost;
    for (int i = 0; i < levels; ++i)
        text += "] }";
    return text;
}

int Depth(const GameObject* object) {
    int depth = 1;
    while (object->ChildCount() > 0) {
        object = object->Child(0);
        ++depth;
    }
    return depth;
}

} // namespace

// A build recurses once per level, so a deep file must be stopped before it takes the stack.
TEST_F(TemplateTest, NestingIsBoundedInTheFileAndInTheBuild) {
    LogCapture log;
    auto logged = [&log](const std::string& part) {
        return std::count_if(log.errors.begin(), log.errors.end(),
                             [&](const std::string& line) { return line.find(part) != std::string::npos; });
    };
    Write("Abyss", NestedNodes(20000));
    EXPECT_EQ(Template::Instantiate("Abyss", nullptr), nullptr);
    EXPECT_EQ(logged("\"Abyss\" cannot be read: it nests deeper than 1024 levels"), 1);
    EXPECT_EQ(Template::InstantiateText(NestedNodes(20000), nullptr, false, "AbyssText"), nullptr);
    EXPECT_EQ(logged("\"AbyssText\" cannot be read: it nests deeper than"), 1);

    // Within the file's bound but past the build's: the levels up to the bound are built, the rest reported.
    Write("Deep", NestedNodes(300));
    GameObject* deep = Template::Instantiate("Deep", nullptr);
    ASSERT_TRUE(deep);
    EXPECT_EQ(Depth(deep), 256);
    EXPECT_EQ(logged("nodes nest deeper than 256 levels"), 1);

    // The levels of a placed template count with those of the one that places it.
    Write("Inner", NestedNodes(99));
    Write("Outer", NestedNodes(150, R"({ "template": "Inner" })"));
    GameObject* outer = Template::Instantiate("Outer", nullptr);
    ASSERT_TRUE(outer);
    EXPECT_EQ(Depth(outer), 250);
    EXPECT_EQ(logged("nodes nest deeper than 256 levels"), 1);
    Write("Outer2", NestedNodes(160, R"({ "template": "Inner" })"));
    ASSERT_TRUE(Template::Instantiate("Outer2", nullptr));
    EXPECT_EQ(logged("nodes nest deeper than 256 levels"), 2);
}
