// The parameter grid: the one screen that draws every form and table described as a ListOfParameters (the
// options editor, the language picker, read-only tables, pickers, the local coach ranking) as a scrolling grid
// of rows, lets the user edit the editable rows and, on the way back, writes what the rows show into the list
// and hands the list to the caller's save action.
//
// The rows are copies of three row templates of the screen's template (a section title, a sub-section title and
// an entry row); an entry row carries one hidden control per kind of entry, named "ParameterInput",
// "ParameterCheckbox", "ParameterSlider", "ParameterReadOnly", "ParameterList", "ParameterButton" and
// "ParameterIcon", and the screen shows the one the entry's type uses. The rows are drawn when the grid first
// reports its cell size, so they are made at their real size.
//
// A save reads every row before it writes any: when one number row does not read, the list is left as it was,
// the save action is not called and the screen stays open for the user to correct it.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Task.h"
#include "foundation/BooleanObj.h"
#include "foundation/ListOfParameters.h"
#include "ui/ScreenController.h"
#include "ui/ZorView.h"

namespace zorbalo {

namespace platform {
class GridLayoutGroup;
class TemplateContext;
class Text;
} // namespace platform

class ResizeCellGroup;
class ViewHeader;

// What a drawn row is, for inspection (tests, a debugger); nothing reads it back.
class ParameterRowTag : public platform::Component {
public:
    int type = -1;
    int sectionId = -1;
    int subSectionId = -1;
    int number = -1;
};

class ParametersView : public ZorView {
public:
    using GridViewMode = zorbalo::GridViewMode;
    using SaveAction = std::function<void(ListOfParameters&)>;

    // The rows that fill the grid's height, by GridViewMode (Enlarged, Normal, Reduced, Compact), where the rows
    // keep their minimum height (the grid's cell group has it): a short grid shows fewer and scrolls.
    static constexpr std::array<int, 4> rowsInView{10, 16, 18, 20};
    static int RowsInView(GridViewMode mode);
    // The whole rows the grid shows now: those of the mode, or fewer where the rows keep their minimum height.
    int RowsShown() const;

    // The texts of the coach ranking that name a human coach begin with this.
    static constexpr std::string_view HUMAN_COACH_MARK = "<color=yellow>";

    // ---- Set in the template ----------------------------------------------------------------------------
    platform::ComponentRef<platform::Text> titleText;
    // Part of the template; the screen does not use it.
    platform::ComponentRef<ViewHeader> viewHeader;
    // The grid content: every row is its child.
    platform::ObjectRef parameterGroupParent;
    platform::ComponentRef<platform::GridLayoutGroup> gridLayoutGroup;
    platform::ComponentRef<ResizeCellGroup> resizeCellGroup;
    platform::ObjectRef backButton;
    // Hidden in the template; the player card uses them.
    platform::ObjectRef nextButton;
    platform::ObjectRef previousButton;
    // The row templates (of the template's one set of rows).
    platform::ObjectRef sectionTitlePrefab19;
    platform::ObjectRef sectionSubTitlePrefab19;
    platform::ObjectRef parameterPrefab19;

    const platform::GameObject* sectionTitlePrefab() const { return sectionTitlePrefab19.Get(); }
    const platform::GameObject* sectionSubTitlePrefab() const { return sectionSubTitlePrefab19.Get(); }
    const platform::GameObject* parameterPrefab() const { return parameterPrefab19.Get(); }

    // ---- State ------------------------------------------------------------------------------------------
    // The base rows of the last fill, sized to the cells and laid out, not attached to the grid: every row is
    // copied from one of them, and their layouts give the geometry of the rows' registered copies.
    platform::ObjectRef titleBase;
    platform::ObjectRef subTitleBase;
    platform::ObjectRef entryBase;
    SaveAction onSaveParameters;
    // Every drawn row by its entry's identifier, in drawing order.
    std::vector<std::pair<std::string, platform::ObjectRef>> listOfParameters;
    std::shared_ptr<ListOfParameters> allParameters = std::make_shared<ListOfParameters>();
    float secondsToClose = 0.0f;
    float secondsTimer = 0.0f;
    // Shared with the waits for the screen, which may read it after the screen is gone.
    std::shared_ptr<BooleanObj> backPressed = std::make_shared<BooleanObj>(false);
    bool listFilled = false;
    bool inCoachRanking = false;

