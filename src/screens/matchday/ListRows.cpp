// One fill of a list screen's rows.
#include "screens/matchday/ListRows.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Template.h"
#include "screens/matchday/CompetitionView.h"
#include "ui/ZorView.h"

namespace zorbalo {

using platform::GameObject;

ListRows::ListRows(ZorView& view, platform::RectTransform* grid, const GameObject* rowTemplate, bool removeOldRows) {
    if (!grid) return;
    parent_ = grid->gameObject();
    if (removeOldRows) CompetitionView::DestroyRows(parent_);
    if (!rowTemplate) return;
    base_ = view.PreparePrefabBase(grid, rowTemplate);
    if (base_) view.ReloadElementsConfig(base_);
}

ListRows::~ListRows() {
    if (base_) GameObject::Destroy(base_);
}

GameObject* ListRows::NewRow() {
    GameObject* row = base_ ? platform::Template::Clone(base_, parent_) : nullptr;
    if (!row) return nullptr;
    row->SetActive(true);
    ZorView::DarkenListBackgroundObj(row, darkenThis_, darkenNext_);
    return row;
}

} // namespace zorbalo
