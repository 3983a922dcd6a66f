// The online settings: the shipped file gives every entry; the data folder's file may override any of them.
// A bad entry of either is left out with a warning (the shipped value, or the built-in default, stays), with
// one exception: a host whose origin is not allowed is emptied with an error line, so its requests fail as
// an unreachable server's do rather than going to the shipped server behind the player's back.
#include "platform/net/OnlineSettings.h"

#include <arpa/inet.h>

#include <cmath>
#include <optional>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/net/JsonText.h"
#include "platform/net/UrlCheck.h"
#include "platform/resources/Resources.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"

namespace zorbalo::platform::net {

namespace {

using json = nlohmann::json;

// The expected shape needs two levels, the root object and the "hosts" object or "pingAddresses"
// list within it, so 8 leaves room to spare. ParseJsonText rejects a deeper file as a whole.
constexpr int kMaxDepth = 8;
// Keeps the conversion to milliseconds in HttpClient small: 3600 seconds become 3,600,000, which
// fits a long.
constexpr double kMaxSeconds = 3600;
// A double because Number compares in doubles; 2^30 (1,073,741,824) is held exactly, so the bound
// is not rounded.
constexpr double kMaxBytes = double(int64_t{1} << 30);

// The settings in force; read on first use.
std::optional<OnlineSettingsValues>& Current() {
    // Empty means "not read yet", which is different from settings holding defaults: Get fills it,
    // and ResetForTests empties it again.
    static std::optional<OnlineSettingsValues> values;
    return values;
}

// Reads the entries of one file into `values`; `shipped` says that every entry must be there.
class EntryReader {
public:
    EntryReader(const json& root, std::string source, bool shipped)
        : root_(root), source_(std::move(source)), shipped_(shipped) {}

    // `v` arrives holding the values of the layer below. Each entry is checked and written on its
    // own, so one bad entry does not stop the ones after it.
    void Read(OnlineSettingsValues& v) {
        // Iterating with key() needs an object at the root; ReadFile has checked that before it
        // builds the reader.
        for (auto it = root_.begin(); it != root_.end(); ++it)
            if (!IsKnown(it.key())) Log::Warningf("online settings {}: unknown entry \"{}\" ignored", source_, it.key());
        Hosts(v);
        PingAddresses(v.pingAddresses);
        // The lambda fixes the two-argument call, since CheckUrlScheme can also take a place for
        // the host, as HttpClient uses it.
        String("testPage", v.testPage, [](const std::string& s, std::string& why) { return CheckUrlScheme(s, why); });
        String("testPageMarker", v.testPageMarker, NonEmpty);
        Seconds("connectTimeoutSeconds", v.connectTimeoutSeconds);
        Seconds("totalTimeoutSeconds", v.totalTimeoutSeconds);
        Bytes("maxReplyBytes", v.maxReplyBytes);
        Seconds("testPageConnectTimeoutSeconds", v.testPageConnectTimeoutSeconds);
        Seconds("testPageTotalTimeoutSeconds", v.testPageTotalTimeoutSeconds);
        Bytes("maxDownloadBytes", v.maxDownloadBytes);
        String("videoAdsGameId", v.videoAdsGameId, NonEmpty);
    }

private:
    static bool IsKnown(const std::string& key) {
        // Keep in step with Read: a key read there but absent here would take effect and still be
        // warned about as unknown, and one listed only here would be ignored without a word.
        static const char* const kKeys[] = {"hosts",
                                            "pingAddresses",
                                            "testPage",
                                            "testPageMarker",
                                            "connectTimeoutSeconds",
                                            "totalTimeoutSeconds",
                                            "maxReplyBytes",
                                            "testPageConnectTimeoutSeconds",
                                            "testPageTotalTimeoutSeconds",
                                            "maxDownloadBytes",
                                            "videoAdsGameId"};
        for (const char* k : kKeys)
            if (key == k) return true;
        return false;
    }

    static bool NonEmpty(const std::string& s, std::string& why) {
        if (!s.empty()) return true;
        why = "it is empty";
        return false;
    }

