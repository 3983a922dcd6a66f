// The world the game ships: every club file loads fully with its coach and squad, ids are unique and
// positive, names fit without being cut, every nation is offered in the order of its translated name in each
// language, a new game keeps its nation and the strongest foreign clubs, and every club has a logo and a
// shirt of its own.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "WorldDataFixture.h"
#include "foundation/LanguageController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/resources/Sprite.h"
#include "world/LoadLogosAndShirts.h"

namespace zorbalo {
namespace {

using platform::LogLevel;

const std::vector<std::string> NATIONS = {"POR", "ESP", "BRA", "ENG", "FRA", "ITA",
                                          "GER", "NED", "ARG", "MEX", "BEL", "SCO"};

class ShippedWorldDataTest : public testing::WorldDataTest {
protected:
    void SetUp() override {
        WorldDataTest::SetUp();
        files = BasicTeamsReader::ReadTeamFiles();
        ASSERT_FALSE(files.empty());
    }

    // The value of a key as it stands in the file.
    static std::string ValueIn(const std::string& text, std::string_view key) {
        const std::string marker = "\n" + std::string(key) + ":";
        const size_t at = text.find(marker);
        if (at == std::string::npos) return {};
        const size_t start = at + marker.size();
        return text.substr(start, text.find('\n', start) - start);
    }

