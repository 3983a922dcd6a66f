// The preferences file is a JSON object of one-entry objects that name the kind of each value
// ({"volume": {"float": 0.5}}), so that an int never comes back as a float. Floats are written with
// enough digits to read back the same bits; JSON has no NaN or infinity, so those are written as strings.
#include "platform/prefs/Prefs.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <variant>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/net/JsonText.h"
#include "platform/services/Clock.h"
#include "platform/storage/AtomicFile.h"

namespace zorbalo::platform {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using Value = std::variant<int32_t, float, std::string>;
using Store = std::map<std::string, Value, std::less<>>;

constexpr const char* INT_KIND = "int";
constexpr const char* FLOAT_KIND = "float";
constexpr const char* STRING_KIND = "string";
// The file holds an object of one-entry objects around plain values: anything much deeper is not ours.
constexpr int MAX_FILE_DEPTH = 8;

struct PrefsState {
    Store values;
    fs::path file; // empty while no store is open
    bool dirty = false;
    // The last write failed and said so; the retries every frame stay quiet until one succeeds.
    bool writeFailing = false;
    // A damaged file that could not be moved aside is never written over: that would delete it.
    bool damagedInPlace = false;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

uint64_t& WriteCount() {
    static uint64_t count = 0;
    return count;
}

std::optional<float> FloatFromJson(const json& v) {
    if (v.is_number()) {
        const double d = v.get<double>();
        // Converting a double outside the float range is undefined; we never write one.
        if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(FLT_MAX)) return std::nullopt;
        return static_cast<float>(d);
    }
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        if (s == "nan") return std::numeric_limits<float>::quiet_NaN();
        if (s == "inf") return std::numeric_limits<float>::infinity();
        if (s == "-inf") return -std::numeric_limits<float>::infinity();
    }
    return std::nullopt;
}

json FloatToJson(float f) {
    if (std::isnan(f)) return "nan";
    if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
    // float to double is exact, and the double is printed with the digits that read back the same double.
    return static_cast<double>(f);
}

