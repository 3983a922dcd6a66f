// The template loader: parsing and caching the files, building the object tree node by node, the typed field
// readers, the references resolved after the build, and the registry of component types.
#include "platform/ui/Template.h"

#include <cxxabi.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_map>

#include "platform/log/Log.h"
#include "platform/net/JsonText.h"
#include "platform/resources/Resources.h"
#include "platform/storage/AtomicFile.h"
#include "platform/ui/ColorText.h"

namespace zorbalo::platform {

// Turns JSON templates into trees of GameObjects with their components. Load parses a file and
// keeps it by name; a TemplateBuilder then walks the nodes depth first, hands each component entry
// to the reader registered for its type, and gathers in a TemplateContext the references those
// readers ask for. Finish binds the references once the whole tree exists, then runs the
// after-build actions. Readers, parsed files and the error count sit in one state reached through
// L(), and each created node remembers its JSON so that Clone can build it again.
void RegisterToolkitTemplateTypes(); // UiTemplateTypes.cpp

namespace {

using nlohmann::json;
using Document = std::shared_ptr<const json>;

// Counts templates placed inside one another, with the outermost document at 0: a chain of eight
// placed templates is built and the ninth is refused. This is what ends a template that places
// itself.
constexpr int kMaxNesting = 8;
// Building a node recurses once per level of "children"; no screen comes near this.
constexpr int kMaxNodeDepth = 256;
// Deep enough for kMaxNodeDepth nodes in one file (each takes an object and its "children" list), with room
// for the components' fields.
constexpr int kMaxJsonDepth = 4 * kMaxNodeDepth;

// Remembers which node of which parsed template an object was built from, so that it can be copied again.
class TemplateSource : public Component {
public:
    // Shares ownership of the parsed JSON, because node is a bare pointer into it. The pointer
    // stays valid after ClearCache, and for documents that were never in the cache.
    Document document;
    const json* node = nullptr;
    std::string templateName;
};

struct LoaderState {
    std::unordered_map<std::string, TemplateRegistry::Reader> readers;
    std::unordered_map<std::string, Document> cache;
    int64_t errors = 0;
    bool builtInsRegistered = false;
};

LoaderState& L() {
    static LoaderState state;
    if (!state.builtInsRegistered) {
        // Set before the call, not after it: a Register made while the toolkit types are being
        // registered enters L() again, and would otherwise start the registration over without
        // end.
        state.builtInsRegistered = true;
        RegisterToolkitTemplateTypes();
    }
    return state;
}

// Failures are not cached, so the next call tries the file again. With report false only the
// missing-file error is left out; text that cannot be parsed is logged and counted either way.
Document Load(std::string_view name, bool report) {
    LoaderState& s = L();
    const std::string key(name);
    if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
    std::optional<std::string> text;
    if (auto path = Resources::FindFile("templates/" + key, {".json"})) text = ReadWholeFile(*path);
    if (!text) {
        if (report) {
            ++s.errors;
            Log::Errorf("The screen template \"{}\" is missing (looked for templates/{}.json in {})", name, name,
                        Resources::Root().string());
        }
        return nullptr;
    }
    std::string why;
    std::optional<json> parsed = ParseJsonText(*text, kMaxJsonDepth, true, why);
    if (!parsed) {
        ++s.errors;
        Log::Errorf("The screen template \"{}\" cannot be read: {}", name, why);
        return nullptr;
    }
    auto doc = std::make_shared<const json>(std::move(*parsed));
    s.cache.emplace(key, doc);
    return doc;
}

bool ReadNumber(const json& v, float& out) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    if (!std::isfinite(d)) return false;
    out = static_cast<float>(d);
    return true;
}

// Reads into a local pair first, so a bad second number cannot leave out half changed.
bool ReadVec2(const json& v, Vec2& out) {
    if (!v.is_array() || v.size() != 2) return false;
    Vec2 r;
    if (!ReadNumber(v[0], r.x) || !ReadNumber(v[1], r.y)) return false;
    out = r;
    return true;
}

} // namespace

namespace detail {

class TemplateBuilder {
public:
    TemplateBuilder(TemplateContext& ctx, Document doc) : ctx_(ctx), doc_(std::move(doc)) {}

