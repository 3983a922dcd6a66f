// The parameter grid: drawing the rows, keeping radio groups exclusive, reading the rows back, the count-down
// that closes a timed form and the scroll to the human coaches of the coach ranking.
#include "ui/ParametersView.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <type_traits>
#include <variant>

#include "foundation/LanguageController.h"
#include "foundation/Util.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Template.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/ParameterNumberText.h"
#include "ui/ResizeCellGroup.h"
#include "ui/SharedTextSize.h"
#include "ui/ViewHeader.h"
#include "ui/ZorComponent.h"
#include "ui/ZorLabel.h"
#include "ui/ZorLayout.h"

namespace zorbalo {

using platform::GameObject;
using platform::RectTransform;
using Type = ZorParameterType;

namespace {

// The names of a row's children: the contract between the screen and its row templates.
constexpr std::string_view kName = "Name";
constexpr std::string_view kInput = "ParameterInput";
constexpr std::string_view kCheckbox = "ParameterCheckbox";
constexpr std::string_view kSlider = "ParameterSlider";
constexpr std::string_view kReadOnly = "ParameterReadOnly";
constexpr std::string_view kList = "ParameterList";
constexpr std::string_view kButton = "ParameterButton";
constexpr std::string_view kIcon = "ParameterIcon";
constexpr std::string_view kControlPrefix = "Parameter";
// Inside the check box: the square box for a yes/no row and the round one for a radio button, each holding
// the mark that shows while it is on.
constexpr std::string_view kSquareBox = "Box";
constexpr std::string_view kSquareMark = "Box/Mark";
constexpr std::string_view kRoundBox = "Radio";
constexpr std::string_view kRoundMark = "Radio/Dot";

GameObject* ChildAt(const GameObject* row, std::string_view path) {
    GameObject* child = row ? row->FindPath(path) : nullptr;
    return child && !child->IsDestroyed() ? child : nullptr;
}

template <class T> T* ComponentAt(const GameObject* row, std::string_view path) {
    GameObject* child = ChildAt(row, path);
    return child ? child->GetComponent<T>() : nullptr;
}

// The control of that kind when the screen showed it for the row's entry.
template <class T> T* ShownControl(const GameObject* row, std::string_view path) {
    GameObject* child = ChildAt(row, path);
    return child && child->activeSelf() ? child->GetComponent<T>() : nullptr;
}

// Every layout of the object gets the rectangle as its reference area.
void ReferTo(GameObject* object, GameObject* area) {
    if (!object || !area) return;
    auto* rect = area->GetComponent<RectTransform>();
    for (ZorLayout* layout : object->GetComponents<ZorLayout>()) layout->parentCanvas = rect;
}

// A yes/no row's box and a radio row's circle take their share of the row's height and are as wide as they are
// high, where their left anchor puts them; the description starts after them by the box's own distance from the
// row's left edge, so a box stays next to its text in a row of any width and grows with the row.
void FitBoxToRow(GameObject* row, platform::Vec2 rowSize) {
    float left = rowSize.x;
    float right = 0.0f;
    for (std::string_view name : {kSquareBox, kRoundBox}) {
        auto* rect = ComponentAt<RectTransform>(row, std::string(kCheckbox) + "/" + std::string(name));
        if (!rect) continue;
        const float side = std::max(0.0f, rowSize.y * (rect->anchorMax.y - rect->anchorMin.y) + rect->sizeDelta.y);
        // Anchored at one point across, so that its width is its sizeDelta alone.
        rect->anchorMax.x = rect->anchorMin.x;
        rect->sizeDelta.x = side;
        const float from = rect->anchorMin.x * rowSize.x + rect->anchoredPosition.x - side * rect->pivot.x;
        left = std::min(left, from);
        right = std::max(right, from + side);
    }
    if (right <= 0.0f) return;
    if (auto* desc = ComponentAt<RectTransform>(row, std::string(kCheckbox) + "/Desc"))
        desc->SetOffsetMin({right + left - desc->anchorMin.x * rowSize.x, desc->offsetMin().y});
}

// A number held by a row (any width, or a boolean), as a real.
double NumberOf(const ParameterValue& value) {
    return std::visit(
        [](const auto& v) -> double {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool> || std::is_arithmetic_v<V>)
                return static_cast<double>(v);
            else
                return 0.0;
        },
        value);
}

bool BoolOf(const ParameterValue& value) {
    if (const bool* b = std::get_if<bool>(&value)) return *b;
    return NumberOf(value) != 0.0;
}

// A slider's value as the whole number the rows report: cut towards zero, held inside 32 bits.
int32_t WholeValue(float value) {
    const double cut = std::trunc(static_cast<double>(value));
    if (!(cut > INT32_MIN)) return INT32_MIN;
    if (!(cut < INT32_MAX)) return INT32_MAX;
    return static_cast<int32_t>(cut);
}

// Every control of these kinds in the row takes no input. A field or a list dims its own picture for that; a box
// and a slider draw theirs in their children (box and mark, track, fill and handle), which are dimmed with the
// same tint.
template <class... Controls> void TakeNoInput(GameObject* row) {
    (
        [row] {
            for (Controls* control : ZorComponent::CollectInTree<Controls>(row, true)) {
                control->interactable = false;
                if constexpr (std::is_same_v<Controls, platform::Toggle> || std::is_same_v<Controls, platform::Slider>)
                    for (platform::Image* picture : ZorComponent::CollectInTree<platform::Image>(control->gameObject(), true))
                        picture->tint = control->colors.disabled;
            }
        }(),
        ...);
}

// What an input row shows: the value as the same row reads it back; a real number, in a field or read-only, with
// the culture's decimal mark.
std::string InputText(const ZorParameter& entry) {
    if (const float* f = std::get_if<float>(&entry.value)) return ParameterNumberText::RealText(*f);
    if (const double* d = std::get_if<double>(&entry.value)) return ParameterNumberText::RealText(static_cast<float>(*d));
    return ParameterValueText(entry.value);
}

} // namespace

