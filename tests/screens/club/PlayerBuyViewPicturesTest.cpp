// Pictures of the transfer search as a coach sees it, at a portrait phone's, a landscape phone's and a desktop
// window's size: the criteria panel, each of the four pickers with the record's choice marked, and a result of
// 50 rows. Each checks that nothing lies outside its canvas and that the texts that matter, every row's among
// them, were drawn whole on one line.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/resources/Resources.h"
#include "screens/club/PlayerBuyFixture.h"

namespace zorbalo::testing {
namespace {

class PlayerBuyViewPicturesTest : public PlayerBuyTest {
protected:
    void SetUp() override {
        PlayerBuyTest::SetUp();
        MakeMarket(3, 48750000);
        // A longer club name, as the shipped world has them.
        rivals[1]->SetName("União Recreativa do Porto Alto");
    }
    // The open picker at the three sizes, its rows drawn whole, then left without a change.
    void PickerPictures(const std::string& button, const std::string& name, const std::string& marked) {
        ASSERT_TRUE(harness->Press(std::string(kScreen) + "/" + button));
        Pictures(kPicker, name, {std::string(kPicker) + "/TitleBar/Title"}, kPickerContent, {"ParameterCheckbox/Desc"});
        EXPECT_TRUE(Marked(marked));
        ASSERT_TRUE(harness->Press(std::string(kPicker) + "/BackButton"));
        harness->RunFrames(ScreenTest::SHOW_FRAMES);
    }
};

TEST_F(PlayerBuyViewPicturesTest, TheCriteriaAndEachPicker) {
    // A coach who searched for aggressive players last time.
    club->Coach()->searchOptions = std::make_shared<Coach::PlayerSearchOptions>();
    club->Coach()->searchOptions->filterByBehaviour = true;
    club->Coach()->searchOptions->playerBehaviour = PlayerBehaviour::Aggressive;
    ASSERT_TRUE(Open());
    std::vector<std::string> texts = {std::string(kScreen) + "/TitleBar/Title",
                                      std::string(kScreen) + "/MoneyBar/MoneyTotal",
                                      std::string(kScreen) + "/MoneyBar/SearchLimit",
                                      std::string(kScreen) + "/SearchPanel/SearchButton/Text",
                                      std::string(kOptions) + "PositionRow/Button/Desc",
                                      std::string(kOptions) + "BehaviourRow/Button/Desc",
                                      std::string(kOptions) + "MinSkillRow/Value",
                                      std::string(kOptions) + "MaxSkillRow/Value",
                                      std::string(kOptions) + "NameRow/InputField/Placeholder"};
    for (const char* row : {"NameRow", "PositionRow", "BehaviourRow", "MinSkillRow", "MaxSkillRow", "MinAgeRow",
                            "MaxAgeRow", "StarRow", "NationalityRow"})
        texts.push_back(std::string(kOptions) + row + "/Label");
    Pictures(kScreen, "playerbuy-search", texts);
    EXPECT_EQ(Option("BehaviourRow/Button/Desc"), Player::GetBehaviourDesc(PlayerBehaviour::Aggressive));
    EXPECT_EQ(Option("StarRow/Label"), "Stars only");

    PickerPictures("SearchPanel/Options/PositionRow/Button", "playerbuy-picker-position", "any");
    PickerPictures("SearchPanel/Options/BehaviourRow/Button", "playerbuy-picker-behaviour", "Aggressive");
    Search();
    PickerPictures("PlayersFoundPanel/SortFieldButton", "playerbuy-picker-sortfield", "Price");
    PickerPictures("PlayersFoundPanel/SortOrderButton", "playerbuy-picker-sortorder", "Ascending");
}

// The longest texts of the four languages: Spanish.
TEST_F(PlayerBuyViewPicturesTest, TheCriteriaAndAResultInSpanish) {
    UseLanguage("ES");
    ASSERT_TRUE(Open());
    std::vector<std::string> texts = {std::string(kScreen) + "/TitleBar/Title", std::string(kScreen) + "/MoneyBar/MoneyTotal",
                                      std::string(kScreen) + "/MoneyBar/SearchLimit",
                                      std::string(kScreen) + "/SearchPanel/SearchButton/Text"};
    for (const char* row : {"NameRow", "PositionRow", "BehaviourRow", "MinSkillRow", "MaxSkillRow", "MinAgeRow",
                            "MaxAgeRow", "StarRow", "NationalityRow"})
        texts.push_back(std::string(kOptions) + row + "/Label");
    Pictures(kScreen, "playerbuy-search-es", texts);
    EXPECT_EQ(Option("NationalityRow/Label"), "Solo de nuestra nacionalidad");
    Search();
    Pictures(kScreen, "playerbuy-result-es",
             {std::string(kScreen) + "/PlayersFoundPanel/SortFieldButton/Text",
              std::string(kScreen) + "/PlayersFoundPanel/SortOrderButton/Text",
              std::string(kScreen) + "/PlayersFoundPanel/NewSearchButton/Text"},
             kRows, {"Position", "Behaviour", "Value"});
    EXPECT_EQ(UiHarness::ReadText(std::string(kScreen) + "/PlayersFoundPanel/SortOrderButton/Text"), "Ascendente");
}

TEST_F(PlayerBuyViewPicturesTest, AResultOfFiftyRows) {
    PlayerBuyView* view = Open();
    ASSERT_TRUE(view);
    Search();
    // Among the first rows, players who scored this season, one injured and one suspended, with the match
    // pictures the game shows.
    dataManager->injuryIcon = platform::Resources::LoadSprite("Art/MatchEvents/injury");
    dataManager->redCardIcon = platform::Resources::LoadSprite("Art/MatchEvents/red_card");
    for (int p = 0; p < 6; p += 2) view->playersFound->Player(p)->playerSeason.goalsScored[0] = p + 1;
    view->playersFound->Player(1)->SetInjured(3);
    view->playersFound->Player(3)->SetSuspended(2);
    view->RefreshPlayerList();
    Pictures(kScreen, "playerbuy-result",
             {std::string(kScreen) + "/MoneyBar/MoneyTotal", std::string(kScreen) + "/PlayersFoundPanel/SortFieldButton/Text",
              std::string(kScreen) + "/PlayersFoundPanel/SortOrderButton/Text",
              std::string(kScreen) + "/PlayersFoundPanel/NewSearchButton/Text"},
             kRows, {"Position", "Name", "Nationality", "Skill", "Value", "Team", "Behaviour"});
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 50u);
    ExpectListShading(rows);
    EXPECT_EQ(CellText(rows[0], "Value"), Util::MoneyString(view->playersFound->Player(0)->directSellPrice));
    EXPECT_EQ(CellText(rows[2], "GoalsScored"), "3");
    EXPECT_EQ(CellText(rows[1], "Suspended"), "3");
    EXPECT_EQ(CellText(rows[3], "Suspended"), "2");
}

} // namespace
} // namespace zorbalo::testing