    // Returns null when the node cannot be built at all. Smaller mistakes, such as a missing name
    // or an unknown component type, are reported and the object is still made. The node must
    // belong to doc_, because the object keeps a pointer to it.
    GameObject* Build(const json& node, GameObject* parent, const std::string& templateName) {
        if (!node.is_object()) {
            ctx_.ErrorAt(parent, "a node is not a JSON object");
            return nullptr;
        }
        // nodeDepth_ lives in the context and is not reset for a placed template, so the limit
        // covers the whole build and bounds the recursion. The root is at depth 0, which allows
        // 256 levels.
        if (ctx_.nodeDepth_ >= kMaxNodeDepth) {
            ctx_.ErrorAt(parent, "nodes nest deeper than " + std::to_string(kMaxNodeDepth) +
                                     " levels (counting the nodes of the templates it places)");
            return nullptr;
        }
        // A node that places a template creates no object of its own, so this comes before any of
        // the reading below. Its \"components\" and \"children\" are not looked at.
        if (auto nested = node.find("template"); nested != node.end()) return BuildNested(node, *nested, parent);

        std::string name = "GameObject";
        if (auto n = node.find("name"); n != node.end() && n->is_string()) {
            name = n->get<std::string>();
        } else {
            ctx_.ErrorAt(parent, "a node has no \"name\" text");
        }
        GameObject* object = GameObject::Create(std::move(name), parent);
        // The first object created becomes the root that \"/\" references and error paths start
        // from. It has to be set before the components are read, because OnRef stores it for
        // placed templates.
        if (!ctx_.root_) ctx_.root_ = object;
        ApplyActive(node, object);

        auto* rt = object->AddComponent<RectTransform>();
        // Without a \"rect\" the node fills its parent: the anchors span it from corner to corner
        // and the size adds nothing. ReadRect then replaces just the fields that are named.
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        rt->sizeDelta = {0, 0};
        if (auto r = node.find("rect"); r != node.end()) ReadRect(*r, *rt, object);

        // node_ tells OnRef which object holds the reference being read. The earlier value is put
        // back afterwards, so it points at an object only while that object's components are read.
        GameObject* previousNode = ctx_.node_;
        ctx_.node_ = object;
        if (auto list = node.find("components"); list != node.end()) {
            if (!list->is_array()) {
                ctx_.Error("\"components\" is not a list");
            } else {
                for (const json& c : *list)
                    AddComponent(c, object);
            }
        }
        ctx_.node_ = previousNode;

        auto* source = object->AddComponent<TemplateSource>();
        source->document = doc_;
        source->node = &node;
        source->templateName = templateName;

        if (auto children = node.find("children"); children != node.end()) {
            if (!children->is_array()) {
                ctx_.ErrorAt(object, "\"children\" is not a list");
            } else {
                ++ctx_.nodeDepth_;
                for (const json& child : *children)
                    Build(child, object, templateName);
                --ctx_.nodeDepth_;
            }
        }
        return object;
    }

private:
    void ApplyActive(const json& node, GameObject* object) {
        if (auto a = node.find("active"); a != node.end()) {
            if (!a->is_boolean())
                ctx_.ErrorAt(object, "\"active\" is not true or false");
            else if (!a->get<bool>())
                object->SetActive(false);
        }
    }

    // Builds the named template under parent with a builder of its own, bound to the other
    // document, but with the same context, so depth, references and errors carry on. Afterwards
    // the placing node's name, active state and rect are laid over the result.
    GameObject* BuildNested(const json& node, const json& nameValue, GameObject* parent) {
        if (!nameValue.is_string()) {
            ctx_.ErrorAt(parent, "\"template\" is not a template name");
            return nullptr;
        }
        const std::string nestedName = nameValue.get<std::string>();
        if (ctx_.depth_ >= kMaxNesting) {
            ctx_.ErrorAt(parent, "templates nest deeper than " + std::to_string(kMaxNesting) + " at \"" +
                                     nestedName + "\" (a template that contains itself?)");
            return nullptr;
        }
        // The missing-file report is turned off because the error below also says which node
        // places the template.
        Document nestedDoc = Load(nestedName, false);
        if (!nestedDoc) {
            ctx_.ErrorAt(parent, "the template \"" + nestedName + "\" it places is missing or unreadable");
            return nullptr;
        }
        GameObject* outerRoot = ctx_.root_;
        ++ctx_.depth_;
        // Cleared so that the first object of the placed template becomes the root while it is
        // built, and \"/\" in its references means that object. The outer root returns afterwards;
        // if there was none, because the outermost node itself places a template, the placed
        // object takes that role.
        ctx_.root_ = nullptr;
        TemplateBuilder nested(ctx_, nestedDoc);
        GameObject* object = nested.Build(*nestedDoc, parent, nestedName);
        --ctx_.depth_;
        ctx_.root_ = outerRoot ? outerRoot : object;
        if (!object) return nullptr;
        if (auto n = node.find("name"); n != node.end() && n->is_string()) object->name = n->get<std::string>();
        // Unlike ApplyActive this also acts on true, so a placing node can switch on an object
        // that its template left inactive.
        if (auto a = node.find("active"); a != node.end() && a->is_boolean()) object->SetActive(a->get<bool>());
        // The component is there to dereference, because every object that Build returns was given
        // a RectTransform. Fields the placing node leaves out keep the values from the template
        // itself.
        if (auto r = node.find("rect"); r != node.end())
            ReadRect(*r, *object->GetComponent<RectTransform>(), object);
        return object;
    }