int ParametersView::RowsInView(GridViewMode mode) {
    const auto index = static_cast<size_t>(std::clamp(static_cast<int>(mode), 0, static_cast<int>(rowsInView.size()) - 1));
    return rowsInView[index];
}

int ParametersView::RowsShown() const {
    const int rows = RowsInView(viewMode_);
    const platform::GridLayoutGroup* grid = gridLayoutGroup.Get();
    const GameObject* group = parameterGroupParent.Get();
    if (!grid || !group || !group->parent() || !(grid->cellSize.y > 0.0f)) return rows;
    const float viewport = RectTransform::RectOf(group->parent()).height;
    // A hair of rounding must not lose a row that fills the view exactly.
    return std::clamp(static_cast<int>(std::floor(viewport / grid->cellSize.y + 0.01f)), 1, rows);
}

void ParametersView::ViewMode(GridViewMode mode) {
    viewMode_ = mode;
    if (ResizeCellGroup* cells = resizeCellGroup.Get()) cells->maxElementsInView = RowsInView(mode);
}

void ParametersView::Awake() {
    RegisterHandler("OnGridChanged", [this] { OnGridChanged(); });
    RegisterHandler("OnBackPressed", [this] { OnBackPressed(); });
    RegisterHandler("OnPreviousPressed", [this] { OnPreviousPressed(); });
    RegisterHandler("OnNextPressed", [this] { OnNextPressed(); });
}

void ParametersView::OnDestroy() { DestroyBaseRows(); }

void ParametersView::Initialize(std::string_view title, std::shared_ptr<ListOfParameters> parameters,
                                SaveAction onSave, GridViewMode mode, bool coachRanking) {
    SetViewTransparent(true);
    ViewMode(mode);
    allParameters = parameters ? std::move(parameters) : std::make_shared<ListOfParameters>();
    onSaveParameters = std::move(onSave);
    inCoachRanking = coachRanking;
    if (platform::Text* t = titleText.Get()) t->text = LanguageController::Translate(title);
    ResetView();
    // The cell group speaks only when the cell size changes, and the rows are drawn when it does: a grid whose
    // cells already have this screen's size would never report it.
    if (ResizeCellGroup* cells = resizeCellGroup.Get()) cells->lastSize = {-1.0f, -1.0f};
}

