// The saved-game format: MS-NRBF messages written from and read into the objects of a class table.
//
// One message holds one value: a text, a number or flag (the system's boxed value), a saved object with
// everything it owns, an array, a list of texts, or an object array of several such values. The writer
// (NrbfWriter) puts objects breadth-first at top level (a member that is an object is a MemberReference,
// never a nested record); the reader (NrbfReader) reads one pass over the records and links every
// reference at MessageEnd, refusing any input it would not have written itself (NrbfReader.h lists how).
//
// A layer above declares its saved classes once, in one table:
//
//   template <> struct NrbfClassTraits<Team> {
//       static constexpr std::string_view name = "Zorbalo.Team";
//       using Bases = NrbfBases<NrbfBase<TeamBase, "TeamBase">, NrbfBase<ZorObject, "ZorObject">>;
//       static std::shared_ptr<Team> Create() { return std::make_shared<Team>(Team::ForLoading{}); }
//   };
//   template <> struct NrbfClassTraits<ListOfTeams> {          // a model list: the generic list's fields
//       static constexpr std::string_view name = "Zorbalo.ListOfTeams";
//       using ListElement = Team;                               // every item must be a Team
//       using ListArrayElement = ZorObject;                     // its item array is a "Zorbalo.ZorObject[]"
//       static auto& ListItems(ListOfTeams& l) { return l.ItemsForLoading(); }
//       static std::shared_ptr<ListOfTeams> Create() { return std::make_shared<ListOfTeams>(); }
//   };
//   template <> struct NrbfEnumTraits<DivisionType> : NrbfEnumRange<0, 2> {
//       static constexpr std::string_view name = "Zorbalo.DivisionType";  // only for boxed use
//   };
//   template <> struct NrbfVariantTraits<CoachEventParameter> {
//       static bool OwnsTarget(std::type_index t) { return t == typeid(Coach::CoachEvent); }
//   };
//
//   NrbfClassTable table("Zorbalo, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
//   table.Add<Team>(); table.Add<ListOfTeams>(); table.AddEnum<DivisionType>(); ...
//
//   std::vector<uint8_t> bytes;
//   NrbfWriter writer(table);
//   if (auto r = writer.Write(bytes, std::string("20191017")); !r) log(r.error);
//   writer.Write(bytes, allTeams);                            // std::shared_ptr<ListOfTeams>
//   writer.Write(bytes, std::tie(allCoaches, cupTeams));      // an object array of several values
//
//   NrbfReader reader(table);
//   size_t offset = 0;
//   std::string version;
//   std::shared_ptr<ListOfTeams> teams;
//   if (auto r = reader.Read(bytes, offset, version); !r) log(r.error);  // "byte 1234: ..."
//   reader.Read(bytes, offset, teams);                        // offset now at the next message
//
// Field kinds (NrbfFieldKind.h): numbers (Int32, Int64, Boolean, Single, Double and the other integer
// widths) and enumerations (their underlying number, checked against NrbfEnumTraits) inline; std::string
// (never none) and std::optional<std::string> as strings; std::shared_ptr (owning), std::weak_ptr and plain
// pointers (non-owning) of a saved class as references or ObjectNull; a value member of a saved class as
// a reference to its own record, filled in place, never none; std::vector and std::array of numbers
// (ArraySinglePrimitive), of saved classes or links (a BinaryArray of the class), of std::string (the
// system's generic list of texts), of arrays of numbers (a Jagged BinaryArray) and of std::variant (an
// ArraySingleObject whose elements keep their kind: a typed number, a text, a boxed enumeration, a link).
// Marks of FieldMarks.h: notStored fields are left out, writtenAsNone ones are written as ObjectNull (of
// member type Object) and must read back as none, required links refuse none, alsoValid<N> admits one more
// number for an enumeration.
//
// Format choices: object ids are 1, 2, 3 ... in the order the writer meets the objects (the root first;
// a text written inline takes its id where it stands); the one BinaryLibrary of a message is written
// before the first record that needs it and has library id 1 (library ids have their own space); texts
// are not shared (each is written where it stands); null runs are ObjectNull, ObjectNullMultiple256 or
// ObjectNullMultiple by length; a list's _version is written 0 and read and dropped. The reader matches
// a class record's members by name, so another writer's member order is read too.
#pragma once

#include "platform/nrbf/FieldMarks.h"
#include "platform/nrbf/NrbfClassTable.h"
#include "platform/nrbf/NrbfFieldKind.h"
#include "platform/nrbf/NrbfFormat.h"
#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfTraits.h"
#include "platform/nrbf/NrbfWriter.h"
