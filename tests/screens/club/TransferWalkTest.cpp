// Walks through a coach's transfers from his club screen, pressing what he presses. The finance menu opens the
// search, where he asks for defenders of one club's squad by a part of their names and a skill range, sorts
// them by skill, highest first, and buys the first; after the message the search shown again no longer offers
// him and the money shown has dropped, on the search screen and back on the club screen. Then he taps a squad
// player's row, steps to the next player on the card and back, and sells him from the card's market value: his
// row shows him sold and the money rises. Last, the finance menu's offers open the sell screen, where he sells
// one more player.
//
// The skill sliders are set through their components (a drag lands on a value that depends on the slider's
// pixel width); everything else is pressed where it shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "TeamMainFixture.h"
#include "foundation/LanguageController.h"
#include "foundation/ListOfParameters.h"
#include "foundation/Util.h"
#include "model/Bank.h"
#include "model/ListOfPlayers.h"
#include "model/ListOfTeams.h"
#include "model/Player.h"
#include "model/PlayerBase.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "screens/club/PlayerBuyView.h"
#include "screens/club/PlayerDetailsView.h"
#include "screens/club/PlayerSellView.h"
#include "world/DataManager.h"

namespace zorbalo::testing {
namespace {

using Answer = ClubTurn::Answer;

constexpr const char* kClub = "_Canvas/TeamMainView";
constexpr const char* kBuy = "_Canvas/PlayerBuyView";
constexpr const char* kBuyOptions = "_Canvas/PlayerBuyView/SearchPanel/Options/";
constexpr const char* kBuyRows = "_Canvas/PlayerBuyView/PlayersFoundPanel/TablePanel/Viewport/Content";
constexpr const char* kPicker = "_Canvas/ParametersView";
constexpr const char* kPickerRows = "_Canvas/ParametersView/GridPanel/Viewport/Content/";
constexpr const char* kSell = "_Canvas/PlayerSellView";
constexpr const char* kSellRows = "_Canvas/PlayerSellView/TablePanel/Viewport/Content";

class TransferWalkTest : public TeamMainTest {
protected:
    // Every club and player in the world's lists, the computer clubs' squads counted as the sale rules count them
    // and their players on the market.
    void FillMarket() {
        for (int t = 0; t < divisions[0]->teams.Count(); ++t) {
            const auto team = divisions[0]->teams.Get(t);
            dataManager->allTeams->Add(team);
            if (team != human) {
                team->ResetNumPlayersAccountable();
                team->UpdateDirectSellPrices();
            }
            for (int p = 0; p < team->Players()->Count(); ++p) dataManager->allPlayers->Add(team->Players()->Player(p));
        }
    }

    // The finance menu from its main button, then its entry by name.
    void PressFinanceEntry(const std::string& item) {
        ASSERT_TRUE(harness->Press(std::string(kClub) + "/MainButtons/FinanceButton"));
        harness->RunFrames(ClubTurn::kShowFrames);
        ASSERT_TRUE(harness->Press(std::string(kClub) + "/MenuPanel/MenuFrame/MenuGroup/" + item)) << item;
        harness->RunFrames(ClubTurn::kShowFrames);
    }
    // Opens a picker with its button and chooses the row of that key; the picker's back button saves it.
    void Pick(const std::string& button, const std::string& key) {
        ASSERT_TRUE(harness->Press(std::string(kBuy) + "/" + button));
        harness->RunFrames(ClubTurn::kShowFrames);
        ASSERT_TRUE(harness->Press(kPickerRows + key + "/ParameterCheckbox")) << key;
        ASSERT_TRUE(harness->Press(std::string(kPicker) + "/BackButton"));
        harness->RunFrames(ClubTurn::kShowFrames);
        ASSERT_FALSE(UiHarness::Find(kPicker));
    }
    void Search() {
        ASSERT_TRUE(harness->Press(std::string(kBuy) + "/SearchPanel/SearchButton"));
        harness->RunFrames(ClubTurn::kShowFrames);
    }
    static std::vector<std::string> BuyRowNames() {
        std::vector<std::string> names;
        for (const platform::GameObject* row : ListRowsAt(kBuyRows)) names.push_back(CellText(row, "Name"));
        return names;
    }
    static std::string BuyMoney() { return UiHarness::ReadText(std::string(kBuy) + "/MoneyBar/MoneyTotal"); }
    // The question or message on top: its text, then the answer's button pressed.
    std::string Answered(Answer answer) {
        DialogPopUpView* top = ClubTurn::TopPopUp();
        const std::string text = ClubTurn::TextOf(top);
        EXPECT_TRUE(ClubTurn::Press(*harness, top, answer)) << "no such answer to \"" << text << "\"";
        harness->RunFrames(ClubTurn::kShowFrames);
        return text;
    }