void ParametersView::ReInitialize(std::string_view title, const std::shared_ptr<ListOfParameters>& /*parameters*/) {
    if (platform::Text* t = titleText.Get()) t->text = LanguageController::Translate(title);
    FillParameterList(false);
    ResetView();
}

void ParametersView::OnGridChanged() {
    CheckCurrentLayoutGroup();
    if (!listFilled) FillParameterList(true);
}

// ---- Drawing ---------------------------------------------------------------------------------------------

void ParametersView::DestroyBaseRows() {
    for (platform::ObjectRef* base : {&titleBase, &subTitleBase, &entryBase}) {
        GameObject::Destroy(base->Get());
        *base = platform::ObjectRef();
    }
}

GameObject* ParametersView::RowOf(const std::string& id) const {
    for (const auto& [rowId, row] : listOfParameters)
        if (rowId == id) return row.Get();
    return nullptr;
}

GameObject* ParametersView::MakeRow(const ZorParameter& entry, bool& darkenThis, bool& darkenNext) {
    const bool title = entry.type == Type::SectionTitle;
    const bool subTitle = entry.type == Type::SectionSubTitle;
    GameObject* base = subTitle ? subTitleBase.Get() : title ? titleBase.Get() : entryBase.Get();
    GameObject* group = parameterGroupParent.Get();
    if (!base || !group) return nullptr;
    GameObject* row = platform::Template::Clone(base, nullptr);
    if (!row) return nullptr;
    row->name = entry.id;
    // A copy is built afresh from the row's template: it takes the styles the base row has.
    ReloadElementsConfig(row);
    // Layouts numbered 1 or more become copies of the base row's layout of the same number: the rectangle is
    // registered under the number and the row's own layout is switched off for good, so the geometry is worked
    // out once per base row rather than once per row.
    for (ZorLayout* layout : ZorComponent::CollectInTree<ZorLayout>(row, false)) {
        if (layout->layoutId < 1 || !layout->enabled) continue;
        RectTransform* rect = layout->myRectTransform.Get();
        if (!rect) rect = layout->gameObject()->GetComponent<RectTransform>();
        if (rect) layoutRectsDictionary.AddRectTransform(layout->layoutId, rect);
        layout->enabled = false;
    }
    for (ZorLayout* layout : ZorComponent::CollectInTree<ZorLayout>(row, true))
        if (layout->enabled) layout->UpdateLayoutGroup(ViewLayoutGroup());
    if (title || subTitle) {
        DarkenListBackgroundObj(row, false);
        darkenThis = false;
        darkenNext = false;
    } else {
        DarkenListBackgroundObj(row, darkenThis, darkenNext);
    }
    ReferTo(row, group);
    row->SetParent(group);
    return row;
}

