// The game-wide record in a saved game: its fields one message each after the version, the three histories
// only as their save strings with their maximum lengths. Reading keeps what it read aside until the whole
// file has been checked, so that a damaged file changes nothing.
#include <memory>
#include <utility>

#include "model/Coach.h"
#include "platform/log/Log.h"
#include "platform/nrbf/Nrbf.h"
#include "world/DataManager.h"
#include "world/GameProperties.h"
#include "world/LastWinnersRecord.h"
#include "world/PlayerTransferEvent.h"
#include "world/SavedClasses.h"

namespace zorbalo {
namespace {

template <class T> std::vector<std::string> SaveStrings(const ZorLimitedList& list) {
    std::vector<std::string> strings;
    strings.reserve(static_cast<size_t>(list.Count()));
    for (const auto& item : list)
        strings.push_back(static_cast<const T&>(*item).ToSaveString());
    return strings;
}

template <class T> void Rebuild(ZorLimitedList& list, int32_t maxLength, std::vector<std::string>& strings) {
    list = ZorLimitedList(maxLength);
    for (const auto& s : strings)
        list.Add(std::make_shared<T>(s));
    strings.clear();
    strings.shrink_to_fit();
}

// A fresh value of a field's type for the reader to fill.
template <class F> std::shared_ptr<F> Fresh() {
    if constexpr (std::is_constructible_v<F, ForReadingTag>) return std::make_shared<F>(forReading);
    else return std::make_shared<F>();
}

struct WriteEach {
    platform::NrbfWriter& writer;
    std::vector<uint8_t>& out;
    platform::NrbfResult result;
    template <class F> void operator()(std::string_view name, F& field) {
        if (!result) return;
        result = writer.Write(out, field);
        if (!result) result.error = std::string(name) + ": " + result.error;
    }
};

struct ReadEach {
    platform::NrbfReader& reader;
    std::span<const uint8_t> input;
    size_t& offset;
    std::vector<std::shared_ptr<void>>& values;
    int64_t* lastUsedID;
    platform::NrbfResult result;
    // The field itself is left as it is: its fresh copy is kept aside until the whole file has been read.
    template <class F> void operator()(std::string_view name, F&) {
        if (!result) return;
        auto value = Fresh<F>();
        result = reader.Read(input, offset, *value);
        if (!result) {
            result.error = "value " + std::string(name) + ": " + result.error;
            return;
        }
        if constexpr (std::is_same_v<F, int64_t>)
            if (name == "lastUsedID") *lastUsedID = *value;
        values.push_back(std::move(value));
    }
};

struct ApplyEach {
    std::vector<std::shared_ptr<void>>& values;
    size_t next = 0;
    template <class F> void operator()(std::string_view, F& field) {
        field = std::move(*std::static_pointer_cast<F>(values.at(next++)));
    }
};

} // namespace

bool GameProperties::KnowsSaveGameVersion(std::string_view saveGameVersion) {
    return saveGameVersion == DataManager::SAVE_GAME_VERSION_2019A || DataManager::GameVersionAllowed(saveGameVersion);
}

platform::NrbfResult GameProperties::Save(platform::NrbfWriter& bin, std::vector<uint8_t>& stream,
                                          const std::string& saveGameVersion) {
    BeforeSave(saveGameVersion);
    return DoSave(bin, stream, saveGameVersion);
}

void GameProperties::BeforeSave(const std::string& saveGameVersion) {
    if (!KnowsSaveGameVersion(saveGameVersion)) return;
    strPlayerTransferEventList = SaveStrings<PlayerTransferEvent>(playerTransferEventList);
    playerTransferEventListMaxLength = playerTransferEventList.MaxLength();
    strCoachEventNews = SaveStrings<Coach::CoachEventNews>(coachEventNews);
    coachEventNewsMaxLength = coachEventNews.MaxLength();
    strLastWinners = SaveStrings<LastWinnersRecord>(lastWinners);
    lastWinnersMaxLength = lastWinners.MaxLength();
}

platform::NrbfResult GameProperties::DoSave(platform::NrbfWriter& bin, std::vector<uint8_t>& stream,
                                            const std::string& saveGameVersion) {
    if (!KnowsSaveGameVersion(saveGameVersion)) return {};
    BeforeSave(saveGameVersion);
    WriteEach write{bin, stream, {}};
    Fields(write);
    // The strings are only the file's form of the histories.
    strPlayerTransferEventList.clear();
    strCoachEventNews.clear();
    strLastWinners.clear();
    return write.result;
}

platform::NrbfResult GameProperties::DoLoad(platform::NrbfReader& bin, std::span<const uint8_t> stream,
                                            size_t& offset, const std::string& saveGameVersion, Loaded& loaded) {
    loaded.values_.clear();
    if (!KnowsSaveGameVersion(saveGameVersion)) return {};
    ReadEach read{bin, stream, offset, loaded.values_, &loaded.lastUsedID, {}};
    Fields(read);
    if (!read.result) loaded.values_.clear();
    return read.result;
}

void GameProperties::Loaded::Apply(GameProperties& into) {
    // A version that reads nothing puts nothing in place.
    if (values_.empty()) return;
    ApplyEach apply{values_};
    into.Fields(apply);
    values_.clear();
}

void GameProperties::AfterLoad(const std::string& saveGameVersion) {
    if (!KnowsSaveGameVersion(saveGameVersion)) return;
    Rebuild<PlayerTransferEvent>(playerTransferEventList, playerTransferEventListMaxLength, strPlayerTransferEventList);
    Rebuild<Coach::CoachEventNews>(coachEventNews, coachEventNewsMaxLength, strCoachEventNews);
    Rebuild<LastWinnersRecord>(lastWinners, lastWinnersMaxLength, strLastWinners);
}

} // namespace zorbalo