    // The entry of the name, or nothing (a missing entry of the shipped file is an error).
    const json* Find(const json& object, const std::string& key, const std::string& shown) const {
        // An entry written as null counts as found, so it fails the caller's type check instead of
        // being reported missing. The pointer leads into the parsed document and is valid only as
        // long as that is.
        const auto it = object.find(key);
        if (it != object.end()) return &*it;
        // An override names only what it changes, so a missing entry there is normal and stays
        // silent.
        if (shipped_) Log::Errorf("online settings {}: the entry \"{}\" is missing", source_, shown);
        return nullptr;
    }

    void Bad(const std::string& key, const std::string& why) const {
        Log::Warningf("online settings {}: the entry \"{}\" is ignored: {}", source_, key, why);
    }

    // `check` takes the text and `why`, and returns whether the text is good; it has to fill `why`
    // when it refuses.
    template <class Check>
    void String(const std::string& key, std::string& out, Check check) const {
        const json* e = Find(root_, key, key);
        if (e == nullptr) return;
        // Preset for the wrong type, where `check` is not run; when `check` refuses a text, its
        // own reason replaces this one.
        std::string why = "it is not a text";
        if (e->is_string() && check(e->get<std::string>(), why))
            out = e->get<std::string>();
        else
            Bad(key, why);
    }

    std::optional<double> Number(const std::string& key, double max) const {
        const json* e = Find(root_, key, key);
        if (e == nullptr) return std::nullopt;
        if (!e->is_number()) {
            Bad(key, "it is not a number");
            return std::nullopt;
        }
        const double value = e->get<double>();
        // NaN compares false with both bounds, so the range tests alone would let it through. With
        // a max of 3600, 0 and 3600.5 are refused while 0.5 and 3600 pass.
        if (!std::isfinite(value) || value <= 0 || value > max) {
            Bad(key, fmt::format("it is not above 0 and at most {}", max));
            return std::nullopt;
        }
        return value;
    }

    void Seconds(const std::string& key, double& out) const {
        if (const auto value = Number(key, kMaxSeconds)) out = *value;
    }

    void Bytes(const std::string& key, std::size_t& out) const {
        const json* e = Find(root_, key, key);
        if (e == nullptr) return;
        // The parser decides by how the number is written: 1048576 is an integer, but 1048576.0
        // and 1e6 are floating point and are refused.
        if (!e->is_number_integer()) {
            Bad(key, "it is not a whole number");
        } else if (const auto value = Number(key, kMaxBytes)) {
            // Number has left a whole value from 1 to 2^30, which a double holds exactly, so the
            // cast loses nothing.
            out = static_cast<std::size_t>(*value);
        }
    }

    // All or nothing: a single bad element leaves the earlier list untouched, and a good list
    // replaces it instead of adding to it.
    void PingAddresses(std::vector<std::string>& out) const {
        const json* e = Find(root_, "pingAddresses", "pingAddresses");
        if (e == nullptr) return;
        if (!e->is_array() || e->empty()) {
            Bad("pingAddresses", "it is not a list of addresses");
            return;
        }
        std::vector<std::string> addresses;
        for (const json& a : *e) {
            in_addr parsed{};
            // inet_pton returns 1 only for a valid dotted address, so host names and IPv6 are
            // refused. The parsed form is dropped; the text is what is kept.
            if (!a.is_string() || inet_pton(AF_INET, a.get<std::string>().c_str(), &parsed) != 1) {
                Bad("pingAddresses", fmt::format("{} is not an IPv4 address", a.dump()));
                return;
            }
            addresses.push_back(a.get<std::string>());
        }
        out = std::move(addresses);
    }