void ParametersView::FillRow(GameObject* row, const std::shared_ptr<ZorParameter>& entry, bool fullRedraw) {
    entry->SetRowObject(row);
    if (auto* tag = row->GetComponent<ParameterRowTag>()) {
        tag->type = static_cast<int>(entry->type);
        tag->sectionId = entry->sectionId;
        tag->subSectionId = entry->subSectionId;
        tag->number = entry->number;
    }
    // The description of the control shown, whose layouts are laid out in the row's rectangle.
    auto describe = [&](std::string_view control) {
        GameObject* desc = ChildAt(row, std::string(control) + "/Desc");
        if (!desc) return;
        if (auto* text = desc->GetComponent<platform::Text>()) text->text = entry->displayName;
        ReferTo(desc, row);
    };
    auto show = [&](std::string_view control) -> GameObject* {
        GameObject* child = ChildAt(row, control);
        if (child) child->SetActive(true);
        return child;
    };

    bool drawn = true;
    switch (entry->type) {
    case Type::Bool:
    case Type::RadioButton: {
        if (fullRedraw)
            for (int i = 0; i < row->ChildCount(); ++i) {
                GameObject* child = row->Child(i);
                if (child->name.starts_with(kControlPrefix) && child->name != kCheckbox) GameObject::Destroy(child);
            }
        auto* toggle = ComponentAt<platform::Toggle>(row, kCheckbox);
        if (!toggle) {
            drawn = false;
            break;
        }
        const bool radio = entry->type == Type::RadioButton;
        // A radio button shows the round box, a yes/no row the square one.
        if (GameObject* square = ChildAt(row, std::string(kCheckbox) + "/" + std::string(kSquareBox)))
            square->SetActive(!radio);
        if (GameObject* round = ChildAt(row, std::string(kCheckbox) + "/" + std::string(kRoundBox))) {
            round->SetActive(radio);
            if (auto* dot = ComponentAt<platform::Image>(row, std::string(kCheckbox) + "/" + std::string(radio ? kRoundMark : kSquareMark)))
                toggle->graphic = dot;
        }
        toggle->onValueChanged = nullptr;
        toggle->SetIsOn(BoolOf(entry->value), false);
        describe(kCheckbox);
        show(kCheckbox);
        toggle->onValueChanged = [this, entry, radio](bool on) {
            if (entry->OnValueChanged) entry->OnValueChanged(OptionValue(on));
            if (radio) RadioButtonChanged(*entry);
        };
        if (radio) RadioButtonChanged(*entry);
        break;
    }
    case Type::SectionTitle:
    case Type::SectionSubTitle:
        if (GameObject* name = ChildAt(row, kName)) {
            if (auto* text = name->GetComponent<platform::Text>()) text->text = entry->displayName;
            ReferTo(name, row);
        }
        break;
    case Type::Slider: {
        auto* slider = ComponentAt<platform::Slider>(row, kSlider);
        if (!slider) {
            drawn = false;
            break;
        }
        slider->onValueChanged = nullptr;
        slider->wholeNumbers = true;
        slider->minValue = static_cast<float>(entry->minIntValue);
        slider->maxValue = static_cast<float>(entry->maxIntValue);
        slider->SetValue(static_cast<float>(NumberOf(entry->value)), false);
        platform::ComponentRef<platform::Text> number = ComponentAt<platform::Text>(row, std::string(kSlider) + "/Text");
        if (platform::Text* t = number.Get()) t->text = ParameterNumberText::WholeNumberText(WholeValue(slider->value()));
        describe(kSlider);
        show(kSlider);
        slider->onValueChanged = [entry, number](float value) {
            if (platform::Text* t = number.Get()) t->text = ParameterNumberText::WholeNumberText(WholeValue(value));
            if (entry->OnValueChanged) entry->OnValueChanged(OptionValue(WholeValue(value)));
        };
        break;
    }
    case Type::ReadOnly: {
        if (!ChildAt(row, kReadOnly)) {
            drawn = false;
            break;
        }
        if (auto* text = ComponentAt<platform::Text>(row, std::string(kReadOnly) + "/Text")) {
            text->text = InputText(*entry);
            text->alignment = entry->alignment;
        }
        describe(kReadOnly);
        show(kReadOnly);
        break;
    }
    case Type::DropDownList: {
        auto* list = ComponentAt<platform::Dropdown>(row, kList);
        if (!list) {
            drawn = false;
            break;
        }
        const DropDownValue* choice = std::get_if<DropDownValue>(&entry->value);
        list->onValueChanged = nullptr;
        list->ClearOptions();
        if (choice && choice->options) list->AddOptions(*choice->options);
        show(kList);
        list->SetValue(choice ? choice->selectedIndex : -1, false);
        list->RefreshShownValue();
        describe(kList);
        break;
    }
    case Type::Button: {
        if (!ChildAt(row, kButton)) {
            drawn = false;
            break;
        }
        const ButtonConfig* config = std::get_if<ButtonConfig>(&entry->value);
        const ButtonConfig none;
        const ButtonConfig& c = config ? *config : none;
        show(kButton);
        if (auto* second = ComponentAt<platform::Text>(row, std::string(kButton) + "/SecondText")) {
            second->text = c.secondText;
            second->alignment = c.textAlignment;
        }
        if (GameObject* buttonObject = ChildAt(row, std::string(kButton) + "/Button")) {
            if (auto* image = buttonObject->GetComponent<platform::Image>(); image && !c.icon.resourceName.empty())
                image->sprite = Util::LoadSprite(c.icon.resourceName);
            buttonObject->SetActive(c.active);
            if (auto* button = buttonObject->GetComponent<platform::Button>()) {
                std::function<void()> pressed = c.onButtonPressed;
                button->onClick = [this, pressed] { RunIfOpen("a row's button", pressed); };
            }
        }
        describe(kButton);
        break;
    }
    case Type::Icon: {
        if (!ChildAt(row, kIcon)) {
            drawn = false;
            break;
        }
        show(kIcon);
        if (auto* image = ComponentAt<platform::Image>(row, std::string(kIcon) + "/Image")) {
            if (const ParameterSprite* sprite = std::get_if<ParameterSprite>(&entry->value))
                image->sprite = sprite->resourceName.empty() ? nullptr : Util::LoadSprite(sprite->resourceName);
        }
        describe(kIcon);
        break;
    }
    default: {
        // Unknown, String, Int and Float: the description and an input field showing the value.
        auto* field = ComponentAt<platform::InputField>(row, kInput);
        if (!field) {
            drawn = false;
            break;
        }
        field->SetText(InputText(*entry));
        if (platform::Text* shown = field->textComponent.Get()) shown->alignment = entry->alignment;
        describe(kInput);
        show(kInput);
        break;
    }
    }

    // A table without a save action only shows its values: its fields, boxes, sliders and lists take no input
    // and are drawn dimmed, as disabled controls are (its buttons still open what they show).
    if (!onSaveParameters) TakeNoInput<platform::Toggle, platform::Slider, platform::InputField, platform::Dropdown>(row);

    const bool title = entry->type == Type::SectionTitle || entry->type == Type::SectionSubTitle;
    if (fullRedraw && (title || drawn)) listOfParameters.emplace_back(entry->id, row);
}

