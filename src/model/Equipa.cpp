// The plain squad holder's list, count and dump.
#include "model/Equipa.h"

#include "model/Player.h"
#include "platform/log/Log.h"

namespace zorbalo {

void EquipaBase::AddJogador(const std::shared_ptr<Player>& j) {
    jogadores->Add(j);
    ++numJogadores;
}

void EquipaBase::RemoveJogador(const std::shared_ptr<Player>& j) {
    if (jogadores->Remove(j)) --numJogadores;
}

void EquipaBase::DumpJogadores() const {
    platform::Log::Debugf("Num jogadores: {}", numJogadores);
    for (const auto& item : *jogadores) platform::Log::Debug(static_cast<const Player&>(*item).Name());
}

} // namespace zorbalo
