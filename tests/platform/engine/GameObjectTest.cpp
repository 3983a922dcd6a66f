// The object tree: lookups by name and path, child order, moving objects, the active flag through the
// hierarchy, and finding components by type.
#include "EngineFixture.h"

namespace zorbalo::platform {
namespace {

// Builds one small tree before each test and checks lookups, child order, moves, active flags and
// component searches against it. Names such as "Button" and "Title" occur several times on purpose
// of the lookups: the result then depends on search order, not just on the name. The tests change
// the tree as they go, so later checks in a test rest on the moves made before them.
class GameObjectTest : public EngineTest {
protected:
    // Screen
    // ├─ Header
    // │  ├─ Title
    // │  └─ Button          (first "Button" depth first)
    // ├─ Body
    // │  ├─ Button
    // │  │  └─ Label
    // │  └─ Title
    // └─ Button
    void SetUp() override {
        // The base setup must run first, as it starts the engine in which these objects are
        // created.
        EngineTest::SetUp();
        screen = GameObject::Create("Screen");
        header = GameObject::Create("Header", screen);
        GameObject::Create("Title", header);
        headerButton = GameObject::Create("Button", header);
        body = GameObject::Create("Body", screen);
        bodyButton = GameObject::Create("Button", body);
        label = GameObject::Create("Label", bodyButton);
        GameObject::Create("Title", body);
        lastButton = GameObject::Create("Button", screen);
    }

