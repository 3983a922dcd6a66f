// The transfer log's rows.
#include "screens/club/PlayerMarketView.h"

#include <memory>
#include <string>
#include <string_view>

#include "foundation/Util.h"
#include "model/Player.h"
#include "model/Team.h"
#include "platform/ui/Text.h"
#include "world/PlayerTransferEvent.h"

namespace zorbalo {

// Fills the rows of the transfer log from a list of records handed over at opening. The base class
// opens the screen and asks for the number of records and for each row by index; this class
// supplies both from playerMarketList.
void PlayerMarketView::Awake() {
    StatementListView::Awake();
    RegisterHandler("BackButtonPressed", [this] { BackButtonPressed(); });
}

void PlayerMarketView::Initialize(const ZorLimitedList& transfers) {
    // Stored before Open, because the record count and the rows are read from it.
    playerMarketList = transfers;
    Open();
}

void PlayerMarketView::BackButtonPressed() {
    // Set before Close, so that code running during the close already sees it.
    backPressed = true;
    Close();
}

void PlayerMarketView::FillRow(platform::GameObject* row, int index) {
    const auto transfer = std::dynamic_pointer_cast<PlayerTransferEvent>(playerMarketList[index]);
    // A record of another type leaves its row unfilled.
    if (!transfer) return;
    // A player or club that no longer exists shows as an empty text, in the text's own colour.
    const Player* player = transfer->player.get();
    Util::SetGameObjectText(row, "PlayerName", player ? player->GetName() : std::string());
    Util::SetGameObjectText(row, "Position", player ? player->PositionCode() : std::string());
    // Taken from the record, not from the player, whose skill may have changed since.
    Util::SetGameObjectText(row, "Skill", std::to_string(transfer->skill));
    Util::SetGameObjectText(row, "Nationality", player ? player->Nationality() : std::string());
    const auto club = [row](std::string_view child, const Team* team) {
        platform::Text* text = Util::GetGameObjectText(row, child);
        if (!text) return;
        text->text = team ? team->Name() : std::string();
        if (team) text->color = team->GetCoachTextColor();
    };
    club("FromTeam", transfer->fromTeam.get());
    club("ToTeam", transfer->toTeam.get());
    Util::SetGameObjectText(row, "Price", Util::MoneyString(transfer->price));
}

void PlayerMarketView::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    ReadListFields(fields, ctx, "playerMarketGroupParent", "playerMarketRowPrefab19");
}

} // namespace zorbalo