void ParametersView::FillParameterList(bool fullRedraw) {
    GameObject* group = parameterGroupParent.Get();
    if (!group) {
        platform::Log::Error("ParametersView: the template has no grid content (parameterGroupParent)");
        return;
    }
    auto* groupRect = group->GetComponent<RectTransform>();
    DestroyBaseRows();
    titleBase = PreparePrefabBase(groupRect, sectionTitlePrefab());
    subTitleBase = PreparePrefabBase(groupRect, sectionSubTitlePrefab());
    entryBase = PreparePrefabBase(groupRect, parameterPrefab());
    // They are scene roots: kept like the controller's canvas the screen lives on.
    for (platform::ObjectRef* base : {&titleBase, &subTitleBase, &entryBase})
        GameObject::DontDestroyOnLoad(base->Get());

    if (fullRedraw) {
        for (int i = 0; i < group->ChildCount(); ++i) GameObject::Destroy(group->Child(i));
        listOfParameters.clear();
        layoutRectsDictionary = LayoutRectsDictionary();
        for (platform::ObjectRef* base : {&titleBase, &subTitleBase, &entryBase})
            if (GameObject* b = base->Get()) ReloadElementsConfig(b);
    }

    firstHuman_ = 0;
    lastHuman_ = 0;
    bool darkenThis = false;
    bool darkenNext = false;
    const int rows = RowsShown();
    for (int i = 0; i < allParameters->Count(); ++i) {
        const std::shared_ptr<ZorParameter> entry = allParameters->Parameter(i);
        GameObject* row = fullRedraw ? MakeRow(*entry, darkenThis, darkenNext) : RowOf(entry->id);
        if (!row) continue;
        FillRow(row, entry, fullRedraw);
        if (!inCoachRanking) continue;
        const auto* desc = ComponentAt<platform::Text>(row, std::string(kReadOnly) + "/Desc");
        if (!desc || !desc->text.starts_with(HUMAN_COACH_MARK)) continue;
        if (firstHuman_ == 0)
            firstHuman_ = i;
        else if (i - firstHuman_ < rows)
            lastHuman_ = i;
    }
    if (inCoachRanking) StartCoroutine(GoToPosition(), "ParametersView.GoToPosition");

    listFilled = true;
    ForceRearrangeElements();
    gameObject()->SetActive(true);
    StartCoroutine(ISetViewTransparent(false), "ParametersView.ISetViewTransparent");
}