    GridViewMode ViewMode() const { return viewMode_; }
    // Also gives the grid's cell group the rows in view of the mode.
    void ViewMode(GridViewMode mode);

    void Awake() override;
    void OnDestroy() override;

    // The screen becomes transparent until its rows are drawn; the title is a translation key. The rows are
    // drawn by the grid's first cell-size notice (OnGridChanged).
    void Initialize(std::string_view title, std::shared_ptr<ListOfParameters> parameters, SaveAction onSave,
                    GridViewMode mode, bool coachRanking);
    // New values into the rows drawn: the caller has refilled the list it gave to Initialize with entries of
    // the same identifiers, so the list argument itself is not read.
    void ReInitialize(std::string_view title, const std::shared_ptr<ListOfParameters>& parameters);

    // The grid's cell group reports a new cell size ("OnGridChanged" in the template).
    void OnGridChanged();
    // Draws every row anew (fullRedraw) or writes the entries' values into the rows drawn.
    void FillParameterList(bool fullRedraw);
    // Keeps the radio buttons of one section and sub-section exclusive.
    void RadioButtonChanged(const ZorParameter& fromParameter);
    // Reads every editable row; only when all of them read are the values written into the list and the save
    // action called. False when a row did not read (the list is then unchanged).
    bool SaveParameters();

    // The back button ("OnBackPressed"): with the button shown, saves and closes; a save that finds a row that
    // does not read keeps the screen open.
    virtual void OnBackPressed();
    // "OnPreviousPressed", "OnNextPressed": nothing here; the player card uses them.
    virtual void OnPreviousPressed();
    virtual void OnNextPressed();

    // Closes the screen through its back action after `seconds` without a touch (each touch starts the
    // count-down again); 0 or less: no count-down.
    void StartTimeToClose(float seconds);
    // Ends once the screen closed through its back action (or is gone). Reads only the flag and the reference,
    // so it may run on another object than the screen.
    static platform::Task WaitForInput(std::shared_ptr<BooleanObj> back, platform::ObjectRef screen);
    platform::Task WaitForInput() const;

    void ResetView() override;
    using ZorView::ResetView;
    // Two frames of layout passes, also when some are pending.
    void ForceRearrangeElements() override;
    using ZorView::ForceRearrangeElements;
    // A touch restarts the count-down.
    void Update() override;
    // The view's own layouts, then the three base rows'.
    void ApplyLayouts() override;
    using ZorView::ApplyLayouts;

    // Fields: "titleText", "viewHeader", "parameterGroupParent", "gridLayoutGroup", "resizeCellGroup",
    // "backButton", "nextButton", "previousButton", "sectionTitlePrefab19", "sectionSubTitlePrefab19",
    // "parameterPrefab19" (each {"$ref"}).
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);

private:
    platform::GameObject* RowOf(const std::string& id) const;
    platform::GameObject* MakeRow(const ZorParameter& entry, bool& darkenThis, bool& darkenNext);
    void FillRow(platform::GameObject* row, const std::shared_ptr<ZorParameter>& entry, bool fullRedraw);
    void DestroyBaseRows();
    platform::Task TimeToClose();
    // Scrolls the grid so that the human coaches found by the fill are in view.
    platform::Task GoToPosition();
    // What follows the rows' size: the boxes of the yes/no and radio rows (from the row's height) and one text
    // size for each kind of row text (its label style and its place in the row), so that one long label does not
    // leave its row in smaller print than the others. Run after a layout pass and when the cells or the canvas
    // scale change.
    void FitRowsToCells();

    GridViewMode viewMode_ = GridViewMode::Normal;
    // The coach ranking's markers: the row of the first human coach (0 when none, or when he is on row 0) and
    // of the last one less than a screenful below him.
    int firstHuman_ = 0;
    int lastHuman_ = 0;
    platform::TaskRef timeToClose_;
    platform::Vec2 fittedCell_{-1.0f, -1.0f};
    float fittedScale_ = -1.0f;
};

} // namespace zorbalo