    // The squad in the order of the club screen's rows.
    std::vector<std::shared_ptr<Player>> RowOrder(const TeamMainView& club) const {
        std::vector<std::shared_ptr<Player>> order;
        platform::GameObject* grid = club.playerGroup->gameObject();
        for (int i = 0; i < grid->ChildCount(); ++i)
            for (const auto& [player, row] : club.playerObjList)
                if (row.Get() == grid->Child(i)) order.push_back(player);
        return order;
    }
    // The card's market value button, where the card shows it.
    static std::string MarketValueButton(const PlayerDetailsView& card) {
        const std::string label = LanguageController::Translate("PLAYER_MARKET_VALUE");
        for (int i = 0; i < card.playerParameters->Count(); ++i) {
            auto entry = card.playerParameters->Parameter(i);
            if (entry->displayName != label || !entry->RowObject()) continue;
            if (platform::GameObject* b = entry->RowObject()->FindPath("ParameterButton/Button"))
                return UiHarness::RootPath(b);
        }
        return "<no market value button>";
    }
    static std::shared_ptr<platform::Sprite> RowLock(const TeamMainView& club, const std::shared_ptr<Player>& p) {
        platform::GameObject* icon = club.playerObjList.at(p)->FindPath("Icon");
        auto* image = icon && icon->activeSelf() ? icon->GetComponent<platform::Image>() : nullptr;
        return image ? image->sprite : nullptr;
    }
};

TEST_F(TransferWalkTest, ACoachBuysFromTheSearchThenSellsFromTheCardAndFromTheSellScreen) {
    MakeWorld();
    const auto seller = divisions[0]->teams.Get(2);
    const auto bidder = divisions[0]->teams.Get(3);
    bidder->TeamBank()->AddMoney(80'000'000);
    FillMarket();
    // Money for any of the seller's players twice over (their prices follow the game's price level).
    int64_t dearest = 0;
    for (int p = 0; p < seller->Players()->Count(); ++p)
        dearest = std::max(dearest, seller->Players()->Player(p)->directSellPrice);
    human->TeamBank()->AddMoney(2 * dearest);
    TeamMainView* club = Open();
    ASSERT_NE(club, nullptr);
    ClubTurn::AnswerAll(*harness, Answer::Ok);
    harness->RunFrames(ClubTurn::kShowFrames);
    const int64_t start = human->Money();
    EXPECT_EQ(club->bankAmount->text, Util::MoneyString(start));

    // 1. The search from the finance menu: a part of the seller's players' names, defenders, skills 50 to 80.
    PressFinanceEntry("TEAM_FINANCEPLAYERBUYBUTTON");
    auto* buy = UiHarness::FindComponent<PlayerBuyView>(kBuy);
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(BuyMoney(), "Money: " + Util::MoneyString(start));
    // "Jogador 2 0" … "Jogador 2 24": the seller's squad, typed in small letters.
    const std::string firstName = seller->Players()->Player(0)->GetName();
    std::string namePart = firstName.substr(0, firstName.rfind(' ') + 1);
    std::transform(namePart.begin(), namePart.end(), namePart.begin(), [](unsigned char c) { return std::tolower(c); });
    ASSERT_TRUE(harness->Type(std::string(kBuyOptions) + "NameRow/InputField", namePart));
    Pick("SearchPanel/Options/PositionRow/Button", "Defender");
    EXPECT_EQ(UiHarness::ReadText(std::string(kBuyOptions) + "PositionRow/Button/Desc"), "Defender");
    UiHarness::FindComponent<platform::Slider>(std::string(kBuyOptions) + "MaxSkillRow/Slider")->SetValue(80);
    UiHarness::FindComponent<platform::Slider>(std::string(kBuyOptions) + "MinSkillRow/Slider")->SetValue(50);
    harness->RunFrames(2);
    Search();

    std::set<std::string> expected;
    for (int p = 0; p < seller->Players()->Count(); ++p) {
        const auto& player = seller->Players()->Player(p);
        if (player->position == PlayerPosition::Defender && player->skill >= 50 && player->skill <= 80)
            expected.insert(player->GetName());
    }
    ASSERT_GE(expected.size(), 3u) << "the squad has defenders of that range";
    const std::vector<std::string> found = BuyRowNames();
    EXPECT_EQ(std::set<std::string>(found.begin(), found.end()), expected)
        << "only the seller's defenders of that range, not the skills outside it nor the other clubs";

    // 2. Sorted by skill, highest first; the first row bought.
    Pick("PlayersFoundPanel/SortFieldButton", "Skill");
    Pick("PlayersFoundPanel/SortOrderButton", "Descending");
    std::vector<int> skills;
    for (const platform::GameObject* row : ListRowsAt(kBuyRows)) skills.push_back(std::stoi(CellText(row, "Skill")));
    ASSERT_EQ(skills.size(), expected.size());
    EXPECT_TRUE(std::is_sorted(skills.rbegin(), skills.rend())) << "highest skill first";
    const std::shared_ptr<Player> bought = buy->playersFound->Player(0);
    ASSERT_EQ(CellText(ListRowsAt(kBuyRows)[0], "Name"), bought->GetName());
    EXPECT_EQ(bought->skill, skills.front());
    const int64_t price = bought->directSellPrice;
    ASSERT_GT(price, 0);
    harness->TapAt(UiHarness::CenterOf(ListRowsAt(kBuyRows)[0]));
    harness->RunFrames(4);
    EXPECT_EQ(Answered(Answer::Yes), LanguageController::Translate("PLAYERBUY_CONFIRMBUY", bought->Name(), price));

    // 3. The message; after it the repeated search no longer offers him and the money shown has dropped.
    EXPECT_EQ(Answered(Answer::Ok), bought->Name() + " is yours. He joins the squad at the end of the day.");
    EXPECT_EQ(bought->SoldToTeam(), human.get());
    EXPECT_EQ(human->Money(), start - price);
    std::vector<std::string> again = BuyRowNames();
    EXPECT_EQ(again.size(), expected.size() - 1);
    EXPECT_EQ(std::find(again.begin(), again.end(), bought->GetName()), again.end());
    EXPECT_EQ(BuyMoney(), "Money: " + Util::MoneyString(start - price));
    // A new search from the criteria, which kept the coach's choices, finds the same.
    ASSERT_TRUE(harness->Press(std::string(kBuy) + "/PlayersFoundPanel/NewSearchButton"));
    harness->RunFrames(ClubTurn::kShowFrames);
    EXPECT_EQ(UiHarness::ReadText(std::string(kBuyOptions) + "NameRow/InputField"), namePart);
    Search();
    again = BuyRowNames();
    EXPECT_EQ(std::set<std::string>(again.begin(), again.end()).size(), expected.size() - 1);
    EXPECT_EQ(std::find(again.begin(), again.end(), bought->GetName()), again.end());
    // Back to the criteria, back to the club screen, which shows the money after the purchase.
    ASSERT_TRUE(harness->Press(std::string(kBuy) + "/PlayersFoundPanel/BackButton"));
    harness->RunFrames(ClubTurn::kShowFrames);
    ASSERT_TRUE(harness->Press(std::string(kBuy) + "/SearchPanel/BackButton"));
    harness->RunFrames(ClubTurn::kShowFrames);
    EXPECT_FALSE(UiHarness::Find(kBuy));
    EXPECT_EQ(club->bankAmount->text, Util::MoneyString(start - price));

    // 4. A squad player's card from his row: next shows the next row's player, previous the first again; the
    // market value sells him to his bidder.
    const std::vector<std::shared_ptr<Player>> rows = RowOrder(*club);
    ASSERT_EQ(rows.size(), static_cast<size_t>(human->Players()->Count()));
    const std::shared_ptr<Player> sold = rows[1];
    const std::shared_ptr<Player> next = rows[2];
    const std::shared_ptr<Player> other = rows[12];
    sold->SetBestOfferTeam(bidder.get());
    sold->SetBestOfferValue(1'200'000);
    other->SetBestOfferTeam(bidder.get());
    other->SetBestOfferValue(2'000'000);
    harness->TapAt(UiHarness::CenterOf(club->playerObjList.at(sold).Get()));
    harness->RunFrames(ClubTurn::kShowFrames);
    const auto cards = ClubTurn::OnCanvas<PlayerDetailsView>();
    ASSERT_EQ(cards.size(), 1u);
    PlayerDetailsView* card = cards.back();
    EXPECT_EQ(card->myPlayer, sold);
    const std::string cardPath = UiHarness::RootPath(card->gameObject());
    ASSERT_TRUE(harness->Press(cardPath + "/NextButton"));
    harness->RunFrames(2);
    EXPECT_EQ(card->myPlayer, next);
    EXPECT_EQ(club->selectedPlayer, next);
    ASSERT_TRUE(harness->Press(cardPath + "/PreviousButton"));
    harness->RunFrames(ClubTurn::kShowFrames);
    EXPECT_EQ(card->myPlayer, sold);
    EXPECT_EQ(club->selectedPlayer, sold);

    const int64_t beforeSale = human->Money();
    ASSERT_TRUE(harness->Press(MarketValueButton(*card)));
    harness->RunFrames(4);
    EXPECT_NE(Answered(Answer::Yes).find(Util::MoneyString(1'200'000)), std::string::npos)
        << "the question names the bid";
    EXPECT_NE(Answered(Answer::Ok).find(bidder->Name()), std::string::npos) << "the message names the buyer";
    EXPECT_EQ(sold->SoldToTeam(), bidder.get());
    EXPECT_EQ(human->Money(), beforeSale + 1'200'000);
    EXPECT_EQ(club->bankAmount->text, Util::MoneyString(beforeSale + 1'200'000));
    EXPECT_EQ(RowLock(*club, sold), PlayerBase::LockedIconSold()) << "his row shows him sold";
    EXPECT_EQ(card->myPlayer, sold);
    ASSERT_TRUE(harness->Press(cardPath + "/BackButton"));
    harness->RunFrames(ClubTurn::kShowFrames);
    EXPECT_TRUE(ClubTurn::OnCanvas<PlayerDetailsView>().empty());

    // 5. The sell screen from the finance menu's offers: only the other bid is left; selling him adds its price.
    ASSERT_NE(other->BestOfferTeam(), nullptr) << "his bid stands after the first sale";
    const int64_t otherBid = other->BestOfferValue();
    PressFinanceEntry("MENU_TEAMPLAYEROFFERS");
    ASSERT_NE(UiHarness::FindComponent<PlayerSellView>(kSell), nullptr);
    ASSERT_EQ(ListRowsAt(kSellRows).size(), 1u);
    EXPECT_EQ(CellText(ListRowsAt(kSellRows)[0], "Name"), other->GetName());
    harness->TapAt(UiHarness::CenterOf(ListRowsAt(kSellRows)[0]));
    harness->RunFrames(4);
    EXPECT_EQ(Answered(Answer::Yes), "Sell " + other->GetName() + " for " + Util::MoneyString(otherBid) + "?");
    Answered(Answer::Ok);
    EXPECT_EQ(other->SoldToTeam(), bidder.get());
    EXPECT_TRUE(ListRowsAt(kSellRows).empty());
    ASSERT_TRUE(harness->Press(std::string(kSell) + "/BackButton"));
    harness->RunFrames(ClubTurn::kShowFrames);
    EXPECT_FALSE(UiHarness::Find(kSell));
    EXPECT_EQ(human->Money(), beforeSale + 1'200'000 + otherBid);
    EXPECT_EQ(club->bankAmount->text, Util::MoneyString(human->Money()));
    EXPECT_EQ(RowLock(*club, other), PlayerBase::LockedIconSold());
}

} // namespace
} // namespace zorbalo::testing
