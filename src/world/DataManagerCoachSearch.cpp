// The data manager's search for a substitute coach: a chain of invitations, built downwards (a club invites a
// coach, his club then needs one and invites the next, until a coach without a club or the coach being fired
// closes it) and answered upwards (the deepest link is asked first). Computer coaches answer by their rule; a
// coach played on this device answers in the invitation dialog. A refusal cuts the chain from his link down,
// and he keeps the club so that it does not ask him again.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "foundation/ZorList.h"
#include "foundation/ZorbaloOptions.h"
#include "model/Coach.h"
#include "model/ListOfCoaches.h"
#include "model/ListOfTeams.h"
#include "model/Team.h"
#include "platform/log/Log.h"
#include "platform/services/Clock.h"
#include "foundation/BooleanObj.h"
#include "foundation/ScreenControllerInterface.h"
#include "world/DataManager.h"

namespace zorbalo {

namespace {

constexpr auto kInvitations = ZorbaloOptions::SimulationFlag::Invitations;

std::string_view VerdictName(CanHireCoach verdict) {
    switch (verdict) {
    case CanHireCoach::Unknown:
        return "Unknown";
    case CanHireCoach::OK:
        return "OK";
    case CanHireCoach::InvitationAlreadyRefused:
        return "InvitationAlreadyRefused";
    case CanHireCoach::MySkillTooLow:
        return "MySkillTooLow";
    case CanHireCoach::UnemployedOnlyAllowed:
        return "UnemployedOnlyAllowed";
    case CanHireCoach::MatchesInTeamNotEnough:
        return "MatchesInTeamNotEnough";
    case CanHireCoach::MoraleTooLow:
        return "MoraleTooLow";
    case CanHireCoach::TeamSkillTooHigh:
        return "TeamSkillTooHigh";
    case CanHireCoach::MySkillTooHigh:
        return "MySkillTooHigh";
    case CanHireCoach::HumansNotAccepted:
        return "HumansNotAccepted";
    case CanHireCoach::OtherInvitationPending:
        return "OtherInvitationPending";
    case CanHireCoach::TryingToFire:
        return "TryingToFire";
    }
    return "";
}

// A skill in the log as a whole number, halves away from zero ("0" format of the log line); a value that
// rounds to zero shows no minus sign.
int64_t WholeSkill(double value) {
    return static_cast<int64_t>(std::round(value));
}

// The local time on the twelve-hour clock with a "Z" after it, as the search's first log line has it
// ("hh:mm:ss.fffZ": 15:04 shows as 03:04, midnight as 12).
std::string LocalClockText() {
    const platform::UtcTimeOfDay now = platform::CurrentLocalTimeOfDay();
    const int hour = now.hour % 12 == 0 ? 12 : now.hour % 12;
    return fmt::format("{:02}:{:02}:{:02}.{:03}Z", hour, now.minute, now.second, now.millisecond);
}

// Removes the first invitation naming the coach and every invitation after it.
void CutChainAt(ZorList& coachInvitations, const Coach& coach) {
    for (int i = 0; i < coachInvitations.Count(); ++i) {
        const auto* invitation = dynamic_cast<const Coach::Invitation*>(coachInvitations[i].get());
        if (!invitation || invitation->coach.get() != &coach) continue;
        while (coachInvitations.Count() > i)
            coachInvitations.RemoveAt(coachInvitations.Count() - 1);
        return;
    }
}

} // namespace

std::shared_ptr<Team> DataManager::ClubOf(const Coach& coach) const {
    const Team* club = coach.MyTeam();
    if (!club || !allTeams) return nullptr;
    for (const auto& item : *allTeams)
        if (item.get() == club) return std::static_pointer_cast<Team>(item);
    return nullptr;
}

platform::Task DataManager::FindSubstituteCoach_New(std::shared_ptr<Team> forTeam,
                                                    std::shared_ptr<ListOfCoaches> availableCoachesBasic,
                                                    int32_t startAtIndex,
                                                    std::shared_ptr<ZorList> coachInvitations,
                                                    std::shared_ptr<BooleanObj> coachFound,
                                                    std::vector<FireCoach> flags) {
    platform::Log::Debugf("DataManager::FindSubstituteCoach_New(). {}", LocalClockText());
    coachFound->Value(false);
    platform::Log::Debugf("{} substitute coaches found for team {}", availableCoachesBasic->Count(),
                          forTeam->Name());

    // The first candidate from startAtIndex on whom the rules let this club hire and who would come.
    std::shared_ptr<Coach> chosen;
    // A start before the list's first element, like one past its end, finds no one.
    int i = startAtIndex;
    for (; i >= 0 && i < availableCoachesBasic->Count(); ++i) {
        std::shared_ptr<Coach> candidate = availableCoachesBasic->Coach(i);
        const CanHireCoach verdict = candidate->CanHire(*forTeam, coachInvitations.get(), flags);
        if (verdict == CanHireCoach::OK &&
            (candidate->Present(kInvitations) || candidate->AcceptsInvitationByComputer(*forTeam))) {
            chosen = std::move(candidate);
            break;
        }
        const Team* club = candidate->MyTeam();
        platform::Log::Debugf(
            "Coach {} ({}) will not be invited ({}). Skipping.\nTeam skill: {}. My skill: {}. "
            "Skill gap: {}Matches in team: {}",
            candidate->Name(), club ? club->Name() : std::string("Unemployed"), VerdictName(verdict),
            forTeam->averageSkill, WholeSkill(candidate->MySkill()),
            WholeSkill(forTeam->averageSkill - candidate->MySkill()), candidate->matchesInTeam);
    }

    if (chosen) {
        platform::Log::Debugf("Coach nr {} for {}: {}", 0, forTeam->Name(), chosen->Name());
        coachInvitations->Add(
            std::make_shared<Coach::Invitation>(chosen, forTeam, !chosen->Present(kInvitations)));
        bool linked = false;
        if (!chosen->MyTeam()) {
            platform::Log::Debug("Coach unemployed");
            linked = true;
        } else if (chosen->TryingToFire()) {
            platform::Log::Debug("Coach Trying to fire. Accepetd new team.");
            linked = true;
        } else {
            std::shared_ptr<Team> hisClub = ClubOf(*chosen);
            // The club object's text form, as every club put into a log line.
            platform::Log::Debugf("Coach in team: {}", chosen->MyTeam()->GetName());
            std::vector<FireCoach> nextFlags = flags;
            if (chosen->human) {
                std::erase(nextFlags, FireCoach::AcceptHuman);
                platform::Log::Debug("Humans will no longer be accepted.");
            }
            auto found = std::make_shared<BooleanObj>(false);
            if (hisClub) {
                co_await FindSubstituteCoach_New(hisClub, availableCoachesBasic, i + 1, coachInvitations,
                                                 found, std::move(nextFlags));
            } else {
                // A club that is not in the world cannot be given a coach: the link cannot be closed.
                platform::Log::Errorf("FindSubstituteCoach_New: the club of coach {} is not in the world",
                                      chosen->Name());
            }
            const std::string clubName = chosen->MyTeam() ? chosen->MyTeam()->Name() : std::string();
            if (found->Value()) {
                platform::Log::Debugf("Substitute found for coach {} ({})", chosen->Name(), clubName);
                linked = true;
            } else {
                platform::Log::Debugf("NO substitute found for coach {} ({})", chosen->Name(), clubName);
                // The links below have gone already; the last one is his.
                if (!coachInvitations->Empty()) coachInvitations->RemoveAt(coachInvitations->Count() - 1);
            }
        }

        if (linked) {
            coachFound->Value(true);
            auto substituteFound = std::make_shared<BooleanObj>(false);
            if (chosen->Present(kInvitations))
                co_await CoachAcceptsInvitation(nullptr, chosen, forTeam, substituteFound);
            else
                substituteFound->Value(chosen->AcceptsInvitationByComputer(*forTeam));
            if (substituteFound->Value()) {
                platform::Log::Debugf("Coach {} accepts invitation", chosen->Name());
            } else {
                platform::Log::Debugf(
                    "Coach {} does NOT accepts invitation.\nRemove all pending invitations.", chosen->Name());
                chosen->AddRefusedInvitation(forTeam);
                CutChainAt(*coachInvitations, *chosen);
                coachFound->Value(false);
            }
        }
    }
    platform::Log::Debugf("FindSubstituteCoach_New() END forTeam={}. Found={}", forTeam->Name(),
                          coachFound->ToString());
}

platform::Task DataManager::CoachAcceptsInvitation(std::shared_ptr<Coach> coachFired,
                                                   std::shared_ptr<Coach> coachInvited,
                                                   std::shared_ptr<Team> team,
                                                   std::shared_ptr<BooleanObj> accepted) {
    auto decided = std::make_shared<BooleanObj>(false);
    if (!coachInvited->Present(kInvitations)) {
        accepted->Value(coachInvited->AcceptsInvitationByComputer(*team));
    } else if (!ScreenControllerInterface::instance) {
        // No screen to ask on: waiting for an answer would hold the season for ever. Left unanswered, the
        // invitation counts as declined, as when the dialog cannot be made.
        platform::Log::Error("DataManager::CoachAcceptsInvitation: no screen controller to ask the coach");
    } else {
        platform::StartTask(ScreenControllerInterface::instance->HostObject(),
                            ScreenControllerInterface::instance->ShowCoachEventView(
                                CoachEventType::Invited, coachInvited, team, accepted, decided),
                            "ScreenController.ShowCoachEventView");
        while (!decided->Value())
            co_await platform::NextFrame{};
    }
    if (coachFired && accepted->Value() && coachFired->Present(kInvitations) && ScreenControllerInterface::instance) {
        decided->Value(false);
        co_await ScreenControllerInterface::instance->ShowCoachEventView(CoachEventType::Fired, coachFired, team,
                                                                nullptr, decided);
    }
}

} // namespace zorbalo