    void ReadRect(const json& r, RectTransform& rt, GameObject* object) {
        if (!r.is_object()) {
            ctx_.ErrorAt(object, "\"rect\" is not a JSON object");
            return;
        }
        struct Field {
            const char* key;
            Vec2 RectTransform::*member;
        };
        static const Field fields[] = {{"anchorMin", &RectTransform::anchorMin},
                                       {"anchorMax", &RectTransform::anchorMax},
                                       {"pivot", &RectTransform::pivot},
                                       {"anchoredPosition", &RectTransform::anchoredPosition},
                                       {"sizeDelta", &RectTransform::sizeDelta}};
        // This pass sets the plain fields and checks every value. The two offsets pass through it
        // only to have a malformed pair reported; the default JSON object is walked in key order,
        // so \"offsetMin\" arrives before \"pivot\" and would be applied too early here.
        for (const auto& [key, value] : r.items()) {
            const Field* field = nullptr;
            for (const Field& f : fields)
                if (key == f.key) field = &f;
            Vec2 v;
            if (!field && key != "offsetMin" && key != "offsetMax") {
                ctx_.ErrorAt(object, "\"rect\" has an unknown field \"" + key + "\"");
                continue;
            }
            if (!ReadVec2(value, v)) {
                ctx_.ErrorAt(object, "\"rect." + key + "\" is not a pair of numbers [x, y]");
                continue;
            }
            if (field) rt.*(field->member) = v;
        }
        // The corner offsets last: they are relative to the anchors and pivot just read.
        Vec2 v;
        // A malformed offset was reported in the loop, so here it is skipped without a second
        // message.
        if (auto o = r.find("offsetMin"); o != r.end() && ReadVec2(*o, v)) rt.SetOffsetMin(v);
        if (auto o = r.find("offsetMax"); o != r.end() && ReadVec2(*o, v)) rt.SetOffsetMax(v);
    }

    void AddComponent(const json& c, GameObject* object) {
        if (!c.is_object()) {
            ctx_.Error("a component is not a JSON object");
            return;
        }
        auto type = c.find("type");
        if (type == c.end() || !type->is_string()) {
            ctx_.Error("a component has no \"type\" name");
            return;
        }
        const std::string& typeName = type->get_ref<const std::string&>();
        auto& readers = L().readers;
        auto reader = readers.find(typeName);
        if (reader == readers.end()) {
            ctx_.Error("unknown component type \"" + typeName + "\"");
            return;
        }
        // An exception from a reader costs only this component: it becomes an error of the
        // template, and the remaining components and children are still built. Anything the reader
        // had already added to the object stays there.
        try {
            if (Component* added = reader->second(object, c, ctx_))
                if (dynamic_cast<TemplateBuildListener*>(added)) listeners_.push_back(added);
        } catch (const std::exception& e) {
            ctx_.Error("the component \"" + typeName + "\" could not be read: " + e.what());
        }
    }

public:
    static GameObject* Finish(TemplateContext& ctx, TemplateBuilder& builder, GameObject* root);
    static GameObject* InstantiateDocument(const Document& doc, const json& node, std::string_view name,
                                           GameObject* parent, bool asFirstChild);

