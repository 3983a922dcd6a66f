// The coach news screen: the rows filled on the grid's first change, the count-down that closes it, and the
// closing that empties the news shown.
#include "screens/matchday/CoachNewsView.h"

#include <utility>

#include "foundation/BooleanObj.h"
#include "foundation/ZorList.h"
#include "model/Coach.h"
#include "platform/ui/Template.h"
#include "screens/matchday/ListRows.h"

namespace zorbalo {

void CoachNewsView::Awake() {
    RegisterHandler("BackButtonPressed", [this] { BackButtonPressed(); });
    RegisterHandler("OnGridChanged", [this] { OnGridChanged(); });
}

void CoachNewsView::Initialize(std::shared_ptr<ZorList> news) {
    SetViewTransparent(true);
    localNews = std::move(news);
    ResetView();
    Update();
}

void CoachNewsView::OnGridChanged() {
    CheckCurrentLayoutGroup();
    if (!listFilled) LoadNews();
}

void CoachNewsView::LoadNews() {
    {
        ListRows rows(*this, newsGroupParent.Get(), newsRowPrefab19.Get());
        const int count = localNews ? localNews->Count() : 0;
        for (int i = 0; i < count && rows.Ready(); ++i) {
            const auto* item = dynamic_cast<const Coach::CoachEventNews*>((*localNews)[i].get());
            if (!item) continue;
            // A firing followed by a hiring or an invitation takes two rows, the firing first.
            for (int number = 1; number <= item->GetNumNews(); ++number)
                item->FillNewsPrefab(rows.NewRow(), number);
        }
    }
    listFilled = true;
    ForceRearrangeElements();
    StartCoroutine(ISetViewTransparent(false), "CoachNewsView.ISetViewTransparent");
}

// ---- Closing ---------------------------------------------------------------------------------------------

void CoachNewsView::BackButtonPressed() {
    backPressed->Value(true);
    Close();
}

void CoachNewsView::Close() {
    if (IsClosed()) return;
    if (localNews) localNews->Clear();
    ZorView::Close();
}

void CoachNewsView::TimeIsUp() { BackButtonPressed(); }

// ---- Layout and frames -----------------------------------------------------------------------------------

void CoachNewsView::ForceRearrangeElements() { forceRearrange = REARRANGE_FRAMES; }

void CoachNewsView::ApplyLayouts() {
    if (forceRearrange <= 0) ForceRearrangeElements();
    ZorView::ApplyLayouts();
}

void CoachNewsView::Update() {
    RestartOnPointerPress();
    ZorView::Update();
}

void CoachNewsView::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    const platform::TemplateFields f(fields, ctx);
    f.RefObject("newsRowPrefab19", newsRowPrefab19);
    f.Ref("newsGroupParent", newsGroupParent);
    ReportUnknownFields(fields, ctx, {"newsRowPrefab19", "newsGroupParent"});
}

} // namespace zorbalo