void ParametersView::RadioButtonChanged(const ZorParameter& fromParameter) {
    auto* toggle = ComponentAt<platform::Toggle>(fromParameter.RowObject(), kCheckbox);
    if (!toggle) return;
    // The chosen radio button cannot be unchosen; in a read-only table none can be chosen.
    toggle->interactable = onSaveParameters && !toggle->isOn();
    if (!toggle->isOn()) return;
    for (int i = 0; i < allParameters->Count(); ++i) {
        const std::shared_ptr<ZorParameter> other = allParameters->Parameter(i);
        // The radio buttons of the same section and sub-section; the yes/no rows beside them are not theirs.
        if (other->type != Type::RadioButton || other->sectionId != fromParameter.sectionId ||
            other->subSectionId != fromParameter.subSectionId || other->number == fromParameter.number)
            continue;
        if (auto* otherToggle = ComponentAt<platform::Toggle>(other->RowObject(), kCheckbox))
            otherToggle->SetIsOn(false);
    }
}

// ---- Reading back ----------------------------------------------------------------------------------------

bool ParametersView::SaveParameters() {
    struct Read {
        std::shared_ptr<ZorParameter> entry;
        ParameterValue value;
    };
    std::vector<Read> read;
    read.reserve(listOfParameters.size());
    for (const auto& [id, rowRef] : listOfParameters) {
        const GameObject* row = rowRef.Get();
        const std::shared_ptr<ZorParameter> entry = allParameters->FindParameterById(id);
        if (!row || !entry || !entry->MaySave()) continue;
        if (auto* field = ShownControl<platform::InputField>(row, kInput)) {
            const std::string& text = field->text();
            if (entry->type == Type::String) {
                read.push_back({entry, text});
            } else if (entry->type == Type::Int || entry->type == Type::Float) {
                ParameterValue number;
                if (entry->type == Type::Int) {
                    if (auto n = ParameterNumberText::ReadWholeNumber(text)) number = *n;
                } else if (auto r = ParameterNumberText::ReadRealNumber(text)) {
                    number = *r;
                }
                if (std::holds_alternative<std::monostate>(number)) {
                    platform::Log::Warningf("The form \"{}\" is not saved: \"{}\" of the row \"{}\" is not a {}",
                                            gameObject()->name, text, entry->displayName,
                                            entry->type == Type::Int ? "whole number" : "number");
                    // The caret goes to the field to correct.
                    field->Activate();
                    return false;
                }
                read.push_back({entry, std::move(number)});
            }
            continue;
        }
        if (auto* toggle = ShownControl<platform::Toggle>(row, kCheckbox)) {
            read.push_back({entry, toggle->isOn()});
        } else if (auto* slider = ShownControl<platform::Slider>(row, kSlider)) {
            read.push_back({entry, WholeValue(slider->value())});
        } else if (auto* list = ShownControl<platform::Dropdown>(row, kList)) {
            std::vector<std::string> captions;
            captions.reserve(list->options.size());
            for (const platform::DropdownOption& option : list->options) captions.push_back(option.text);
            read.push_back({entry, DropDownValue{list->value(), std::move(captions)}});
        }
    }
    for (Read& r : read) r.entry->value = std::move(r.value);
    if (onSaveParameters) onSaveParameters(*allParameters);
    return true;
}

void ParametersView::OnBackPressed() {
    const GameObject* back = backButton.Get();
    if (IsClosed() || !back || !back->activeSelf()) return;
    if (!SaveParameters()) return;
    Close();
    backPressed->Value(true);
}

void ParametersView::OnPreviousPressed() {}

void ParametersView::OnNextPressed() {}

// ---- Count-down and waits --------------------------------------------------------------------------------

void ParametersView::StartTimeToClose(float seconds) {
    secondsToClose = seconds;
    secondsTimer = seconds;
    if (seconds > 0.0f && timeToClose_.IsDone())
        timeToClose_ = StartCoroutine(TimeToClose(), "ParametersView.TimeToClose");
}

platform::Task ParametersView::TimeToClose() {
    while (true) {
        if (secondsTimer <= 0.0f) {
            OnBackPressed();
            co_return;
        }
        secondsTimer -= platform::Time::deltaTime;
        co_await platform::NextFrame{};
    }
}

