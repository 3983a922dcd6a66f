// The transfer log: the game's recorded transfers, newest first, each with the player, his position, the
// skill he was sold at, his nationality, the two clubs in their coaches' colours and the price. The rows are
// built once, from the log as it is when the screen opens; its back button closes it. A newest-first list
// like the bank statement, on the same base.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "foundation/ZorList.h"
#include "screens/club/StatementListView.h"

namespace zorbalo {

class PlayerTransferEvent;

class PlayerMarketView : public StatementListView {
public:
    // The log's records (PlayerTransferEvent), oldest first, as they were at the opening.
    ZorLimitedList playerMarketList{1};
    bool backPressed = false;

    void Awake() override;
    void Initialize(const ZorLimitedList& playerMarketList);

    // Bound in the template: sets backPressed and closes the screen.
    void BackButtonPressed();

    // Fields: "playerMarketGroupParent" (the grid), "playerMarketRowPrefab19" (the row), each {"$ref"}.
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);

protected:
    int RecordCount() const override { return playerMarketList.Count(); }
    bool ClearsBeforeFilling() const override { return true; }
    // "PlayerName", "Position", "Skill", "Nationality", "FromTeam", "ToTeam" and "Price".
    void FillRow(platform::GameObject* row, int index) override;
};

} // namespace zorbalo