    void Hosts(OnlineSettingsValues& v) const {
        const json* hosts = Find(root_, "hosts", "hosts");
        if (hosts == nullptr) return;
        if (!hosts->is_object()) {
            Bad("hosts", "it is not an object");
            return;
        }
        // Ties each name in the file to its field. Both loops below use it, so a new host needs
        // its line here to be recognised and read.
        const std::pair<const char*, std::string*> kHosts[] = {{"Localhost", &v.localhostHost},
                                                               {"Development", &v.developmentHost},
                                                               {"Production", &v.productionHost},
                                                               {"Server2", &v.server2Host}};
        for (auto it = hosts->begin(); it != hosts->end(); ++it) {
            bool known = false;
            for (const auto& [name, out] : kHosts) known = known || it.key() == name;
            if (!known) Log::Warningf("online settings {}: unknown host \"{}\" ignored", source_, it.key());
        }
        for (const auto& [name, out] : kHosts) {
            // The nested name is for messages only, such as "hosts.Server2"; the lookup uses the
            // bare name.
            const std::string shown = std::string("hosts.") + name;
            const json* e = Find(*hosts, name, shown);
            if (e == nullptr) continue;
            // A value of the wrong type leaves the host as it was; only a text refused as an
            // origin clears it.
            if (!e->is_string()) {
                Bad(shown, "it is not a text");
                continue;
            }
            std::string why;
            if (IsAllowedOrigin(e->get<std::string>(), why)) {
                *out = e->get<std::string>();
            } else {
                Log::Errorf("online settings {}: the host \"{}\" ({}) is refused: {}; its requests will fail",
                            source_, name, e->get<std::string>(), why);
                out->clear();
            }
        }
    }

    // A reference, not a copy: the document must outlive the reader. ReadFile uses the reader as a
    // temporary while its own `root` is alive.
    const json& root_;
    std::string source_;
    bool shipped_;
};

// The file's entries into `values`; a file that is not a JSON object changes nothing.
void ReadFile(const std::string& text, const std::string& source, bool shipped, OnlineSettingsValues& values) {
    std::string why;
    // The `true` allows comments in both the shipped file and the override.
    const std::optional<json> root = ParseJsonText(text, kMaxDepth, true, why);
    if (!root || !root->is_object()) {
        // ParseJsonText gives a reason only when it fails; a valid document of another kind, such
        // as a list, needs its own.
        const std::string reason = root ? "it does not hold a JSON object" : why;
        if (shipped)
            Log::Errorf("online settings {} are unreadable: {}", source, reason);
        else
            Log::Warningf("online settings {} are ignored: {}", source, reason);
        return;
    }
    EntryReader(*root, source, shipped).Read(values);
}

// Builds the layers from the bottom: built-in defaults, shipped file, override. If the shipped
// maxReplyBytes is 1048576, an override of 2097152 wins, while an override of 0 is refused and
// 1048576 stays.
OnlineSettingsValues ReadSettings() {
    OnlineSettingsValues values;
    const std::string shippedName = std::string(OnlineSettings::RESOURCE) + ".json";
    if (const std::optional<std::string> shipped = Resources::LoadText(OnlineSettings::RESOURCE))
        ReadFile(*shipped, shippedName, true, values);
    else
        Log::Errorf("online settings: the resource {} is missing", shippedName);
    // With an empty folder path the file name alone would be looked up in the working directory,
    // so the override is skipped.
    if (!DataFolder::Path().empty()) {
        const auto path = DataFolder::Path() / OnlineSettings::OVERRIDE_FILE_NAME;
        // With an error code, exists() does not throw; a failed lookup counts as no override.
        std::error_code ec;
        if (std::filesystem::exists(path, ec)) {
            std::string why;
            if (const std::optional<std::string> text = ReadWholeFile(path, &why))
                ReadFile(*text, path.string(), false, values);
            else
                Log::Warningf("online settings {} are ignored: {}", path.string(), why);
        }
    }
    return values;
}

} // namespace

// The reference is to the shared object: Reload and SetForTests change what it shows, and
// ResetForTests ends its life. Copy what must last, as HttpClient does with the limits of each
// request.
const OnlineSettingsValues& OnlineSettings::Get() {
    if (!Current()) Current() = ReadSettings();
    return *Current();
}

// Starts again from the defaults, so an entry removed from the override goes back to its shipped
// value.
void OnlineSettings::Reload() { Current() = ReadSettings(); }

// The values are taken as given, without the checks that file entries go through, and no file is
// read.
void OnlineSettings::SetForTests(OnlineSettingsValues values) { Current() = std::move(values); }

// The next Get reads the files again.
void OnlineSettings::ResetForTests() { Current().reset(); }

} // namespace zorbalo::platform::net