    std::vector<ComponentRef<Component>> listeners_;

private:
    TemplateContext& ctx_;
    Document doc_;
};

GameObject* TemplateBuilder::Finish(TemplateContext& ctx, TemplateBuilder& builder, GameObject* root) {
    // References first (they may point forward), then the actions and listeners that rely on them.
    auto refs = std::move(ctx.refs_);
    // The list was moved into a local, so a bind that adds to the context's references does not
    // disturb this loop.
    for (auto& ref : refs) {
        if (!ref.holder) continue;
        GameObject* target = ctx.Resolve(ref.holder, ref.path);
        // Resolution of "/" inside a nested template uses that template's root.
        if (!ref.path.empty() && ref.path.front() == '/' && ref.root) {
            // ref.root is set only for references read inside a placed template, and this result
            // replaces the one from Resolve, which started at the outermost root. A lone \"/\"
            // leaves no rest and means the placed template's root itself.
            const std::string_view rest = std::string_view(ref.path).substr(1);
            target = rest.empty() ? ref.root : ref.root->FindPath(rest);
        }
        if (!target) {
            // The field keeps whatever value it had, and the other references are still bound.
            ctx.ErrorAt(ref.holder, "the reference \"" + ref.path + "\" leads to no node");
            continue;
        }
        ref.bind(target);
    }
    for (auto& action : ctx.afterBuild_)
        action();
    for (auto& ref : builder.listeners_)
        if (Component* c = ref.Get()) dynamic_cast<TemplateBuildListener*>(c)->OnTemplateBuilt();
    // The context counts its own errors and hands them to the shared total once, here or on the
    // failed path of InstantiateDocument. A tree with errors is still returned.
    L().errors += ctx.errorCount();
    return root;
}

// The common end of all the ways to instantiate: build, place among the siblings, then finish. The
// caller must pass a node that lies inside doc, whose ownership the builder and the built objects
// share.
GameObject* TemplateBuilder::InstantiateDocument(const Document& doc, const json& node, std::string_view name,
                                                 GameObject* parent, bool asFirstChild) {
    TemplateContext ctx;
    ctx.templateName_ = std::string(name);
    if (!node.is_object()) {
        ++L().errors;
        Log::Errorf("The screen template \"{}\" is not a node (a JSON object)", name);
        return nullptr;
    }
    TemplateBuilder builder(ctx, doc);
    GameObject* root = builder.Build(node, parent, ctx.templateName_);
    if (!root) {
        L().errors += ctx.errorCount();
        return nullptr;
    }
    // Moved before Finish, so that the references and after-build actions meet the final order of
    // siblings.
    if (asFirstChild) root->SetParent(parent, true);
    return Finish(ctx, builder, root);
}

} // namespace detail

using detail::TemplateBuilder;

// ---- TemplateContext ------------------------------------------------------------------------------------

