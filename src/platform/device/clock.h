#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A moment on the local calendar, in whole seconds.
struct DateTime {
    int year = 1;
    int month = 1;  ///< From 1.
    int day = 1;    ///< From 1.
    int hour = 0;
    int minute = 0;
    int second = 0;

    /// Reads what `toString` writes. Empty for any other text, and for a moment that does not exist.
    static std::optional<DateTime> parse(std::string_view text);
    /// "2026-03-01T10:00:00", whatever the device's language.
    std::string toString() const;

    /// Whether the fields name a real moment of the years 1 to 9999. Arithmetic needs that.
    bool isValid() const;
    DateTime plusSeconds(std::int64_t seconds) const;
    /// Negative if `earlier` is in fact later.
    std::int64_t secondsSince(const DateTime& earlier) const;
    /// How many midnights lie between; negative if `earlier` is in fact on a later day.
    int daysSince(const DateTime& earlier) const;

    auto operator<=>(const DateTime&) const = default;
};

/// The device's date and time, or the calendar that the game's options start.
DateTime now();
/// Puts another clock behind `now` for the rest of the running game.
void setClock(std::function<DateTime()> clock);

}  // namespace platform
