/*
 * Asks a web address for the date and then counts it on locally. Two named routines race, one for
 * the reply and one for the time limit, and the first to end stops the other and calls `takeDate`.
 * A usable date starts the counting routine. A pause stops the counting and stores the date, and a
 * resume asks again.
 */
#include "level/time/web_date.h"

namespace level {
namespace {

constexpr std::string_view kDatePath = "/content/Mirthal/index.php";
constexpr float kPatience = 5;  ///< Seconds.

/// "day/month/year/hour/minute".
std::optional<DateTime> parseReply(std::string_view reply) {
    DateTime date;
    const std::array fields{&date.day, &date.month, &date.year, &date.hour, &date.minute};
    const std::vector<std::string> texts = split(reply, '/');
    if (texts.size() != fields.size()) return std::nullopt;
    // A field that is no number becomes -1 and is left for `isValid` to judge.
    for (size_t i = 0; i < fields.size(); ++i) *fields[i] = parseInt(texts[i]).value_or(-1);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

bool dateKnown() {
    // The year alone decides, so a reply with the placeholder's year would count as no date.
    return TimeManager::currentDate.year != TimeManager::kUnknownDate.year;
}

void storeDate(std::string_view keySuffix) {
    const DateTime& date = TimeManager::currentDate;
    const std::pair<std::string_view, int> parts[] = {
        {"minutes", date.minute}, {"hours", date.hour}, {"year", date.year}, {"day", date.day}, {"month", date.month}};
    // The suffix is simply appended: "hours" with "sNotification" makes "hourssNotification".
    // Changing either part loses touch with values already stored.
    for (const auto& [key, value] : parts) prefs().setInt(fmt::format("{}{}", key, keySuffix), value);
    prefs().save();
}

}  // namespace

void TimeManager::onCreate() {
    persistAs(object(), "TimeManager");
    GetCurrentTime();
}

void TimeManager::onPause() {
    stopRoutine("CountTime");
    if (dateKnown()) storeDate("");
}

void TimeManager::GetCurrentTime() {
    // Ends an earlier request's waits and the running count as well. Two counting routines would
    // move the date on at twice the pace.
    stopAllRoutines();
    const WebRequest request = WebRequest::get(webAddress(settings().dateHost, kDatePath));
    startRoutine("Wait5", Wait5(request));
    startRoutine("WaitWWW", WaitWWW(request));
}

Routine TimeManager::WaitWWW(WebRequest request) {
    co_await request.completion();
    stopRoutine("Wait5");
    logDebug("{}", takeDate(request) ? "wwwOk" : "wwwError");
}

Routine TimeManager::Wait5(WebRequest request) {
    co_await seconds(kPatience);
    stopRoutine("WaitWWW");
    // The request is read even at the time limit; without a usable text it counts as failed.
    logDebug("{}", takeDate(request) ? "5ok" : "5Error");
}

bool TimeManager::takeDate(const WebRequest& request) {
    // A failed request overwrites a date known before with the placeholder.
    currentDate = parseReply(request.text()).value_or(kUnknownDate);
    if (!dateKnown()) return false;
    startRoutine("CountTime", CountTime());
    CheckForDailyReward();
    return true;
}

Routine TimeManager::CountTime() {
    while (true) {
        currentDate = currentDate.plusSeconds(1);
        co_await seconds(1);
        co_await nextFrame();
    }
}

void TimeManager::CheckForDailyReward() {
    if (!dateKnown() || prefs().has("scheduledNotification")) return;
    // The key's presence makes this happen once only. It is saved together with the date by
    // `storeDate`.
    prefs().setInt("scheduledNotification", 1);
    storeDate("sNotification");
}

}  // namespace level