std::string TemplateContext::TypeName(const std::type_info& type) {
    // The demangled text is allocated with malloc and has to be released with free, which accepts
    // the null of a failure. On failure the raw type name is used. The namespaces are then cut
    // off: \"zorbalo::platform::Slider\" gives \"Slider\".
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    if (const size_t colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

// Builds the path from the node upwards: for \"Title\" in \"Panel\" in the root \"Screen\" it goes
// from \"Title\" to \"Panel/Title\" to \"Screen/Panel/Title\" and stops at the root.
std::string TemplateContext::NodePath(const GameObject* object) const {
    if (!object) return "(no node)";
    std::string path = object->name;
    // Up to the copy's root; a node outside the copy (a clone's surroundings) shows its whole path.
    for (const GameObject* o = object; o != root_ && o->parent(); o = o->parent())
        path = o->parent()->name + "/" + path;
    return path;
}

void TemplateContext::ErrorAt(const GameObject* node, std::string_view message) {
    ++errors_;
    Log::Errorf("Screen template \"{}\", node \"{}\": {}", templateName_, NodePath(node), message);
}

// Only records the reference, since the node it names may not be built yet; Finish calls bind
// later. A JSON null means no reference and is no error, while an object with any key besides
// \"$ref\" is refused. The root is stored only inside a placed template, because root_ changes
// back once that template is done.
void TemplateContext::OnRef(const nlohmann::json& value, std::function<void(GameObject*)> bind) {
    if (value.is_null()) return;
    if (value.is_object()) {
        auto path = value.find("$ref");
        if (path != value.end() && path->is_string() && value.size() == 1) {
            refs_.push_back({node_, depth_ > 0 ? root_ : nullptr, path->get<std::string>(), std::move(bind)});
            return;
        }
    }
    Error("a reference is not of the form {\"$ref\": \"path\"}: " + value.dump());
}

// The target is captured by reference and written in Finish, so it must stay at the same address
// until the build ends; a local variable of a reader would be gone by then.
void TemplateContext::BindObject(const nlohmann::json& value, ObjectRef& target) {
    OnRef(value, [&target](GameObject* object) { target = object; });
}

void TemplateContext::BindObject(const nlohmann::json& value, GameObject*& target) {
    OnRef(value, [&target](GameObject* object) { target = object; });
}

// Walks one step at a time from holder, or from root_ after a leading \"/\". From \"Icon\" in
// \"Row\", \"../Label\" goes up to \"Row\" and down to its child \"Label\". An empty path, an
// unknown name or a step above the topmost object gives null.
GameObject* TemplateContext::Resolve(GameObject* holder, std::string_view path) const {
    if (path.empty()) return nullptr;
    GameObject* at = holder;
    if (path.front() == '/') {
        at = root_;
        path.remove_prefix(1);
    }
    while (at && !path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty steps are passed over, so doubled and trailing slashes do no harm.
        if (step.empty() || step == ".") continue;
        if (step == "..") {
            at = at->parent();
            continue;
        }
        GameObject* next = nullptr;
        // Among children with the same name the first one wins.
        for (int i = 0; i < at->ChildCount() && !next; ++i)
            if (at->Child(i)->name == step) next = at->Child(i);
        at = next;
    }
    return at;
}

// ---- TemplateFields -------------------------------------------------------------------------------------

const nlohmann::json* TemplateFields::Find(std::string_view key) const {
    if (!json_.is_object()) return nullptr;
    auto it = json_.find(key);
    return it == json_.end() ? nullptr : &*it;
}

bool TemplateFields::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

// Accepts a name or its number and returns the position in names, not the number: with {\"Left\",
// 0} and {\"Right\", 2}, both \"Right\" and 2 give 1. An absent key gives nothing silently; a
// value that matches no entry also reports the accepted names.
std::optional<size_t> TemplateFields::EnumIndex(std::string_view key,
                                                const std::vector<std::pair<std::string_view, int>>& names) const {
    const nlohmann::json* v = Find(key);
    if (!v) return std::nullopt;
    if (v->is_string()) {
        const std::string& s = v->get_ref<const std::string&>();
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i].first == s) return i;
    } else if (v->is_number_integer()) {
        const int n = v->get<int>();
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i].second == n) return i;
    }
    std::string accepted;
    for (const auto& [name, number] : names) {
        if (!accepted.empty()) accepted.append(", ");
        accepted.append(name);
    }
    Fail(key, "one of " + accepted);
    return std::nullopt;
}

// Names the component type, the key and the value found, for example: Slider.minValue should be a
// number, not \"x\".
void TemplateFields::Fail(std::string_view key, std::string_view expected) const {
    const nlohmann::json* v = Find(key);
    std::string type = "component";
    if (auto t = json_.find("type"); t != json_.end() && t->is_string()) type = t->get<std::string>();
    ctx_.Error(type + "." + std::string(key) + " should be " + std::string(expected) + ", not " +
               (v ? v->dump() : std::string("nothing")));
}

// The rule for all the Get overloads: an absent key leaves out as it was, so the caller's default
// stands, and a value of the wrong kind is reported and leaves it unchanged as well.
void TemplateFields::Get(std::string_view key, bool& out) const {
    if (const nlohmann::json* v = Find(key)) {
        if (v->is_boolean())
            out = v->get<bool>();
        else
            Fail(key, "true or false");
    }
}

void TemplateFields::Get(std::string_view key, int& out) const {
    if (const nlohmann::json* v = Find(key)) {
        // A number written as 2.0 is a floating-point value to the JSON library and is refused,
        // even though it is whole.
        if (v->is_number_integer() && v->get<int64_t>() >= INT32_MIN && v->get<int64_t>() <= INT32_MAX)
            out = v->get<int>();
        else
            Fail(key, "a whole number");
    }
}

void TemplateFields::Get(std::string_view key, float& out) const {
    if (const nlohmann::json* v = Find(key)) {
        if (!ReadNumber(*v, out)) Fail(key, "a number");
    }
}

void TemplateFields::Get(std::string_view key, std::string& out) const {
    if (const nlohmann::json* v = Find(key)) {
        if (v->is_string())
            out = v->get<std::string>();
        else
            Fail(key, "a text");
    }
}

void TemplateFields::Get(std::string_view key, Vec2& out) const {
    if (const nlohmann::json* v = Find(key)) {
        if (!ReadVec2(*v, out)) Fail(key, "a pair of numbers [x, y]");
    }
}

