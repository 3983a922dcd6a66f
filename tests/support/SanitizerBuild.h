// What a test cannot do in a sanitizer build: load a GL driver into its own process. Mesa's driver leaks from
// a module that is unloaded before LeakSanitizer looks, which the report cannot name and no suppression can
// match (tests/lsan-suppressions.txt), so the test would fail on the driver's leak, not on the game's.
#pragma once

namespace zorbalo::testing {

#ifdef __SANITIZE_ADDRESS__
inline constexpr bool GL_FAILS_THE_LEAK_CHECK = true;
#else
inline constexpr bool GL_FAILS_THE_LEAK_CHECK = false;
#endif
inline constexpr const char* GL_SKIPPED_HERE =
    "a GL driver in this process fails the sanitizer's leak check with leaks of its own (the debug build "
    "draws through it)";

} // namespace zorbalo::testing