    // Plain pointers into the engine's tree: they dangle once their object is freed, so a test
    // that destroys one must switch to handles.
    GameObject* screen = nullptr;
    GameObject* header = nullptr;
    GameObject* headerButton = nullptr;
    GameObject* body = nullptr;
    GameObject* bodyButton = nullptr;
    GameObject* label = nullptr;
    GameObject* lastButton = nullptr;
};

TEST_F(GameObjectTest, FindTakesTheFirstMatchDepthFirstInChildOrder) {
    // The last Button is a direct child of Screen, but the search finishes Header's subtree first
    // and so meets the deeper one.
    EXPECT_EQ(screen->Find("Button"), headerButton);
    EXPECT_EQ(body->Find("Button"), bodyButton);
    EXPECT_EQ(screen->Find("Label"), label);
    EXPECT_EQ(screen->Find("Screen"), nullptr); // descendants only
    EXPECT_EQ(screen->Find("Missing"), nullptr);
    // The engine-wide search includes the roots themselves, while an object's own search leaves
    // out the object it starts from.
    EXPECT_EQ(Engine::Find("Screen"), screen);
    EXPECT_EQ(Engine::Find("Label"), label);
}

TEST_F(GameObjectTest, FindPathWalksDirectChildren) {
    const struct {
        const char* path;
        GameObject* expected;
    } cases[] = {
        {"Header/Button", headerButton},
        {"Body/Button/Label", label},
        {"Button", lastButton}, // the only direct child of that name
        {"Body", body},
    };
    for (const auto& c : cases)
        EXPECT_EQ(screen->FindPath(c.path), c.expected) << c.path;
    // Each step must name a direct child, so a bare "Label" fails although one exists deeper.
    // Empty steps, from a leading, trailing or double slash, match nothing.
    for (const char* missing :
         {"Label", "Body/Label", "Body/Button/Label/More", "", "Body/", "/Body", "Body//Button"})
        EXPECT_EQ(screen->FindPath(missing), nullptr) << '"' << missing << '"';
}

TEST_F(GameObjectTest, ChildrenKeepTheirOrder) {
    EXPECT_EQ(screen->ChildCount(), 3);
    EXPECT_EQ(screen->FirstChild(), header);
    EXPECT_EQ(screen->NewestChild(), lastButton);
    EXPECT_EQ(screen->Child(1), body);
    // An index outside 0 to 2 gives null, on either side.
    EXPECT_EQ(screen->Child(3), nullptr);
    EXPECT_EQ(screen->Child(-1), nullptr);
    EXPECT_EQ(label->FirstChild(), nullptr);

    lastButton->SetSiblingIndex(0);
    EXPECT_EQ(screen->FirstChild(), lastButton);
    EXPECT_EQ(header->SiblingIndex(), 1);
    // An index past the end is held to the last place: the order goes from Button, Header, Body to
    // Button, Body, Header.
    header->SetSiblingIndex(99);
    EXPECT_EQ(screen->NewestChild(), header);
    EXPECT_EQ(screen->Find("Button"), lastButton);
}

TEST_F(GameObjectTest, SetParentMovesTheSubtreeAndRefusesCycles) {
    // The true argument puts it in front of Header's own Title and Button, so Header now has two
    // children called "Button" and the path below goes through the moved one.
    bodyButton->SetParent(header, true);
    EXPECT_EQ(bodyButton->parent(), header);
    EXPECT_EQ(header->FirstChild(), bodyButton);
    EXPECT_EQ(header->FindPath("Button/Label"), label);
    EXPECT_EQ(body->ChildCount(), 1);

    bodyButton->SetParent(header); // same parent: moves to the end
    EXPECT_EQ(header->NewestChild(), bodyButton);

    // Label now lies below Header, so this move would close a loop. It is refused with one error
    // line and the parent stays as it was.
    header->SetParent(label);
    EXPECT_EQ(header->parent(), screen);
    EXPECT_EQ(errors.CountContaining("Cannot move \"Header\""), 1);

    // A null parent turns the object into a root, placed after Screen.
    body->SetParent(nullptr);
    EXPECT_EQ(body->parent(), nullptr);
    EXPECT_EQ(Engine::RootCount(), 2);
    EXPECT_EQ(Engine::Root(1), body);
}

TEST_F(GameObjectTest, ActiveInHierarchyFollowsEveryAncestor) {
    body->SetActive(false);
    EXPECT_FALSE(label->activeInHierarchy());
    EXPECT_TRUE(label->activeSelf());
    // Switched off while its parent is off too. Switching Body on again leaves Label inactive,
    // because each object keeps its own flag and all of them up the tree must be on.
    bodyButton->SetActive(false);
    body->SetActive(true);
    EXPECT_FALSE(label->activeInHierarchy());
    bodyButton->SetActive(true);
    EXPECT_TRUE(label->activeInHierarchy());

    header->SetActive(false);
    // The effective state follows the new parents at once: off under Header, on again under the
    // last Button.
    label->SetParent(header);
    EXPECT_FALSE(label->activeInHierarchy());
    label->SetParent(lastButton);
    EXPECT_TRUE(label->activeInHierarchy());
    EXPECT_FALSE(GameObject::Create("Late", header)->activeInHierarchy());
}

struct Graphic : Component {};
struct Image : Graphic {};
struct Text : Graphic {};

TEST_F(GameObjectTest, ComponentsAreFoundByTypeOrBaseType) {
    auto* text = bodyButton->AddComponent<Text>();
    auto* image = bodyButton->AddComponent<Image>();
    auto* labelText = label->AddComponent<Text>();

    // Asking for the base type returns the first match in the order of adding, here the Text.
    EXPECT_EQ(bodyButton->GetComponent<Graphic>(), text);
    EXPECT_EQ(bodyButton->GetComponent<Image>(), image);
    EXPECT_EQ(bodyButton->GetComponents<Graphic>(), (std::vector<Graphic*>{text, image}));
    EXPECT_TRUE(label->GetComponents<Image>().empty());
    EXPECT_EQ(label->GetComponent<Image>(), nullptr);
    EXPECT_EQ(text->gameObject(), bodyButton);
    EXPECT_EQ(bodyButton->ComponentAt(1), image);

    EXPECT_EQ(screen->GetComponentInChildren<Image>(), image);
    EXPECT_EQ(bodyButton->GetComponentInChildren<Text>(), text); // its own first
    bodyButton->SetActive(false);
    // The inactive Button hides its own Text and also the one on Label below it.
    EXPECT_EQ(screen->GetComponentInChildren<Text>(), nullptr);
    EXPECT_EQ(screen->GetComponentInChildren<Text>(true), text);
    // Under the active Header, Label's Text can be found again, while the first Text stays hidden.
    label->SetParent(header);
    EXPECT_EQ(screen->GetComponentInChildren<Text>(), labelText);
}

TEST_F(GameObjectTest, HandlesTellWhetherTheObjectStillLives) {
    auto* text = label->AddComponent<Text>();
    ObjectRef labelRef = label->Ref();
    ComponentRef<Text> textRef = text;
    // An empty handle reports not alive, so it can be asked without being set first.
    ObjectRef none;
    EXPECT_FALSE(none.Alive());
    EXPECT_EQ(labelRef.Get(), label);
    EXPECT_EQ(textRef.Get(), text);

    GameObject::Destroy(body);
    EXPECT_TRUE(label->IsDestroyed()); // through its ancestor
    EXPECT_FALSE(header->IsDestroyed());
    Engine::RunFrame();
    // Body's whole subtree is freed by now, so label and text may no longer be used directly, only
    // through their handles.
    EXPECT_FALSE(labelRef.Alive());
    EXPECT_EQ(textRef.Get(), nullptr);
    EXPECT_EQ(screen->ChildCount(), 2);
}

} // namespace
} // namespace zorbalo::platform
