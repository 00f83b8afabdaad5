/*
 * Checks date arithmetic and parsing on fixed moments, then that the game's calendar moves on with
 * the frames.
 */
#include "platform/device/clock.h"

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace platform {
namespace {

TEST(DateTime, CountsAcrossMonthsYearsAndLeapDays) {
    const struct {
        const char* from;
        int seconds;
        const char* to;
        int days;
    } spans[] = {{"2026-01-31T23:59:59", 1, "2026-02-01T00:00:00", 1},
                 {"2028-02-28T12:00:00", 86'400, "2028-02-29T12:00:00", 1},
                 {"2026-03-01T00:00:00", 86'399, "2026-03-01T23:59:59", 0},
                 {"2027-01-01T00:00:10", -11, "2026-12-31T23:59:59", -1},
                 {"0042-01-01T01:01:01", 1, "0042-01-01T01:01:02", 0}};
    for (const auto& span : spans) {
        const DateTime from = DateTime::parse(span.from).value();
        const DateTime to = from.plusSeconds(span.seconds);
        EXPECT_EQ(to.toString(), span.to);
        EXPECT_EQ(to.secondsSince(from), span.seconds) << span.from;
        // Days are the difference of the calendar dates, not spans of 24 hours: one second over
        // midnight is a day, while 86,399 seconds within one date are none.
        EXPECT_EQ(to.daysSince(from), span.days) << span.from;
    }
}

TEST(DateTime, RefusesWhatIsNoMoment) {
    for (const char* text : {"", "soon", "2026-03-01", "2026-02-29T10:00:00", "2026-13-01T10:00:00",
                             "2026-03-01T24:00:00", "2026-03-01T10:00:00Z"}) {
        EXPECT_FALSE(DateTime::parse(text)) << text;
    }
    // 257 is 1 modulo 256, so a month narrowed to eight bits before the check would pass as
    // January.
    EXPECT_FALSE((DateTime{2026, 257, 1}).isValid());
}

TEST(Clock, ASetCalendarFollowsTheFramesWhateverTheTimeScale) {
    TestGame game({}, {.startDate = "2026-12-31T23:59:58"});
    setTimeScale(0);
    // Three seconds after 23:59:58 is one second into the new year.
    game.wait(3);
    EXPECT_EQ(now(), (DateTime{2027, 1, 1, 0, 0, 1}));
}

}  // namespace
}  // namespace platform
