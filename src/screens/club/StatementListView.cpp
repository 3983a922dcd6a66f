// The newest-first list of the bank statement and the gate incomes: rows built on the grid's first cell size.
#include "screens/club/StatementListView.h"

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Template.h"
#include "screens/matchday/ListRows.h"

namespace zorbalo {

using platform::GameObject;

// Builds a list of records once and keeps the screen transparent until that is done. Open hides
// the screen and resets it; the grid's first report of its size then leads through OnGridChanged
// to BuildRows. Derived screens supply the number of records, the filling of a row and whether the
// grid is emptied first.
void StatementListView::Awake() {
    RegisterHandler("OnGridChanged", [this] { OnGridChanged(); });
    RegisterHandler("BackPressed", [this] { BackPressed(); });
}

void StatementListView::Open() {
    SetViewTransparent(true);
    ResetView();
    Update();
}

void StatementListView::OnGridChanged() {
    CheckCurrentLayoutGroup();
    if (!listFilled) BuildRows(ClearsBeforeFilling());
}

void StatementListView::BackPressed() { Close(); }

void StatementListView::BuildRows(bool clearFirst) {
    {
        ListRows rows(*this, groupParent.Get(), rowTemplate.Get(), clearFirst);
        // listFilled is still false here, so the next grid change tries again.
        if (!rows.Ready()) return;
        // Counts down because the newest record is last: three records give rows for 2, 1 and 0,
        // and no records give no row.
        for (int index = RecordCount() - 1; index >= 0; --index)
            if (GameObject* row = rows.NewRow()) FillRow(row, index);
    }
    // Position 1 is the top of a vertical scroll, where the newest record stands.
    if (auto* scroll = gameObject()->GetComponentInChildren<platform::ScrollRect>(true))
        scroll->SetVerticalNormalizedPosition(1.0f);
    listFilled = true;
    ForceRearrangeElements();
    StartCoroutine(ISetViewTransparent(false), "StatementListView.ISetViewTransparent");
}

void StatementListView::Update() {
    if (LanguageChanged()) ResetView();
    ZorView::Update();
}

void StatementListView::ReadListFields(const nlohmann::json& fields, platform::TemplateContext& ctx,
                                       const char* gridField, const char* rowField) {
    const platform::TemplateFields f(fields, ctx);
    f.Ref(gridField, groupParent);
    f.RefObject(rowField, rowTemplate);
    ReportUnknownFields(fields, ctx, {gridField, rowField});
}

} // namespace zorbalo
