// The one table of the game's saved classes for the saved-game format: every class that travels inside a
// value of a saved game, with its record name, its bases, its reader constructor and, for a model list, its
// items; the enumerations its fields hold; and how a parameter owns what it names. The record names are
// written into every saved game: never change one, nor the order of a class's Fields list.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "foundation/ZorList.h"
#include "foundation/ZorObject.h"
#include "model/Bank.h"
#include "model/Coach.h"
#include "model/ListOfCoaches.h"
#include "model/ListOfMatches.h"
#include "model/ListOfPlayers.h"
#include "model/ListOfTeams.h"
#include "model/Match.h"
#include "model/PendingTransaction.h"
#include "model/Player.h"
#include "model/Stadium.h"
#include "model/Team.h"
#include "model/TicketIncome.h"
#include "platform/nrbf/Nrbf.h"
#include "world/Division.h"
#include "world/GameProperties.h"
#include "world/GlobalCalendar.h"
#include "world/ListOfDivisions.h"
#include "world/TeamCalendar.h"
#include "world/WorldTypes.h"

namespace zorbalo {

// The library every record of a saved game names.
inline constexpr std::string_view kSavedGameLibrary = "Zorbalo";

// The table, built on first use.
const platform::NrbfClassTable& SavedClasses();

// The world's lists as the last value of a saved game holds them, in this order: the coaches, the players,
// the clubs, the day's matches, the divisions, the two cups' clubs, the traded players and the best-striker
// lists.
using SavedWorldLists =
    std::tuple<std::shared_ptr<ListOfCoaches>&, std::shared_ptr<ListOfPlayers>&, std::shared_ptr<ListOfTeams>&,
               std::shared_ptr<ListOfMatches>&, std::shared_ptr<ListOfDivisions>&,
               std::array<std::shared_ptr<ListOfTeams>, 2>&, std::shared_ptr<ListOfPlayers>&,
               std::vector<std::shared_ptr<ListOfPlayers>>&>;

// The eight lists on their own, for a reader that fills lists of its own rather than the data manager's.
struct SavedWorld {
    std::shared_ptr<ListOfCoaches> coaches;
    std::shared_ptr<ListOfPlayers> players;
    std::shared_ptr<ListOfTeams> teams;
    std::shared_ptr<ListOfMatches> matches;
    std::shared_ptr<ListOfDivisions> divisions;
    std::array<std::shared_ptr<ListOfTeams>, 2> cupTeams;
    std::shared_ptr<ListOfPlayers> tradedPlayers;
    std::vector<std::shared_ptr<ListOfPlayers>> strikers;

    SavedWorldLists Lists() {
        return {coaches, players, teams, matches, divisions, cupTeams, tradedPlayers, strikers};
    }
};

namespace saved_classes {

using platform::NrbfBase;
using platform::NrbfBases;
using platform::NrbfName;

using ObjectBase = NrbfBase<ZorObject, "ZorObject">;

// A class shared by reference, made by its reader constructor.
template <class T, NrbfName Name, class... B> struct Object {
    static constexpr std::string_view name = Name.view();
    using Bases = NrbfBases<B...>;
    static std::shared_ptr<T> Create() { return std::make_shared<T>(forReading); }
};

// A record held by value (inside its holder, or as an element of a vector): filled in place.
template <NrbfName Name> struct Value {
    static constexpr std::string_view name = Name.view();
};

// A model list: the standard list's three fields, its items an array of saved objects that must all be
// Elements, then the fields of its base list (a bounded list's maximum).
template <class L, class Element, NrbfName Name, class... B> struct List : Object<L, Name, B...> {
    using ListElement = Element;
    using ListArrayElement = ZorObject;
    static auto& ListItems(L& list) { return list.ItemsForLoading(); }
    // A bounded list never holds more than its maximum, which is at least 1: the game trims on every Add and
    // counts on it.
    static const char* ListFault(const L& list, int32_t size) {
        if constexpr (std::is_base_of_v<ZorLimitedList, L>) {
            if (list.MaxLength() < 1) return "its maxLength is below 1";
            if (size > list.MaxLength()) return "it holds more items than its maxLength";
        }
        return nullptr;
    }
};

using LimitedBase = NrbfBase<ZorLimitedList, "ZorLimitedList">;

// An enumeration whose named values run from First to Last.
template <class E, E First, E Last>
using Named = platform::NrbfEnumRange<static_cast<int64_t>(First), static_cast<int64_t>(Last)>;

} // namespace saved_classes
} // namespace zorbalo

