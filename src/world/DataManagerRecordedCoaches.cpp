// The human coaches remembered on this computer across games: GUID and name, kept in the options as two
// comma-joined lists of equal length, so a person can take up the same coach (and his online ranking) again.
#include <string>
#include <vector>

#include <fmt/format.h>

#include "foundation/ZorbaloOptions.h"
#include "model/Coach.h"
#include "model/ListOfCoaches.h"
#include "platform/log/Log.h"
#include "world/DataManager.h"

namespace zorbalo {

namespace {

// Every cell counts, empty ones too: "a,,b" gives three.
std::vector<std::string> SplitAtCommas(const std::string& text) {
    std::vector<std::string> cells;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        if (comma == std::string::npos) {
            cells.push_back(text.substr(start));
            return cells;
        }
        cells.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}

} // namespace

void DataManager::LoadAllRecordedCoaches() {
    const std::string& guids = ZorbaloOptions::allRecordedCoachGuids;
    if (guids.empty()) return;
    const std::vector<std::string> guidList = SplitAtCommas(guids);
    const std::vector<std::string> nameList = SplitAtCommas(ZorbaloOptions::allRecordedCoachNames);
    if (guidList.size() != nameList.size()) {
        // The stored texts are left as they are: the next recorded coach rewrites them from this (empty)
        // record.
        platform::Log::Error("Error: Recorded coach guids and names have distinct lengths");
        return;
    }
    for (size_t i = 0; i < guidList.size(); ++i) {
        if (guidList[i].empty()) continue; // a pair without a GUID identifies nobody
        allRecordedCoaches.Add(guidList[i], nameList[i]);
    }
}

void DataManager::AddRecordedCoach(const std::string& guid, const std::string& name) {
    if (guid.empty()) {
        platform::Log::Warning(
            fmt::format("DataManager.AddRecordedCoach() coach {} has no GUID. Not recorded.", name));
        return;
    }
    if (allRecordedCoaches.ContainsKey(guid)) return;
    // A "," would split the name in two in the stored list and make both lists unreadable at the next start.
    std::string storedName = name;
    bool replaced = false;
    for (char& c : storedName) {
        if (c == ',') {
            c = ' ';
            replaced = true;
        }
    }
    if (replaced)
        platform::Log::Warning(fmt::format(
            "DataManager.AddRecordedCoach() coach name \"{}\" recorded as \"{}\"", name, storedName));
    allRecordedCoaches.Add(guid, std::move(storedName));
    SaveRecordedCoaches();
}

void DataManager::DeleteRecordedCoach(const std::string& guid) {
    if (allRecordedCoaches.Remove(guid)) SaveRecordedCoaches();
}

void DataManager::SaveRecordedCoaches() {
    std::string guids;
    std::string names;
    bool first = true;
    for (const auto& [guid, name] : allRecordedCoaches) {
        if (!first) {
            guids += ',';
            names += ',';
        }
        first = false;
        guids += guid;
        names += name;
    }
    ZorbaloOptions::allRecordedCoachGuids = std::move(guids);
    ZorbaloOptions::allRecordedCoachNames = std::move(names);
    ZorbaloOptions::SaveOptions();
}

void DataManager::CheckCoachesGuids() {
    // Each check gives a human coach without a GUID a new one and records him with the data manager.
    const ListOfCoaches humans = allCoaches->GetAllHumanCoaches();
    for (int i = 0; i < humans.Count(); ++i) humans.Get(i)->CheckGUID();
}

} // namespace zorbalo
