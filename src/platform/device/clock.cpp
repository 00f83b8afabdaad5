/*
 * Keeps the clock behind `now` as a replaceable function in a service, and does calendar
 * arithmetic by turning `DateTime` into chrono's local time points. The clock is the device's
 * unless the options give a start date or `setClock` puts in another. The arithmetic knows no time
 * zones or daylight saving, so each day has 86,400 seconds.
 */
#include "platform/device/clock.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/core/error.h"
#include "platform/core/time.h"
#include "platform/game.h"

namespace platform {
namespace {

namespace chrono = std::chrono;

chrono::year_month_day dateOf(const DateTime& moment) {
    return chrono::year(moment.year) / moment.month / moment.day;
}

chrono::local_seconds timePoint(const DateTime& moment) {
    return chrono::local_days(dateOf(moment)) + chrono::hours(moment.hour) + chrono::minutes(moment.minute) +
           chrono::seconds(moment.second);
}

DateTime deviceTime() {
    const std::time_t time = std::time(nullptr);
    std::tm local{};
    localtime_r(&time, &local);
    const int second = std::min(local.tm_sec, 59);  // A leap second is number 60.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, second};
}

// Made by the first call of `now` or `setClock`, so a malformed start date throws there.
struct GameClock : Service {
    std::function<DateTime()> read = deviceTime;

    GameClock() {
        const std::string& startDate = game().options().startDate;
        if (startDate.empty()) return;
        const std::optional<DateTime> start = DateTime::parse(startDate);
        if (!start) fail("\"{}\" is not a date and time like 2026-03-01T10:00:00", startDate);
        // Counts from frame 0, not from the first call, and in whole seconds: at frame 150 the
        // clock stands 2 seconds after the start.
        read = [start = *start] { return start.plusSeconds(frameCount() / kFramesPerSecond); };
    }
};

}  // namespace

std::optional<DateTime> DateTime::parse(std::string_view text) {
    DateTime moment;
    std::sscanf(std::string(text).c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &moment.year, &moment.month, &moment.day,
                &moment.hour, &moment.minute, &moment.second);
    // `sscanf` is lenient and leaves defaults in fields it did not reach. Writing the moment out
    // again catches that: "2026-3-1T10:00:00" is read, but comes back with zeros added and is
    // refused.
    if (!moment.isValid() || moment.toString() != text) return std::nullopt;
    return moment;
}

std::string DateTime::toString() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

bool DateTime::isValid() const {
    const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
    // The ranges are checked first, so `dateOf` gets only numbers that chrono's types can hold;
    // `ok` then refuses days such as 31 April.
    return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, 31) && dateOf(*this).ok() &&
           within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59);
}

DateTime DateTime::plusSeconds(std::int64_t seconds) const {
    const chrono::local_seconds point = timePoint(*this) + chrono::seconds(seconds);
    // `floor` rounds towards the past, so the time of day is never negative, even before 1970.
    // Five seconds after 23:59:58 this finds the next midnight, with 3 seconds left over.
    const auto midnight = chrono::floor<chrono::days>(point);
    const chrono::year_month_day date(midnight);
    const int time = static_cast<int>((point - midnight).count());
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = time / 3600,
            .minute = time / 60 % 60,
            .second = time % 60};
}

std::int64_t DateTime::secondsSince(const DateTime& earlier) const {
    return (timePoint(*this) - timePoint(earlier)).count();
}

int DateTime::daysSince(const DateTime& earlier) const {
    // The times of day are dropped first, so from 23:59 to 00:01 is one day.
    return static_cast<int>((chrono::local_days(dateOf(*this)) - chrono::local_days(dateOf(earlier))).count());
}

DateTime now() {
    return service<GameClock>().read();
}

void setClock(std::function<DateTime()> clock) {
    service<GameClock>().read = std::move(clock);
}

}  // namespace platform