namespace zorbalo::platform {

// ---- Classes shared by reference -----------------------------------------------------------------------

template <> struct NrbfClassTraits<ZorObject> : saved_classes::Object<ZorObject, "Zorbalo.ZorObject"> {};
template <> struct NrbfClassTraits<Team>
    : saved_classes::Object<Team, "Zorbalo.Team", NrbfBase<TeamBase, "TeamBase">, saved_classes::ObjectBase> {};
template <> struct NrbfClassTraits<Player>
    : saved_classes::Object<Player, "Zorbalo.Player", NrbfBase<PlayerBase, "PlayerBase">, saved_classes::ObjectBase> {};
template <> struct NrbfClassTraits<Coach> : saved_classes::Object<Coach, "Zorbalo.Coach", saved_classes::ObjectBase> {};
template <> struct NrbfClassTraits<Coach::CoachEvent> : saved_classes::Object<Coach::CoachEvent, "Zorbalo.Coach+CoachEvent", saved_classes::ObjectBase> {};
template <> struct NrbfClassTraits<Match> : saved_classes::Object<Match, "Zorbalo.Match", saved_classes::ObjectBase> {};
template <> struct NrbfClassTraits<Division> : saved_classes::Object<Division, "Zorbalo.Division", saved_classes::ObjectBase> {};
template <> struct NrbfClassTraits<GlobalCalendarEntry>
    : saved_classes::Object<GlobalCalendarEntry, "Zorbalo.GlobalCalendarEntry", saved_classes::ObjectBase> {};
template <> struct NrbfClassTraits<TeamCalendarEntry>
    : saved_classes::Object<TeamCalendarEntry, "Zorbalo.TeamCalendarEntry", saved_classes::ObjectBase> {};
template <> struct NrbfClassTraits<Bank>
    : saved_classes::Object<Bank, "Zorbalo.Bank", NrbfBase<BankBase, "BankBase">, saved_classes::ObjectBase> {};
template <> struct NrbfClassTraits<Transaction> : saved_classes::Object<Transaction, "Zorbalo.Transaction", saved_classes::ObjectBase> {};
template <> struct NrbfClassTraits<PendingTransaction>
    : saved_classes::Object<PendingTransaction, "Zorbalo.PendingTransaction", saved_classes::ObjectBase> {};
template <> struct NrbfClassTraits<TicketIncome> : saved_classes::Object<TicketIncome, "Zorbalo.TicketIncome", saved_classes::ObjectBase> {};
template <> struct NrbfClassTraits<Stadium> : saved_classes::Object<Stadium, "Zorbalo.Stadium", saved_classes::ObjectBase> {};

// The transfer-search form is a plain record, but the coach holds it by a shared pointer.
template <> struct NrbfClassTraits<Coach::PlayerSearchOptions> {
    static constexpr std::string_view name = "Zorbalo.Coach+PlayerSearchOptions";
    static std::shared_ptr<Coach::PlayerSearchOptions> Create() {
        return std::make_shared<Coach::PlayerSearchOptions>();
    }
};

// ---- Records held by value -----------------------------------------------------------------------------

template <> struct NrbfClassTraits<Team::TeamMatch> : saved_classes::Value<"Zorbalo.Team+TeamMatch"> {};
template <> struct NrbfClassTraits<Team::TeamSeason> : saved_classes::Value<"Zorbalo.Team+TeamSeason"> {};
template <> struct NrbfClassTraits<Team::TeamSeasonBalance> : saved_classes::Value<"Zorbalo.Team+TeamSeasonBalance"> {};
template <> struct NrbfClassTraits<Player::PlayerMatch> : saved_classes::Value<"Zorbalo.Player+PlayerMatch"> {};
template <> struct NrbfClassTraits<Player::PlayerSeason> : saved_classes::Value<"Zorbalo.Player+PlayerSeason"> {};
template <> struct NrbfClassTraits<Player::PlayerHistory> : saved_classes::Value<"Zorbalo.Player+PlayerHistory"> {};
template <> struct NrbfClassTraits<Coach::CoachSeason> : saved_classes::Value<"Zorbalo.Coach+CoachSeason"> {};
template <> struct NrbfClassTraits<Coach::PlayerSearchSortCriteria>
    : saved_classes::Value<"Zorbalo.Coach+PlayerSearchSortCriteria"> {};
template <> struct NrbfClassTraits<Match::MatchEvent> : saved_classes::Value<"Zorbalo.Match+MatchEvent"> {};
template <> struct NrbfClassTraits<GameDay> : saved_classes::Value<"Zorbalo.GameDay"> {};

// ---- Model lists, one record name per C++ type ---------------------------------------------------------

template <> struct NrbfClassTraits<ZorList> : saved_classes::List<ZorList, ZorObject, "Zorbalo.ZorList"> {};
template <> struct NrbfClassTraits<ZorLimitedList>
    : saved_classes::List<ZorLimitedList, ZorObject, "Zorbalo.ZorLimitedList", NrbfBase<ZorList, "ZorList">> {};
template <> struct NrbfClassTraits<ListOfTeams> : saved_classes::List<ListOfTeams, Team, "Zorbalo.ListOfTeams"> {};
template <> struct NrbfClassTraits<ListOfPlayers> : saved_classes::List<ListOfPlayers, Player, "Zorbalo.ListOfPlayers"> {};
template <> struct NrbfClassTraits<ListOfCoaches> : saved_classes::List<ListOfCoaches, Coach, "Zorbalo.ListOfCoaches"> {};
template <> struct NrbfClassTraits<ListOfMatches> : saved_classes::List<ListOfMatches, Match, "Zorbalo.ListOfMatches"> {};
template <> struct NrbfClassTraits<ListOfDivisions>
    : saved_classes::List<ListOfDivisions, Division, "Zorbalo.ListOfDivisions"> {};
template <> struct NrbfClassTraits<GlobalCalendar>
    : saved_classes::List<GlobalCalendar, GlobalCalendarEntry, "Zorbalo.GlobalCalendar"> {};
template <> struct NrbfClassTraits<TeamCalendar> : saved_classes::List<TeamCalendar, TeamCalendarEntry, "Zorbalo.TeamCalendar"> {};
template <> struct NrbfClassTraits<ZorListOf<TicketIncome, ZorLimitedList>>
    : saved_classes::List<ZorListOf<TicketIncome, ZorLimitedList>, TicketIncome,
           "Zorbalo.ZorListOf`2[Zorbalo.TicketIncome,Zorbalo.ZorLimitedList]", saved_classes::LimitedBase> {};
template <> struct NrbfClassTraits<ZorListOf<PendingTransaction>>
    : saved_classes::List<ZorListOf<PendingTransaction>, PendingTransaction,
           "Zorbalo.ZorListOf`2[Zorbalo.PendingTransaction,Zorbalo.ZorList]"> {};
template <> struct NrbfClassTraits<ZorListOf<Transaction, ZorLimitedList>>
    : saved_classes::List<ZorListOf<Transaction, ZorLimitedList>, Transaction,
           "Zorbalo.ZorListOf`2[Zorbalo.Transaction,Zorbalo.ZorLimitedList]", saved_classes::LimitedBase> {};
template <> struct NrbfClassTraits<ZorListOf<Coach::CoachEvent, ZorLimitedList>>
    : saved_classes::List<ZorListOf<Coach::CoachEvent, ZorLimitedList>, Coach::CoachEvent,
           "Zorbalo.ZorListOf`2[Zorbalo.Coach+CoachEvent,Zorbalo.ZorLimitedList]", saved_classes::LimitedBase> {};

// ---- Enumerations: each field's value is one of the named ones -----------------------------------------

template <> struct NrbfEnumTraits<PenaltyShootoutStatus>
    : saved_classes::Named<PenaltyShootoutStatus, PenaltyShootoutStatus::None, PenaltyShootoutStatus::Lost> {};
template <> struct NrbfEnumTraits<PlayerSelected> : saved_classes::Named<PlayerSelected, PlayerSelected::None, PlayerSelected::Unused> {};
template <> struct NrbfEnumTraits<PlayerBehaviour>
    : saved_classes::Named<PlayerBehaviour, PlayerBehaviour::FairPlay, PlayerBehaviour::Rascal> {};
template <> struct NrbfEnumTraits<PlayerPosition>
    : saved_classes::Named<PlayerPosition, PlayerPosition::Goalkeeper, PlayerPosition::Forward> {};
template <> struct NrbfEnumTraits<CoachEventType> : saved_classes::Named<CoachEventType, CoachEventType::Started, CoachEventType::AwayLost> {};
template <> struct NrbfEnumTraits<Coach::PlayerSearchSortCriteria::SortField>
    : saved_classes::Named<Coach::PlayerSearchSortCriteria::SortField, Coach::PlayerSearchSortCriteria::SortField::Name,
            Coach::PlayerSearchSortCriteria::SortField::Behaviour> {};
template <> struct NrbfEnumTraits<Coach::PlayerSearchSortCriteria::SortOrder>
    : saved_classes::Named<Coach::PlayerSearchSortCriteria::SortOrder, Coach::PlayerSearchSortCriteria::SortOrder::Ascending,
            Coach::PlayerSearchSortCriteria::SortOrder::Descending> {};
template <> struct NrbfEnumTraits<MatchCupRoundWinner>
    : saved_classes::Named<MatchCupRoundWinner, MatchCupRoundWinner::None, MatchCupRoundWinner::Away> {};
template <> struct NrbfEnumTraits<MatchEventType>
    : saved_classes::Named<MatchEventType, MatchEventType::DisallowedGoal, MatchEventType::PlayerIn> {};
template <> struct NrbfEnumTraits<IsInCup> : saved_classes::Named<IsInCup, IsInCup::Playing, IsInCup::NotPresent> {};
template <> struct NrbfEnumTraits<MatchType> : saved_classes::Named<MatchType, MatchType::League, MatchType::CupSingleLeg> {};
template <> struct NrbfEnumTraits<TransactionType>
    : saved_classes::Named<TransactionType, TransactionType::TicketsLeague, TransactionType::Sponsorship> {};
// These two also stand boxed in parameters.
template <> struct NrbfEnumTraits<CompetitionType>
    : saved_classes::Named<CompetitionType, CompetitionType::NationalCup, CompetitionType::None> {
    static constexpr std::string_view name = "Zorbalo.CompetitionType";
};
template <> struct NrbfEnumTraits<DivisionType> : saved_classes::Named<DivisionType, DivisionType::Main, DivisionType::International> {
    static constexpr std::string_view name = "Zorbalo.DivisionType";
};

// A parameter owns the career event of a prize (the coach's bounded history may drop it before the money is
// paid) and only names the clubs, divisions and players, which the world lists own.
template <> struct NrbfVariantTraits<CoachEventParameter> {
    static bool OwnsTarget(std::type_index t) { return t == typeid(Coach::CoachEvent); }
};

} // namespace zorbalo::platform
