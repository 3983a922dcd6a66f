// One coach's career, newest first: for each event its season, picture, event and description. Only
// ScreenController::ShowCoachHistoryView creates it; nobody waits for it, its back button closes it, and the
// coach's event list is not changed.
#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/ObjectRef.h"
#include "ui/ZorView.h"

namespace zorbalo {

namespace platform {
class RectTransform;
class TemplateContext;
} // namespace platform

class ZorLimitedList;

class CoachHistoryView : public ZorView {
public:
    // ---- Set in the template ------------------------------------------------------------------------------
    platform::ObjectRef historyRowPrefab19;
    // The grid; the rows are created directly under it.
    platform::ComponentRef<platform::RectTransform> historyGroup;

    // ---- State --------------------------------------------------------------------------------------------
    bool listFilled = false;
    // The coach's own CoachEvent list, oldest first; read, never changed.
    std::shared_ptr<ZorLimitedList> history;

    void Awake() override;

    void Initialize(std::shared_ptr<ZorLimitedList> events);

    // Bound in the template.
    void BackButtonPressed();
    void OnGridChanged();

    void FillHistory();

    void Update() override;

    // Fields: "historyRowPrefab19", "historyGroup" (each {"$ref"}).
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);
};

} // namespace zorbalo
