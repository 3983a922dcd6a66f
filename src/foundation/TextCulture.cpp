// ICU behind TextCulture: one collator and one case map for the current culture, made when first needed
// and remade when the culture changes.
#include "foundation/TextCulture.h"

#include <unicode/bytestream.h>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/ucasemap.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>

#include "platform/log/Log.h"

namespace zorbalo {

namespace {

// Answers the locale-dependent questions from one process-wide CultureState. Compare, ToLower and
// ToUpper reach their ICU object through CurrentCollator and CurrentCaseMap, which build it from
// the name that EnsureName settles. SetCurrent replaces that name and drops both objects, so the
// next call builds new ones. Normalisation and the UTF-16 counting do not depend on the culture
// and leave this state alone.
struct CaseMapCloser {
    // The case map is a C handle opened by ICU, so it has to go back through ucasemap_close and
    // not through delete.
    void operator()(UCaseMap* map) const { ucasemap_close(map); }
};

struct CultureState {
    // No value means the culture is not settled yet; an empty string is a settled one, the root
    // culture.
    std::optional<std::string> name;
    // Starting at 1 leaves 0 free for a caller to mark a value it has not computed yet.
    uint64_t generation = 1;
    std::unique_ptr<icu::Collator> collator;
    std::unique_ptr<UCaseMap, CaseMapCloser> caseMap;
};

CultureState& State() {
    static CultureState state;
    return state;
}

// Reads the environment at most once, and not at all when SetCurrent came first. The reference
// points into the shared state, so a later SetCurrent changes the text behind it.
const std::string& EnsureName() {
    CultureState& state = State();
    if (!state.name) state.name = TextCulture::SystemLocaleId();
    return *state.name;
}

icu::Collator& CurrentCollator() {
    CultureState& state = State();
    if (!state.collator) {
        UErrorCode status = U_ZERO_ERROR;
        const std::string& name = EnsureName();
        state.collator.reset(icu::Collator::createInstance(icu::Locale(name.c_str()), status));
        // ICU reports a fallback to a parent or default locale as a warning, which U_FAILURE does
        // not count, so this branch is for real failures.
        if (U_FAILURE(status) || !state.collator) {
            platform::Log::Warningf("TextCulture: no collation for \"{}\" ({}); using the root order", name,
                                    u_errorName(status));
            // ICU functions return at once when handed a failed status, so it has to be cleared
            // before the second try.
            status = U_ZERO_ERROR;
            state.collator.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
            if (U_FAILURE(status) || !state.collator) throw std::runtime_error("TextCulture: ICU has no collator");
        }
    }
    return *state.collator;
}

UCaseMap* CurrentCaseMap() {
    CultureState& state = State();
    if (!state.caseMap) {
        UErrorCode status = U_ZERO_ERROR;
        state.caseMap.reset(ucasemap_open(EnsureName().c_str(), 0, &status));
        if (U_FAILURE(status) || !state.caseMap) throw std::runtime_error("TextCulture: ICU has no case map");
    }
    return state.caseMap.get();
}

// ICU owns this shared instance; it must not be deleted.
const icu::Normalizer2& Nfc() {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status) || !nfc) throw std::runtime_error("TextCulture: ICU has no NFC data");
    return *nfc;
}

// The cast matters where char is signed: the byte 0xC3 would be negative there and pass as below
// 0x80.
bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

void TextCulture::SetCurrent(std::string_view localeId) {
    CultureState& state = State();
    state.name = std::string(localeId);
    state.collator.reset();
    state.caseMap.reset();
    // Counts up even when the same id is set again, so values kept by generation are then remade
    // as well.
    ++state.generation;
}

const std::string& TextCulture::CurrentName() { return EnsureName(); }

std::string TextCulture::SystemLocaleId() {
    std::string value;
    for (const char* variable : {"LC_ALL", "LC_COLLATE", "LANG"}) {
        const char* v = std::getenv(variable);
        // A variable that is set but empty is passed over: with LC_ALL="" and LANG="de_DE.UTF-8"
        // the result is "de_DE".
        if (v && *v) {
            value = v;
            break;
        }
    }
    // "pt_BR.UTF-8@euro" -> "pt_BR".
    value = value.substr(0, value.find_first_of(".@"));
    // Has to come after the cut, so that "C.UTF-8", by now "C", ends up as the root culture too.
    if (value == "C" || value == "POSIX") value.clear();
    return value;
}

