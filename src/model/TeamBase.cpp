// A club's names, squad and coach links, and morale.
#include "model/TeamBase.h"

#include "foundation/TextCulture.h"
#include "model/Coach.h"
#include "model/ListOfPlayers.h"
#include "model/Team.h"
#include "world/GameConstants.h"

namespace zorbalo {

namespace {
const std::string emptyName;
}

const std::string& TeamBase::Name() const {
    if (changedName) return *changedName;
    if (originalName) return *originalName;
    return emptyName;
}

void TeamBase::SetName(std::optional<std::string> value) {
    std::optional<std::string> cut;
    if (value) cut = TextCulture::CutToUtf16Units(TextCulture::ToNfc(*value), GameConstants::TEAM_NAME_LENGTH_MAX);
    if (!miniName) SetMiniName(cut);
    if (!originalName) originalName = cut;
    if (!cut || *cut == *originalName)
        changedName.reset();
    else
        changedName = std::move(cut);
}

void TeamBase::SetMiniName(std::optional<std::string> value) {
    if (!value) return;
    miniName = TextCulture::CutToUtf16Units(TextCulture::ToNfc(*value), GameConstants::TEAM_MININAME_LENGTH_MAX);
}

std::string TeamBase::ScreenName() const {
    const std::string& name = Name();
    std::string out;
    out.reserve(name.size() + 8);
    for (char c : name) {
        if (c == ' ')
            out += "\xC2\xA0";
        else
            out += c;
    }
    return out;
}

void TeamBase::SetPlayers(std::shared_ptr<ListOfPlayers> value) {
    players = std::move(value);
    if (players) players->SetMyTeam(static_cast<Team*>(this));
}

void TeamBase::SetCoach(std::shared_ptr<zorbalo::Coach> value) {
    Team* self = static_cast<Team*>(this);
    if (coach && coach->MyTeam() == self) coach->SetMyTeam(nullptr);
    ResetMorale();
    coach = std::move(value);
    if (coach) {
        coach->SetMyTeam(self);
        self->SetHistoryDataLength();
    }
}

void TeamBase::ResetMorale() { morale = GameConstants::TEAM_MORALE_DEFAULT; }

void TeamBase::SetComputerCoach() {
    if (!coach) return;
    coach->SetName(std::string("Computer"));
    coach->human = false;
}

void TeamBase::SetHumanCoach(const std::string& coachName) {
    if (!coach) return;
    coach->SetName(coachName);
    coach->human = true;
}

} // namespace zorbalo