void TemplateFields::Get(std::string_view key, UiColor& out) const {
    const nlohmann::json* v = Find(key);
    if (!v) return;
    if (v->is_string()) {
        if (auto c = ParseColorText(v->get_ref<const std::string&>())) {
            out = *c;
            return;
        }
    } else if (v->is_array() && (v->size() == 3 || v->size() == 4)) {
        // Alpha starts at 255, so three channels give an opaque colour: [255, 128, 0] becomes 1,
        // about 0.5, 0 and 1. The channels are gathered here first, so a bad one does not touch
        // out.
        float ch[4] = {0, 0, 0, 255};
        bool ok = true;
        for (size_t i = 0; i < v->size(); ++i)
            ok = ok && ReadNumber((*v)[i], ch[i]);
        if (ok) {
            out = {ch[0] / 255, ch[1] / 255, ch[2] / 255, ch[3] / 255};
            return;
        }
    }
    Fail(key, "a colour (\"r;g;b;a\" in 0..255, \"#RRGGBB\" or a colour name)");
}

void TemplateFields::Get(std::string_view key, std::vector<std::string>& out) const {
    const nlohmann::json* v = Find(key);
    if (!v) return;
    // Every entry is checked before out is cleared, so one wrong entry keeps the old list. An
    // empty list passes the check and empties out.
    if (v->is_array() && std::all_of(v->begin(), v->end(), [](const auto& e) { return e.is_string(); })) {
        out.clear();
        for (const auto& e : *v)
            out.push_back(e.template get<std::string>());
        return;
    }
    Fail(key, "a list of texts");
}

// ---- Registry and Template ------------------------------------------------------------------------------

void TemplateRegistry::Register(std::string name, Reader reader) {
    L().readers[std::move(name)] = std::move(reader);
}

bool TemplateRegistry::IsRegistered(std::string_view name) {
    return L().readers.contains(std::string(name));
}

GameObject* Template::Instantiate(std::string_view name, GameObject* parent, bool asFirstChild) {
    Document doc = Load(name, true);
    if (!doc) return nullptr;
    return TemplateBuilder::InstantiateDocument(doc, *doc, name, parent, asFirstChild);
}

GameObject* Template::InstantiateJson(const nlohmann::json& root, GameObject* parent, bool asFirstChild,
                                      std::string_view name) {
    // The JSON is copied to the heap because the built objects keep pointers into the document,
    // which may outlive the caller's value. It is not put in the cache.
    auto doc = std::make_shared<const nlohmann::json>(root);
    return TemplateBuilder::InstantiateDocument(doc, *doc, name, parent, asFirstChild);
}

GameObject* Template::InstantiateText(std::string_view jsonText, GameObject* parent, bool asFirstChild,
                                      std::string_view name) {
    std::string why;
    std::optional<nlohmann::json> parsed = ParseJsonText(jsonText, kMaxJsonDepth, true, why);
    if (!parsed) {
        ++L().errors;
        Log::Errorf("The screen template \"{}\" cannot be read: {}", name, why);
        return nullptr;
    }
    auto doc = std::make_shared<const nlohmann::json>(std::move(*parsed));
    return TemplateBuilder::InstantiateDocument(doc, *doc, name, parent, asFirstChild);
}

// Builds the node again from its JSON instead of copying the live object, so changes made to the
// original since it was built do not appear in the copy. An object without a recorded source, or a
// null original, is an error and gives null.
GameObject* Template::Clone(const GameObject* original, GameObject* parent, bool asFirstChild) {
    const TemplateSource* source = original ? original->GetComponent<TemplateSource>() : nullptr;
    if (!source || !source->node) {
        ++L().errors;
        Log::Errorf("\"{}\" cannot be copied: it was not made from a screen template",
                    original ? original->name : "(none)");
        return nullptr;
    }
    return TemplateBuilder::InstantiateDocument(source->document, *source->node, source->templateName, parent, asFirstChild);
}

// Tells only that a file is there; it may still fail to parse when it is instantiated.
bool Template::Exists(std::string_view name) {
    return Resources::FindFile("templates/" + std::string(name), {".json"}).has_value();
}

std::vector<std::string> Template::ShippedNames() {
    return Resources::ListFolder("templates");
}

void Template::ClearCache() {
    // Later loads read the files again. Objects already built keep their own share of the old
    // document, so cloning them still gives the old content.
    L().cache.clear();
}

int64_t Template::ErrorCount() {
    // A running total that ClearCache does not reset; the errors of a build are added when it
    // ends.
    return L().errors;
}

} // namespace zorbalo::platform