uint64_t TextCulture::Generation() {
    // Settles the culture first, so the number returned belongs to a known name.
    EnsureName();
    return State().generation;
}

int TextCulture::Compare(std::string_view a, std::string_view b) {
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult result = CurrentCollator().compareUTF8(
        icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
        icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
    // Falls back to plain byte order, which still gives a usable sign.
    if (U_FAILURE(status)) return a.compare(b);
    return static_cast<int>(result);
}

namespace {

// One of ICU's UTF-8 case mappings, in the current culture; the text as it is when ICU refuses it.
using CaseMapping = int32_t (*)(const UCaseMap*, char*, int32_t, const char*, int32_t, UErrorCode*);
std::string MapCase(UCaseMap* map, CaseMapping mapping, std::string_view text) {
    if (text.empty()) return {};
    // Case mapping can grow a text (one character may become three), so allow for it once.
    std::string out(text.size() + 16, '\0');
    // A 10-byte text first gets 26 bytes. If that is too small, ICU returns the length it needs
    // and the second attempt runs with exactly that size.
    for (int attempt = 0; attempt < 2; ++attempt) {
        UErrorCode status = U_ZERO_ERROR;
        const int32_t length =
            mapping(map, out.data(), static_cast<int32_t>(out.size()), text.data(), static_cast<int32_t>(text.size()),
                    &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            out.assign(static_cast<size_t>(length), '\0');
            continue;
        }
        if (U_FAILURE(status)) return std::string(text);
        // Trims the spare bytes. A result that fills the buffer exactly only raises a warning
        // about the missing terminator, so it passes the failure check above.
        out.resize(static_cast<size_t>(length));
        return out;
    }
    return std::string(text);
}

} // namespace

std::string TextCulture::ToLower(std::string_view text) {
    return MapCase(CurrentCaseMap(), &ucasemap_utf8ToLower, text);
}

std::string TextCulture::ToUpper(std::string_view text) {
    return MapCase(CurrentCaseMap(), &ucasemap_utf8ToUpper, text);
}

std::string TextCulture::ToNfc(std::string_view text) {
    // Plain ASCII is always in NFC: most names of the built-in data take this way.
    if (IsAscii(text)) return std::string(text);
    UErrorCode status = U_ZERO_ERROR;
    std::string out;
    // The sink appends to the string as ICU writes; the size of the input is only a first guess at
    // the capacity.
    icu::StringByteSink<std::string> sink(&out, static_cast<int32_t>(text.size()));
    Nfc().normalizeUTF8(0, icu::StringPiece(text.data(), static_cast<int32_t>(text.size())), sink, nullptr, status);
    if (U_FAILURE(status)) {
        platform::Log::Warningf("TextCulture::ToNfc: {}", u_errorName(status));
        return std::string(text);
    }
    return out;
}

bool TextCulture::IsNfc(std::string_view text) {
    if (IsAscii(text)) return true;
    UErrorCode status = U_ZERO_ERROR;
    const bool result =
        Nfc().isNormalizedUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())), status);
    // A failed check reads as "not normalised".
    return U_SUCCESS(status) && result;
}

int TextCulture::Utf16Length(std::string_view text) {
    int units = 0;
    int32_t i = 0;
    const auto* s = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    while (i < length) {
        UChar32 c;
        // Moves i past the whole sequence, at least one byte, so the loop ends on malformed text
        // too. "é" takes two bytes and counts 1; an emoji of four bytes counts 2.
        U8_NEXT(s, i, length, c);
        // An ill-formed sequence counts as the one U+FFFD it stands for.
        units += (c > 0xFFFF) ? 2 : 1;
    }
    return units;
}

std::string TextCulture::CutToUtf16Units(std::string_view text, int maxUnits) {
    int units = 0;
    int32_t i = 0;
    const auto* s = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    while (i < length) {
        // Decodes ahead on a copy, so i stays at the end of the last character that fitted. With a
        // limit of 2, "a" followed by an emoji and "b" is cut to "a", since the emoji would bring
        // the count to 3. A limit of zero or less gives an empty text.
        int32_t next = i;
        UChar32 c;
        U8_NEXT(s, next, length, c);
        const int width = (c > 0xFFFF) ? 2 : 1;
        if (units + width > maxUnits) break;
        units += width;
        i = next;
    }
    // The limit counts UTF-16 units, but i is a byte offset, as substr needs.
    return std::string(text.substr(0, static_cast<size_t>(i)));
}

} // namespace zorbalo