std::optional<Value> ValueFromJson(const json& entry) {
    if (!entry.is_object() || entry.size() != 1) return std::nullopt;
    const std::string& kind = entry.begin().key();
    const json& v = entry.begin().value();
    if (kind == INT_KIND && v.is_number_integer()) {
        if (v.is_number_unsigned()) {
            const auto u = v.get<uint64_t>();
            if (u <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
                return static_cast<int32_t>(u);
        } else {
            const auto i = v.get<int64_t>();
            if (i >= std::numeric_limits<int32_t>::min() && i <= std::numeric_limits<int32_t>::max())
                return static_cast<int32_t>(i);
        }
        return std::nullopt;
    }
    if (kind == FLOAT_KIND) {
        if (auto f = FloatFromJson(v)) return *f;
        return std::nullopt;
    }
    if (kind == STRING_KIND && v.is_string()) return v.get<std::string>();
    return std::nullopt;
}

// The whole file or nothing: a file with one bad entry is as damaged as a truncated one.
std::optional<Store> ParseStore(const std::string& text, std::string& why) {
    std::optional<json> parsed = ParseJsonText(text, MAX_FILE_DEPTH, false, why);
    if (!parsed) return std::nullopt;
    const json& root = *parsed;
    if (!root.is_object()) {
        why = "it does not hold a JSON object";
        return std::nullopt;
    }
    Store values;
    for (auto it = root.begin(); it != root.end(); ++it) {
        auto value = ValueFromJson(it.value());
        if (!value) {
            why = "the entry \"" + it.key() + "\" is not an int, float or string value";
            return std::nullopt;
        }
        values.emplace(it.key(), std::move(*value));
    }
    return values;
}

std::string Serialize(const Store& values) {
    json root = json::object();
    for (const auto& [key, value] : values) {
        if (const auto* i = std::get_if<int32_t>(&value))
            root[key] = {{INT_KIND, *i}};
        else if (const auto* f = std::get_if<float>(&value))
            root[key] = {{FLOAT_KIND, FloatToJson(*f)}};
        else
            root[key] = {{STRING_KIND, std::get<std::string>(value)}};
    }
    return root.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

bool Occupied(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// Keeps the damaged file beside the new one for whoever wants to look at it, never over an older one.
void SetDamagedFileAside(PrefsState& s, const std::string& why) {
    fs::path aside = s.file;
    aside += ".damaged";
    if (Occupied(aside)) {
        const fs::path stamped = aside.string() + "-" + LocalDateTimeFileStamp();
        aside = stamped;
        for (int n = 2; Occupied(aside); ++n)
            aside = stamped.string() + "-" + std::to_string(n);
    }
    std::error_code ec;
    fs::rename(s.file, aside, ec);
    if (!ec) {
        s.dirty = true; // the next flush puts a good file in its place, even if nothing else changes
        Log::Errorf(
            "The preferences file {} is damaged ({}); kept it as {} and starting with empty preferences",
            s.file.string(), why, aside.string());
    } else {
        s.damagedInPlace = true;
        Log::Errorf(
            "The preferences file {} is damaged ({}) and could not be moved aside ({}); starting with "
            "empty preferences, which will not be saved over it",
            s.file.string(), why, ec.message());
    }
}

bool SameValue(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    // Bits, not ==: -0 must replace 0, and NaN equals itself here.
    if (const auto* f = std::get_if<float>(&a))
        return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}

void Put(std::string_view key, Value value) {
    auto& s = State();
    auto it = s.values.find(key);
    if (it == s.values.end()) {
        s.values.emplace(std::string(key), std::move(value));
    } else {
        if (SameValue(it->second, value)) return;
        it->second = std::move(value);
    }
    s.dirty = true;
}

template <class T> const T* Find(std::string_view key) {
    const auto& values = State().values;
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

} // namespace

void Prefs::Open(const fs::path& file) {
    if (!State().file.empty()) Close();
    auto& s = State();
    s = PrefsState{};
    s.file = file;
    std::error_code ec;
    if (fs::symlink_status(file, ec).type() == fs::file_type::not_found) return;
    std::string why;
    if (auto bytes = ReadWholeFile(file, &why)) {
        if (auto values = ParseStore(*bytes, why)) {
            s.values = std::move(*values);
            return;
        }
    }
    SetDamagedFileAside(s, why);
}

void Prefs::Close() {
    FlushIfDirty();
    State() = PrefsState{};
}

bool Prefs::FlushIfDirty() {
    auto& s = State();
    if (!s.dirty) return true;
    if (s.file.empty() || s.damagedInPlace) return false;
    std::string why;
    if (!WriteFileAtomically(s.file, Serialize(s.values), &why)) {
        if (!s.writeFailing) Log::Errorf("Preferences not saved, trying again at the next flush. {}", why);
        s.writeFailing = true;
        return false;
    }
    if (s.writeFailing) Log::Warningf("Preferences saved to {} again", s.file.string());
    s.writeFailing = false;
    s.dirty = false;
    ++WriteCount();
    return true;
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    const auto* v = Find<int32_t>(key);
    return v != nullptr ? *v : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    const auto* v = Find<float>(key);
    return v != nullptr ? *v : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string defaultValue) {
    const auto* v = Find<std::string>(key);
    return v != nullptr ? *v : std::move(defaultValue);
}

void Prefs::SetInt(std::string_view key, int32_t value) {
    Put(key, value);
}
void Prefs::SetFloat(std::string_view key, float value) {
    Put(key, value);
}
void Prefs::SetString(std::string_view key, std::string value) {
    Put(key, std::move(value));
}

bool Prefs::HasKey(std::string_view key) {
    return State().values.find(key) != State().values.end();
}

void Prefs::DeleteKey(std::string_view key) {
    auto& s = State();
    auto it = s.values.find(key);
    if (it == s.values.end()) return;
    s.values.erase(it);
    s.dirty = true;
}

void Prefs::DeleteAll() {
    auto& s = State();
    if (s.values.empty()) return;
    s.values.clear();
    s.dirty = true;
}

bool Prefs::IsDirty() {
    return State().dirty;
}

uint64_t Prefs::FileWriteCount() {
    return WriteCount();
}

} // namespace zorbalo::platform
