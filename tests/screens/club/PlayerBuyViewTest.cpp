// The transfer search through the harness: the coach's record made on the first opening and shown again on the
// next, the 50 first matches in world order before the sort and the re-sort of the same 50, the four pickers'
// marking and saving, the sliders' ranges, nobody found, a refused and a confirmed purchase with the repeated
// search, and a second row press while a purchase is asked.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/ListOfParameters.h"
#include "foundation/Util.h"
#include "model/Coach.h"
#include "screens/club/PlayerBuyFixture.h"

namespace zorbalo::testing {
namespace {

using SortField = PlayerBuyView::SortField;
using SortOrder = PlayerBuyView::SortOrder;

TEST_F(PlayerBuyTest, TheFirstOpeningMakesTheDefaultRecordAndTheNextShowsTheSavedOne) {
    MakeMarket(1, 1234000);
    ASSERT_FALSE(club->Coach()->searchOptions);
    PlayerBuyView* view = Open();
    ASSERT_TRUE(view);
    const auto& options = club->Coach()->searchOptions;
    ASSERT_TRUE(options);
    EXPECT_EQ(options->playerName, "");
    EXPECT_FALSE(options->filterByPosition);
    EXPECT_FALSE(options->filterByBehaviour);
    EXPECT_FALSE(options->starPlayer);
    EXPECT_FALSE(options->filterByNationality);
    EXPECT_EQ(options->minSkill, 1);
    EXPECT_EQ(options->maxSkill, 99);
    EXPECT_EQ(options->sortCriteria.sortField, SortField::Price);
    EXPECT_EQ(options->sortCriteria.sortOrder, SortOrder::Ascending);

    EXPECT_TRUE(PanelShown("SearchPanel"));
    EXPECT_FALSE(PanelShown("PlayersFoundPanel"));
    EXPECT_EQ(Option("PositionRow/Button/Desc"), "Any");
    EXPECT_EQ(Option("PositionRow/Button/Value"), "0");
    EXPECT_EQ(Option("BehaviourRow/Button/Value"), "0");
    EXPECT_EQ(Option("MinSkillRow/Value"), "1");
    EXPECT_EQ(Option("MaxSkillRow/Value"), "99");
    EXPECT_EQ(UiHarness::ReadText(std::string(kScreen) + "/MoneyBar/MoneyTotal"),
              "Money: " + Util::MoneyString(1234000));
    EXPECT_EQ(UiHarness::ReadText(std::string(kScreen) + "/MoneyBar/SearchLimit"), "At most 50 players");
    EXPECT_EQ(UiHarness::ReadText(std::string(kScreen) + "/PlayersFoundPanel/SortFieldButton/Text"), "Price");
    EXPECT_EQ(UiHarness::ReadText(std::string(kScreen) + "/PlayersFoundPanel/SortOrderButton/Text"), "Ascending");
    // The criteria rows are shaded in turn, the first light.
    std::vector<platform::GameObject*> criteria;
    platform::GameObject* group = view->optionsGroup.Get();
    for (int i = 0; i < group->ChildCount(); ++i) criteria.push_back(group->Child(i));
    ExpectListShading(criteria);

    view->BackPressed();
    harness->RunFrames(2);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(UiHarness::Find(kScreen));

    // The record as a coach left it: a position, a behaviour (FairPlay, value 1, is code 2), a name, a range.
    options->playerName = "ab";
    options->filterByPosition = true;
    options->playerPosition = PlayerPosition::Defender;
    options->filterByBehaviour = true;
    options->playerBehaviour = PlayerBehaviour::FairPlay;
    options->minSkill = 30;
    options->maxSkill = 70;
    options->starPlayer = true;
    options->sortCriteria = {SortField::Skill, SortOrder::Descending};
    ASSERT_TRUE(Open());
    EXPECT_EQ(UiHarness::FindComponent<platform::InputField>(std::string(kOptions) + "NameRow/InputField")->text(), "ab");
    EXPECT_EQ(Option("PositionRow/Button/Desc"), "Defender");
    EXPECT_EQ(Option("PositionRow/Button/Value"), "2");
    EXPECT_EQ(Option("BehaviourRow/Button/Desc"), Player::GetBehaviourDesc(PlayerBehaviour::FairPlay));
    EXPECT_EQ(Option("BehaviourRow/Button/Value"), "2");
    EXPECT_EQ(SliderAt("MinSkillRow")->value(), 30.0f);
    EXPECT_EQ(SliderAt("MaxSkillRow")->value(), 70.0f);
    EXPECT_EQ(Option("MinSkillRow/Value"), "30");
    EXPECT_EQ(Option("MaxSkillRow/Value"), "70");
    EXPECT_TRUE(UiHarness::FindComponent<platform::Toggle>(std::string(kOptions) + "StarRow/Toggle")->isOn());
    EXPECT_FALSE(UiHarness::FindComponent<platform::Toggle>(std::string(kOptions) + "NationalityRow/Toggle")->isOn());
    EXPECT_EQ(UiHarness::ReadText(std::string(kScreen) + "/PlayersFoundPanel/SortFieldButton/Text"), "Skill");
    EXPECT_EQ(UiHarness::ReadText(std::string(kScreen) + "/PlayersFoundPanel/SortOrderButton/Text"), "Descending");
}

TEST_F(PlayerBuyTest, TheSearchTakesTheFirstFiftyInWorldOrderThenSortsThemAndResortsTheSameFifty) {
    MakeMarket(4, 50000000);
    // A club whose coach plays on this device sits between the first two computer clubs: none of his players
    // is offered, nor any of the buying club's (first in the list).
    auto hotSeat = MakeClub("Rival presente");
    MakePresent(*hotSeat);
    hotSeat->UpdateDirectSellPrices();
    auto& world = *dataManager->allPlayers;
    for (int p = 0; p < hotSeat->Players()->Count(); ++p) world.Insert(25 + 25, hotSeat->Players()->Player(p));

    PlayerBuyView* view = Open();
    ASSERT_TRUE(view);
    Search();
    ASSERT_TRUE(PanelShown("PlayersFoundPanel"));
    EXPECT_FALSE(PanelShown("SearchPanel"));
    // Exactly the two first computer clubs' squads: the first 50 matches in the world's order.
    std::set<std::string> expected;
    for (int r = 0; r < 2; ++r)
        for (int p = 0; p < 25; ++p) expected.insert(rivals[static_cast<size_t>(r)]->Players()->Player(p)->GetName());
    const std::vector<std::string> names = RowNames();
    ASSERT_EQ(names.size(), 50u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);
    EXPECT_EQ(view->playersFound->Count(), 50);
    // Sorted by price, lowest first; every row shows its club and its price.
    for (int i = 0; i + 1 < view->playersFound->Count(); ++i)
        EXPECT_LE(view->playersFound->Player(i)->directSellPrice, view->playersFound->Player(i + 1)->directSellPrice);
    const auto rows = Rows();
    EXPECT_EQ(CellText(rows[0], "Value"), Util::MoneyString(view->playersFound->Player(0)->directSellPrice));
    EXPECT_EQ(CellText(rows[0], "Team"), view->playersFound->Player(0)->Team()->Name());
    ExpectListShading(rows);
    EXPECT_EQ(Opacity(std::string(kScreen) + "/PlayersFoundPanel"), 1.0f) << "visible after its fade-in";

    // A new sort takes the same 50, even though the world now offers others first.
    for (int p = 0; p < 25; ++p) rivals[0]->Players()->Player(p)->directSellPrice = 0;
    ASSERT_TRUE(harness->Press(std::string(kScreen) + "/PlayersFoundPanel/SortFieldButton"));
    harness->RunFrames(ScreenTest::SHOW_FRAMES);
    Choose("Skill");
    ASSERT_TRUE(harness->Press(std::string(kScreen) + "/PlayersFoundPanel/SortOrderButton"));
    harness->RunFrames(ScreenTest::SHOW_FRAMES);
    Choose("Descending");
    const std::vector<std::string> resorted = RowNames();
    EXPECT_EQ(std::set<std::string>(resorted.begin(), resorted.end()), expected);
    std::vector<int> skills;
    for (const platform::GameObject* row : Rows()) skills.push_back(std::stoi(CellText(row, "Skill")));
    EXPECT_TRUE(std::is_sorted(skills.rbegin(), skills.rend())) << "highest skill first";
    EXPECT_EQ(UiHarness::ReadText(std::string(kScreen) + "/PlayersFoundPanel/SortFieldButton/Text"), "Skill");
    EXPECT_EQ(UiHarness::ReadText(std::string(kScreen) + "/PlayersFoundPanel/SortOrderButton/Text"), "Descending");

    // Choosing the current field again neither sorts nor rebuilds: the very same row objects stay.
    const auto before = Rows();
    ASSERT_TRUE(harness->Press(std::string(kScreen) + "/PlayersFoundPanel/SortFieldButton"));
    harness->RunFrames(ScreenTest::SHOW_FRAMES);
    EXPECT_TRUE(Marked("Skill"));
    ASSERT_TRUE(harness->Press(std::string(kPicker) + "/BackButton"));
    harness->RunFrames(ScreenTest::SHOW_FRAMES);
    EXPECT_EQ(Rows(), before);
}

TEST_F(PlayerBuyTest, EachPickerMarksTheRecordsChoiceAndSavesTheNewOne) {
    MakeMarket(2, 1000000);
    PlayerBuyView* view = Open();
    ASSERT_TRUE(view);
    const auto& options = club->Coach()->searchOptions;
    struct Case {
        const char* button;
        const char* title;
        const char* marked; // the row marked on opening
        const char* chosen;
        const char* desc;   // what the criteria panel or the result panel then shows, "" when not checked
        const char* shown;  // its path under the screen
        const char* code;   // the filter's code afterwards, "" for the sorts
    };
    const Case cases[] = {
        {"SearchPanel/Options/PositionRow/Button", "Position", "any", "Forward", "Forward",
         "SearchPanel/Options/PositionRow/Button/Desc", "4"},
        {"SearchPanel/Options/PositionRow/Button", "Position", "Forward", "Goalkeeper", "Goalkeeper",
         "SearchPanel/Options/PositionRow/Button/Desc", "1"},
        {"SearchPanel/Options/PositionRow/Button", "Position", "Goalkeeper", "any", "Any",
         "SearchPanel/Options/PositionRow/Button/Desc", "0"},
        {"SearchPanel/Options/BehaviourRow/Button", "Behaviour", "any", "Rascal", "",
         "SearchPanel/Options/BehaviourRow/Button/Desc", "7"},
        {"SearchPanel/Options/BehaviourRow/Button", "Behaviour", "Rascal", "FairPlay", "",
         "SearchPanel/Options/BehaviourRow/Button/Desc", "2"},
        {"PlayersFoundPanel/SortFieldButton", "Sort by", "Price", "Team", "Club", "PlayersFoundPanel/SortFieldButton/Text", ""},
        {"PlayersFoundPanel/SortOrderButton", "Order", "Ascending", "Descending", "Descending",
         "PlayersFoundPanel/SortOrderButton/Text", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.chosen);
        // The sort buttons are on the result panel: search first.
        if (std::string(c.button).starts_with("PlayersFound") && !PanelShown("PlayersFoundPanel")) Search();
        if (std::string(c.button).starts_with("SearchPanel") && !PanelShown("SearchPanel")) {
            view->SearchBackPressed();
            harness->RunFrames(ScreenTest::SHOW_FRAMES);
        }
        ASSERT_TRUE(harness->Press(std::string(kScreen) + "/" + c.button));
        harness->RunFrames(ScreenTest::SHOW_FRAMES);
        EXPECT_EQ(UiHarness::ReadText(std::string(kPicker) + "/TitleBar/Title"), c.title);
        EXPECT_TRUE(Marked(c.marked));
        EXPECT_FALSE(Marked(c.chosen));
        Choose(c.chosen);
        EXPECT_FALSE(UiHarness::Find(kPicker));
        if (*c.desc) {
            EXPECT_EQ(UiHarness::ReadText(std::string(kScreen) + "/" + c.shown), c.desc);
        }
        if (*c.code) {
            const std::string value = std::string(c.shown).substr(0, std::string(c.shown).size() - 4) + "Value";
            EXPECT_EQ(UiHarness::ReadText(std::string(kScreen) + "/" + value), c.code);
        }
    }
    EXPECT_FALSE(options->filterByPosition);
    EXPECT_TRUE(options->filterByBehaviour);
    EXPECT_EQ(options->playerBehaviour, PlayerBehaviour::FairPlay);
    EXPECT_EQ(options->sortCriteria.sortField, SortField::Team);
    EXPECT_EQ(options->sortCriteria.sortOrder, SortOrder::Descending);
    // The rows follow the new sort: clubs' names from the last.
    EXPECT_EQ(CellText(Rows().front(), "Team"), "Rival 1");
    EXPECT_EQ(CellText(Rows().back(), "Team"), "Rival 0");

    // A saved list with two marked rows: the last one wins.
    PlayerBuyView::positionSelected = {false, false, true, false, true};
    ListOfParameters twoMarked;
    PlayerBuyView::ManagePositions(Util::ManageOption::CreateParameter, twoMarked);
    view->PositionsSaved(twoMarked);
    EXPECT_TRUE(options->filterByPosition);
    EXPECT_EQ(options->playerPosition, PlayerPosition::Forward);
}

TEST_F(PlayerBuyTest, TheSlidersKeepTheMinimumAtMostTheMaximumAndTheAgesGoNowhere) {
    MakeMarket(1, 1000000);
    ASSERT_TRUE(Open());
    struct Case {
        const char* moved;
        float to;
        float min, max;
        const char* prefix; // "Skill" or "Age"
    };
    // Skill starts at 1..99, age at the template's 16..40.
    const Case cases[] = {
        {"MaxSkillRow", 60, 1, 60, "Skill"},  {"MinSkillRow", 80, 80, 80, "Skill"},
        {"MaxSkillRow", 20, 20, 20, "Skill"}, {"MinSkillRow", 10, 10, 20, "Skill"},
        {"MinAgeRow", 35, 35, 40, "Age"},     {"MaxAgeRow", 18, 18, 18, "Age"},
        {"MinAgeRow", 30, 30, 30, "Age"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.moved) + " " + std::to_string(c.to));
        SliderAt(c.moved)->SetValue(c.to);
        const std::string minRow = std::string("Min") + c.prefix + "Row", maxRow = std::string("Max") + c.prefix + "Row";
        EXPECT_EQ(SliderAt(minRow)->value(), c.min);
        EXPECT_EQ(SliderAt(maxRow)->value(), c.max);
        EXPECT_EQ(Option(minRow + "/Value"), std::to_string(static_cast<int>(c.min)));
        EXPECT_EQ(Option(maxRow + "/Value"), std::to_string(static_cast<int>(c.max)));
    }
    // The search stores the skill range; the ages stay as they were, and every player shown is in range.
    SliderAt("MinSkillRow")->SetValue(45);
    SliderAt("MaxSkillRow")->SetValue(60);
    Search();
    const auto& options = club->Coach()->searchOptions;
    EXPECT_EQ(options->minSkill, 45);
    EXPECT_EQ(options->maxSkill, 60);
    EXPECT_EQ(options->minAge, 0);
    EXPECT_EQ(options->maxAge, 0);
    ASSERT_FALSE(Rows().empty());
    for (const platform::GameObject* row : Rows()) {
        const int skill = std::stoi(CellText(row, "Skill"));
        EXPECT_TRUE(skill >= 45 && skill <= 60) << skill;
    }
}

TEST_F(PlayerBuyTest, NobodyFoundSaysSoAndGoesBackToTheCriteria) {
    MakeMarket(1, 1000000);
    ASSERT_TRUE(Open());
    ASSERT_TRUE(harness->Type(std::string(kOptions) + "NameRow/InputField", "Nobody Of That Name"));
    Search();
    EXPECT_EQ(UiHarness::ReadText(std::string(kDialog) + "Description"), "No player on sale matches your search.");
    ASSERT_TRUE(harness->Press(std::string(kDialog) + "Buttons/OkButton"));
    harness->RunFrames(4);
    EXPECT_TRUE(PanelShown("SearchPanel"));
    EXPECT_FALSE(PanelShown("PlayersFoundPanel"));
    EXPECT_EQ(club->Coach()->searchOptions->playerName, "Nobody Of That Name");
}

TEST_F(PlayerBuyTest, ARefusedPurchaseChangesNothingAndASecondPressWaitsForTheAnswer) {
    MakeMarket(2, 1000); // far too little for anyone
    PlayerBuyView* view = Open();
    Search();
    ASSERT_FALSE(Rows().empty());
    const int screens = LiveScreens();
    harness->TapAt(UiHarness::CenterOf(Rows()[0]));
    harness->RunFrames(4);
    EXPECT_TRUE(view->isBuying);
    EXPECT_EQ(UiHarness::ReadText(std::string(kDialog) + "Description"),
              "You cannot buy this player: the club does not have enough money.");
    // A press on another row while the message is open opens nothing more.
    view->PlayerSelected(view->playersFound->Player(1));
    harness->RunFrames(2);
    EXPECT_EQ(LiveScreens(), screens + 1);
    EXPECT_EQ(CountLogged(platform::LogLevel::Warning, "a purchase is in progress"), 1);

    ASSERT_TRUE(harness->Press(std::string(kDialog) + "Buttons/OkButton"));
    harness->RunFrames(4);
    EXPECT_FALSE(view->isBuying);
    EXPECT_EQ(CountLogged(platform::LogLevel::Info, "Player buy cancelled"), 1);
    EXPECT_EQ(club->Money(), 1000);
    EXPECT_EQ(dataManager->tradedPlayers->Count(), 0);
    EXPECT_EQ(LiveScreens(), screens);
}

TEST_F(PlayerBuyTest, AConfirmedPurchaseShowsTheNewMoneyAtOnceAndTheMessagesOkSearchesAgain) {
    MakeMarket(1, 90000000);
    PlayerBuyView* view = Open();
    Search();
    const std::shared_ptr<Player> bought = view->playersFound->Player(0);
    const int64_t price = bought->directSellPrice;
    const int shownBefore = static_cast<int>(Rows().size());
    harness->TapAt(UiHarness::CenterOf(Rows()[0]));
    harness->RunFrames(4);
    EXPECT_EQ(UiHarness::ReadText(std::string(kDialog) + "Description"),
              LanguageController::Translate("PLAYERBUY_CONFIRMBUY", bought->Name(), price));
    ASSERT_TRUE(harness->Press(std::string(kDialog) + "Buttons/YesButton"));
    harness->RunFrames(4);

    EXPECT_EQ(club->Money(), 90000000 - price);
    EXPECT_EQ(bought->SoldToTeam(), club.get());
    EXPECT_FALSE(view->isBuying);
    // The message is open and the money behind it is already the new one.
    EXPECT_EQ(UiHarness::ReadText(std::string(kDialog) + "Description"),
              bought->Name() + " is yours. He joins the squad at the end of the day.");
    EXPECT_EQ(UiHarness::ReadText(std::string(kScreen) + "/MoneyBar/MoneyTotal"),
              "Money: " + Util::MoneyString(90000000 - price));
    EXPECT_EQ(RowNames().front(), bought->GetName()) << "the old rows stay until the message is answered";

    ASSERT_TRUE(harness->Press(std::string(kDialog) + "Buttons/OkButton"));
    harness->RunFrames(ScreenTest::SHOW_FRAMES);
    const std::vector<std::string> again = RowNames();
    EXPECT_EQ(std::find(again.begin(), again.end(), bought->GetName()), again.end()) << "sold, so no longer offered";
    EXPECT_EQ(static_cast<int>(again.size()), shownBefore - 1);
    EXPECT_TRUE(PanelShown("PlayersFoundPanel"));
}

} // namespace
} // namespace zorbalo::testing
