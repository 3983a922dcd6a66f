// A plain squad holder with its own player count and a log dump. Nothing in the game makes one: clubs keep
// their squads themselves (TeamBase). Kept as a small self-contained tool for looking at a set of players.
#pragma once

#include <memory>
#include <string>

#include "foundation/ZorObject.h"
#include "model/ListOfPlayers.h"

namespace zorbalo {

class Player;

class EquipaBase : public ZorObject {
public:
    EquipaBase() : ZorObject(true), jogadores(std::make_shared<ListOfPlayers>()) {}

    const ListOfPlayers& Jogadores() const { return *jogadores; }
    int NumJogadores() const { return numJogadores; }

    void AddJogador(const std::shared_ptr<Player>& j);
    // Counts down only when the player was in the list.
    void RemoveJogador(const std::shared_ptr<Player>& j);
    // "Num jogadores: n", then each player's name on a line of its own.
    void DumpJogadores() const;

private:
    std::shared_ptr<ListOfPlayers> jogadores;
    int numJogadores = 0;
};

class Equipa : public EquipaBase {};

} // namespace zorbalo
