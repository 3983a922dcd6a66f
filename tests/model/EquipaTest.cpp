// The plain squad holder: its count follows only real additions and removals, and its dump lists the squad.
#include <gtest/gtest.h>

#include "model/Equipa.h"
#include "model/ModelFixture.h"

namespace zorbalo {
namespace {

using EquipaTest = testing::ModelTest;

TEST_F(EquipaTest, TheCountFollowsTheListAndTheDumpNamesEveryPlayer) {
    Equipa equipa;
    auto a = NewPlayer("Abel", PlayerPosition::Goalkeeper);
    auto b = NewPlayer("Bento", PlayerPosition::Forward);
    equipa.AddJogador(a);
    equipa.AddJogador(b);
    equipa.RemoveJogador(NewPlayer("Stranger", PlayerPosition::Defender));
    EXPECT_EQ(equipa.NumJogadores(), 2) << "removing a player who is not there counts nothing";
    equipa.RemoveJogador(a);
    EXPECT_EQ(equipa.NumJogadores(), 1);
    EXPECT_EQ(equipa.Jogadores().Count(), 1);
    EXPECT_GT(equipa.ID(), 0);

    logged.clear();
    equipa.DumpJogadores();
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0].second, "Num jogadores: 1");
    EXPECT_EQ(logged[1].second, "Bento");
}

} // namespace
} // namespace zorbalo