    std::vector<BasicTeamsReader::TeamFile> files;
};

TEST_F(ShippedWorldDataTest, EveryClubFileLoadsFully) {
    EXPECT_TRUE(BasicTeamsReader::LoadBasicTeams(World(), files, true, std::nullopt));
    ASSERT_EQ(dm->allTeams->Count(), static_cast<int>(files.size()));
    EXPECT_EQ(CountLogged(LogLevel::Warning), 0);
    EXPECT_EQ(CountLogged(LogLevel::Error), 0);

    auto* language = platform::GameObject::Create("Language")->AddComponent<LanguageController>();
    LanguageController::activeLanguage = "EN";
    language->Fill_Translation();

    std::set<int> clubIds, coachIds, playerIds;
    std::map<std::string, int> clubsPerNation;
    for (size_t i = 0; i < files.size(); ++i) {
        const auto team = dm->allTeams->Team(static_cast<int>(i));
        const std::string& file = files[i].name;
        SCOPED_TRACE(file);
        EXPECT_NE(std::find(NATIONS.begin(), NATIONS.end(), team->nationality), NATIONS.end());
        ++clubsPerNation[team->nationality];
        EXPECT_TRUE(clubIds.insert(team->dbTeamID).second && team->dbTeamID > 0);
        // Names are within their limits as written, so the club keeps them whole.
        EXPECT_EQ(team->Name(), ValueIn(files[i].text, "name"));
        EXPECT_EQ(team->MiniName(), ValueIn(files[i].text, "mini-name"));
        EXPECT_GE(team->initLevel, 1);
        EXPECT_LE(team->initLevel, 99);
        EXPECT_EQ(team->backgroundColor, ValueIn(files[i].text, "back_color")) << "a colour that parses";
        EXPECT_EQ(team->textColor, ValueIn(files[i].text, "text_color"));

        ASSERT_TRUE(team->Coach());
        EXPECT_TRUE(coachIds.insert(team->Coach()->dbCoachID).second && team->Coach()->dbCoachID > 0);
        EXPECT_DOUBLE_EQ(team->Coach()->MySkill(), team->initLevel);

        EXPECT_GE(team->NumPlayersTotal(), 22);
        EXPECT_LE(team->NumPlayersTotal(), 30);
        const int keepers = team->NumPlayersInSquad(PlayerPosition::Goalkeeper);
        EXPECT_TRUE(keepers == 3 || keepers == 4) << keepers;
        for (PlayerPosition p : {PlayerPosition::Defender, PlayerPosition::Midfield, PlayerPosition::Forward})
            EXPECT_GE(team->NumPlayersInSquad(p), 4);
        int stars = 0;
        for (const auto& item : *team->Players()) {
            const auto& player = static_cast<const Player&>(*item);
            EXPECT_TRUE(playerIds.insert(player.dbPlayerID).second && player.dbPlayerID > 0) << player.Name();
            EXPECT_NE(player.Name().find(' '), std::string::npos) << "a first name and a surname";
            EXPECT_EQ(player.Name().find('*'), std::string::npos);
            // A home player carries the club's code exactly (it gives him his bonus); a foreign one a code
            // with a nation's name.
            if (player.Nationality() != team->nationality) {
                EXPECT_NE(language->Get_Translation("NAC_" + player.Nationality()),
                          "NAC_" + player.Nationality());
            }
            stars += player.IsStar() ? 1 : 0;
        }
        if (team->initLevel >= 80) {
            EXPECT_GE(stars, 1) << "strong clubs have stars";
        } else if (team->initLevel < 70) {
            EXPECT_EQ(stars, 0);
        }
    }

    int large = 0;
    for (const std::string& nac : NATIONS) {
        EXPECT_GE(clubsPerNation[nac], 8) << nac;
        if (clubsPerNation[nac] >= 80) ++large;
    }
    EXPECT_GE(large, 6) << "enough for four main divisions of 20 in six nations";
    EXPECT_EQ(clubsPerNation.size(), NATIONS.size());
}

TEST_F(ShippedWorldDataTest, EveryNationIsOfferedInTheOrderOfItsNameInEachLanguage) {
    auto* language = platform::GameObject::Create("Language")->AddComponent<LanguageController>();
    struct Case {
        const char* language;
        const char* culture;
        std::vector<std::string> order;
    };
    const std::vector<Case> cases = {
        {"EN", "en", {"ARG", "BEL", "BRA", "ENG", "FRA", "GER", "ITA", "MEX", "NED", "POR", "SCO", "ESP"}},
        // Alemanha, Argentina, Bélgica, Brasil, Escócia, Espanha, França, Inglaterra, Itália, México,
        // Países Baixos, Portugal.
        {"PT-PT",
         "pt_PT",
         {"GER", "ARG", "BEL", "BRA", "SCO", "ESP", "FRA", "ENG", "ITA", "MEX", "NED", "POR"}},
        // ... Holanda before Inglaterra.
        {"PT-BR",
         "pt_BR",
         {"GER", "ARG", "BEL", "BRA", "SCO", "ESP", "FRA", "NED", "ENG", "ITA", "MEX", "POR"}},
        // Alemania, Argentina, Bélgica, Brasil, Escocia, España, Francia, Inglaterra, Italia, México,
        // Países Bajos, Portugal.
        {"ES", "es", {"GER", "ARG", "BEL", "BRA", "SCO", "ESP", "FRA", "ENG", "ITA", "MEX", "NED", "POR"}},
    };
    for (const Case& c : cases) {
        LanguageController::activeLanguage = c.language;
        language->Fill_Translation();
        TextCulture::SetCurrent(c.culture);
        std::vector<std::string> order;
        for (const auto& [code, clubs] : BasicTeamsReader::GetPossibleLeagues(World(), files)) {
            order.push_back(code);
            EXPECT_GE(clubs, BasicTeamsReader::MIN_TEAMS_FOR_LEAGUE);
        }
        EXPECT_EQ(order, c.order) << c.language;
    }
    EXPECT_EQ(dm->allTeams->Count(), static_cast<int>(files.size())) << "the header clubs stay";
    EXPECT_TRUE(dm->allPlayers->Empty());
}

TEST_F(ShippedWorldDataTest, ANewGameOfTheLargestNationKeepsTheFiftyStrongestForeignClubs) {
    std::map<std::string, int> clubsPerNation;
    std::multiset<int> foreignLevels;
    for (const auto& file : files)
        ++clubsPerNation[ValueIn(file.text, "nac")];
    const auto largest = std::max_element(clubsPerNation.begin(), clubsPerNation.end(),
                                          [](const auto& a, const auto& b) { return a.second < b.second; });
    for (const auto& file : files)
        if (ValueIn(file.text, "nac") != largest->first)
            foreignLevels.insert(std::stoi(ValueIn(file.text, "level")));

    EXPECT_TRUE(BasicTeamsReader::LoadBasicTeams(World(), files, true, largest->first));
    EXPECT_EQ(dm->allTeams->Count(), largest->second + 50);
    EXPECT_EQ(dm->allTeams->CountByNac(largest->first), largest->second);
    int weakestForeign = 99;
    for (const auto& item : *dm->allTeams) {
        const auto& team = static_cast<const Team&>(*item);
        if (team.nationality != largest->first) weakestForeign = std::min(weakestForeign, team.initLevel);
    }
    // The 50th level from the top among the foreign files.
    EXPECT_EQ(weakestForeign, *std::next(foreignLevels.rbegin(), 49));
    int players = 0;
    for (const auto& item : *dm->allTeams)
        players += static_cast<const Team&>(*item).NumPlayersTotal();
    EXPECT_EQ(dm->allPlayers->Count(), players);
    EXPECT_EQ(dm->allCoaches->Count(), dm->allTeams->Count());
}

TEST_F(ShippedWorldDataTest, EveryClubHasALogoAndAShirtOfItsOwn) {
    auto* catalogue = platform::GameObject::Create("Catalogue")->AddComponent<LoadLogosAndShirts>();
    for (int i = 0; i < 160; ++i)
        platform::Engine::RunFrame();
    EXPECT_EQ(CountLogged(LogLevel::Error, "Couldn't get teamId"), 0);
    EXPECT_EQ(CountLogged(LogLevel::Error, "cannot be read"), 0);

    const auto& standard = catalogue->GetStandardShirt();
    ASSERT_TRUE(standard);
    EXPECT_EQ(standard->width(), 64);
    const auto [zero, zeroIsStandard] = catalogue->FindShirt("0");
    EXPECT_EQ(zero, standard) << "the standard shirt is catalogued under id 0";

    for (const auto& file : files) {
        const std::string id = ValueIn(file.text, "team_id");
        SCOPED_TRACE(file.name);
        const auto logo = catalogue->FindLogo(id);
        ASSERT_TRUE(logo);
        EXPECT_EQ(logo->width(), 64);
        EXPECT_EQ(logo->height(), 64);
        const auto [shirt, usesStandard] = catalogue->FindShirt(id);
        ASSERT_TRUE(shirt);
        EXPECT_FALSE(usesStandard);
        EXPECT_EQ(shirt->height(), 64);
    }
    EXPECT_EQ(catalogue->AllLogos().size(), files.size());
    EXPECT_EQ(catalogue->AllShirts().size(), files.size() + 1);
}

} // namespace
} // namespace zorbalo