platform::Task ParametersView::WaitForInput(std::shared_ptr<BooleanObj> back, platform::ObjectRef screen) {
    if (!back) co_return;
    while (!back->Value()) {
        // A screen taken away some other way (a scene load, its owner) will never set the flag.
        const GameObject* object = screen.Get();
        if (!object || object->IsDestroyed()) co_return;
        co_await platform::NextFrame{};
    }
}

platform::Task ParametersView::WaitForInput() const { return WaitForInput(backPressed, gameObject()); }

platform::Task ParametersView::GoToPosition() {
    co_await platform::Seconds{TRANSPARENT_WAIT_SECONDS};
    const int rows = RowsShown();
    if (firstHuman_ == 0 || !(rows < firstHuman_ || rows < lastHuman_)) co_return;
    const int target = lastHuman_ != 0 ? lastHuman_ : firstHuman_;
    const auto* grid = gridLayoutGroup.Get();
    GameObject* group = parameterGroupParent.Get();
    auto* rect = group ? group->GetComponent<RectTransform>() : nullptr;
    if (!grid || !rect) co_return;
    rect->anchoredPosition = {0.0f, grid->cellSize.y * static_cast<float>(target - rows + 1)};
}

// ---- The view's overrides --------------------------------------------------------------------------------

void ParametersView::ResetView() {
    ZorView::ResetView();
    // The restyle gave every text its styled size again.
    fittedCell_ = {-1.0f, -1.0f};
}

void ParametersView::ForceRearrangeElements() { forceRearrange = 2; }

void ParametersView::Update() {
    if (platform::Input::primaryPointerDown) secondsTimer = secondsToClose;
    ZorView::Update();
    const platform::GridLayoutGroup* grid = gridLayoutGroup.Get();
    if (listFilled && grid &&
        (grid->cellSize != fittedCell_ || platform::Canvas::MappingOf(gameObject()).scale != fittedScale_))
        FitRowsToCells();
}

void ParametersView::FitRowsToCells() {
    const platform::GridLayoutGroup* grid = gridLayoutGroup.Get();
    if (!grid) return;
    fittedCell_ = grid->cellSize;
    fittedScale_ = platform::Canvas::MappingOf(gameObject()).scale;
    std::map<std::string, std::vector<platform::Text*>> kinds;
    for (const auto& [id, rowRef] : listOfParameters) {
        GameObject* row = rowRef.Get();
        if (!row) continue;
        FitBoxToRow(row, grid->cellSize);
        for (ZorLabel* label : ZorComponent::CollectInTree<ZorLabel>(row, false))
            if (auto* text = label->gameObject()->GetComponent<platform::Text>())
                kinds[label->labelStyle + ":" + label->gameObject()->parent()->name + "/" + label->gameObject()->name]
                    .push_back(text);
    }
    for (const auto& [kind, texts] : kinds) SharedTextSize::Apply(texts);
}

void ParametersView::ApplyLayouts() {
    ZorView::ApplyLayouts(gameObject(), false);
    const platform::GridLayoutGroup* grid = gridLayoutGroup.Get();
    for (platform::ObjectRef* base : {&titleBase, &subTitleBase, &entryBase}) {
        GameObject* row = base->Get();
        if (!row) continue;
        // The rows take the cells' size: so does their base, whose layouts give the rows their geometry.
        if (auto* rect = row->GetComponent<RectTransform>(); rect && grid) rect->sizeDelta = grid->cellSize;
        ZorView::ApplyLayouts(row, false);
    }
    if (listFilled) FitRowsToCells();
}

void ParametersView::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    const platform::TemplateFields f(fields, ctx);
    f.Ref("titleText", titleText);
    f.Ref("viewHeader", viewHeader);
    f.RefObject("parameterGroupParent", parameterGroupParent);
    f.Ref("gridLayoutGroup", gridLayoutGroup);
    f.Ref("resizeCellGroup", resizeCellGroup);
    f.RefObject("backButton", backButton);
    f.RefObject("nextButton", nextButton);
    f.RefObject("previousButton", previousButton);
    f.RefObject("sectionTitlePrefab19", sectionTitlePrefab19);
    f.RefObject("sectionSubTitlePrefab19", sectionSubTitlePrefab19);
    f.RefObject("parameterPrefab19", parameterPrefab19);
}

} // namespace zorbalo
