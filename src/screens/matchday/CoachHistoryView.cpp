// The coach history screen: the events reversed into a list of their own and one row each, filled on the
// grid's first change.
#include "screens/matchday/CoachHistoryView.h"

#include <string>
#include <utility>

#include "foundation/Util.h"
#include "foundation/ZorList.h"
#include "model/Coach.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Template.h"
#include "platform/ui/Text.h"
#include "screens/matchday/ListRows.h"

namespace zorbalo {

using platform::GameObject;

namespace {

void SetText(const GameObject* row, std::string_view child, std::string value) {
    if (platform::Text* text = Util::GetGameObjectText(row, child)) text->text = std::move(value);
}

void FillRow(GameObject* row, const Coach::CoachEvent& event) {
    const std::shared_ptr<platform::Sprite> picture = event.GetMessageImage();
    Util::SetGameObjectActive(row, "Icon", picture != nullptr);
    if (platform::Image* icon = Util::GetGameObjectImage(row, "Icon")) icon->sprite = picture;
    SetText(row, "Year", std::to_string(event.seasonNumber));
    SetText(row, "Event", event.GetShortDescription(CoachEventShortDescription::Event));
    SetText(row, "Desc", event.GetShortDescription(CoachEventShortDescription::Desc));
}

} // namespace

void CoachHistoryView::Awake() {
    RegisterHandler("BackButtonPressed", [this] { BackButtonPressed(); });
    RegisterHandler("OnGridChanged", [this] { OnGridChanged(); });
}

void CoachHistoryView::Initialize(std::shared_ptr<ZorLimitedList> events) {
    SetViewTransparent(true);
    history = std::move(events);
    ResetView();
    Update();
}

void CoachHistoryView::OnGridChanged() {
    CheckCurrentLayoutGroup();
    if (!listFilled) FillHistory();
}

void CoachHistoryView::FillHistory() {
    const int count = history ? history->Count() : 0;
    ZorLimitedList newestFirst(count);
    for (int i = count - 1; i >= 0; --i)
        newestFirst.Add((*history)[i]);
    {
        ListRows rows(*this, historyGroup.Get(), historyRowPrefab19.Get());
        for (int i = 0; i < newestFirst.Count() && rows.Ready(); ++i)
            if (const auto* event = dynamic_cast<const Coach::CoachEvent*>(newestFirst[i].get()))
                FillRow(rows.NewRow(), *event);
    }
    listFilled = true;
    ZorView::ForceRearrangeElements();
    StartCoroutine(ISetViewTransparent(false), "CoachHistoryView.ISetViewTransparent");
}

void CoachHistoryView::BackButtonPressed() { Close(); }

void CoachHistoryView::Update() {
    if (LanguageChanged()) ResetView();
    ZorView::Update();
}

void CoachHistoryView::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    const platform::TemplateFields f(fields, ctx);
    f.RefObject("historyRowPrefab19", historyRowPrefab19);
    f.Ref("historyGroup", historyGroup);
    ReportUnknownFields(fields, ctx, {"historyRowPrefab19", "historyGroup"});
}

} // namespace zorbalo
