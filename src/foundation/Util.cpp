// Util's process-wide state, its shared random generator and its general helpers. The formats and
// the checksum are in UtilFormat.cpp.
#include "foundation/Util.h"

#include <stdexcept>

#include "platform/engine/Engine.h"
#include "platform/random/Xoshiro.h"
#include "platform/services/Clock.h"
#include "platform/services/Device.h"

namespace zorbalo {

namespace {

// Keeps one generator and the money texts for the whole process and supplies small numeric, array,
// time and device helpers. Integer draws scale one GetRandomDouble result, so each advances the
// shared sequence by one step. An explicit seed set before the first draw keeps the clock out of
// it.
constexpr const char* kDefaultMoneySymbol = "\xE2\x82\xAC"; // the euro sign

} // namespace

// Constant initialisation means a draw made while another file's statics are being built finds a
// ready generator, and no later constructor wipes its seed.
constinit detail::SharedRandom detail::sharedRandom;

void detail::SeedSharedRandomFromClock() {
    sharedRandom.generator.Seed(platform::TickCountMilliseconds());
    // Without this flag the next draw would seed again, and draws within one millisecond tick
    // would repeat the same number.
    sharedRandom.seeded = true;
}

// Parentheses are needed because std::string converts from a string_view only explicitly.
std::string Util::moneyStringTemplate(kDefaultMoneyTemplate);
std::string Util::moneySymbol = kDefaultMoneySymbol;

void Util::SeedRandom(uint64_t seed) {
    detail::sharedRandom.generator.Seed(seed);
    detail::sharedRandom.seeded = true;
}

void Util::ResetState(uint64_t seed) {
    SeedRandom(seed);
    moneyStringTemplate = kDefaultMoneyTemplate;
    moneySymbol = kDefaultMoneySymbol;
}

int Util::GetRandomInt(int maxValue) {
    if (maxValue < 0) throw std::invalid_argument("Util::GetRandomInt: negative bound");
    return static_cast<int>(GetRandomDouble() * maxValue);
}

int Util::GetRandomInt(int minValue, int maxValue) {
    if (minValue > maxValue) throw std::invalid_argument("Util::GetRandomInt: minValue above maxValue");
    // The range may exceed int (e.g. INT_MIN to INT_MAX); the product is below it, so the sum fits.
    const int64_t range = static_cast<int64_t>(maxValue) - minValue;
    // The cast truncates the offset before minValue is added. For -2 to 3 a draw of 0.3 gives 1.5,
    // then 1, then -1; adding first would turn -0.5 into 0 and favour zero.
    return static_cast<int>(minValue + static_cast<int64_t>(GetRandomDouble() * static_cast<double>(range)));
}

double Util::Clamp(double x, double minValue, double maxValue) {
    if (x < minValue) return minValue;
    if (x > maxValue) return maxValue;
    return x;
}

int64_t Util::Clamp(int64_t x, int64_t minValue, int64_t maxValue) {
    if (x < minValue) return minValue;
    if (x > maxValue) return maxValue;
    return x;
}

int Util::Clamp(int x, int minValue, int maxValue) {
    // The casts select the 64-bit overload; without them this would call itself endlessly.
    return static_cast<int>(Clamp(static_cast<int64_t>(x), static_cast<int64_t>(minValue), static_cast<int64_t>(maxValue)));
}

int Util::SumOfArrayOfInt(std::span<const int> values) {
    uint32_t sum = 0;
    for (int v : values) sum += static_cast<uint32_t>(v);
    // INT_MAX plus 1 comes back as INT_MIN; an empty span gives 0.
    return static_cast<int32_t>(sum);
}

void Util::InitArray(std::span<int> values, int value) {
    for (int& v : values) v = value;
}

std::string Util::StringInArray(std::span<const std::string> stringArray, int index,
                                std::string_view defaultValue) {
    // Checked before the cast below, which would turn -1 into a huge index and quietly return the
    // default.
    if (index < 0) throw std::invalid_argument("Util::StringInArray: negative index");
    if (static_cast<size_t>(index) >= stringArray.size()) return std::string(defaultValue);
    return std::string(TrimWhiteSpace(stringArray[static_cast<size_t>(index)]));
}

platform::Task Util::Wait(float duration) { co_await platform::Seconds{duration}; }

std::string Util::CurrentTimeString() {
    const auto now = platform::CurrentUtcTimeOfDay();
    return fmt::format("{:02}:{:02}:{:02}.{:03}", now.hour, now.minute, now.second, now.millisecond);
}

void Util::QuitApplication() { platform::Engine::RequestQuit(); }

bool Util::OpenURL(const std::string& url) { return platform::OpenURL(url); }

ScreenOrientation Util::GetPerceivedOrientation() {
    return GetPerceivedOrientation(platform::Screen::width, platform::Screen::height);
}

ScreenOrientation Util::GetPerceivedOrientation(int width, int height) {
    return width > height ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

} // namespace zorbalo
