// The match-day fixture's season-loop task, defined once (a coroutine of a header would be one per test
// file).
#include "screens/matchday/MatchDayFixture.h"

namespace zorbalo::testing {

platform::Task MatchDayTest::StartInNextFrame(ScreenController* controller, bool* done) {
    co_await platform::NextFrame{};
    co_await controller->ShowMatchesView();
    *done = true;
}

} // namespace zorbalo::testing
