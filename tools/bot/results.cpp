/*
 * Turns won levels into records and prints statistics over them. winLevel lets autoplay finish the
 * level, then reads the outcome from the game's static state, so it must run before another level
 * overwrites that state. printSummary groups the records by world, hero and scene, and summaryRow
 * reduces each group to one table line. A level number of 0 marks a bonus level throughout, and
 * keeps it out of the stars and times.
 */
#include "bot/results.h"

#include <algorithm>
#include <map>

#include "level/manager/level_manager.h"
#include "level/missions/mission_manager.h"
#include "level/progress/progress_store.h"

namespace bot {
namespace {

using namespace level;

/// By `MissionKind`.
constexpr std::array<std::string_view, kMissionKindCount> kMissionNames = {
    "baboons", "flying baboons", "boomerang baboons", "gorillas",     "flying gorillas", "spear gorillas", "diamonds",
    "coins",   "metres",         "barrels",           "red diamonds", "blue diamonds",   "green diamonds"};

// The seconds of play that a level is meant to take.
constexpr float kShortLevel = 30;
constexpr float kLongLevel = 90;

// Header and data rows share this format, which keeps the columns aligned. The widths are
// minimums, so a longer value pushes the rest of its row to the right.
constexpr std::string_view kRow = "{:>7} {:>4} {:>5} {:>6} {:>11} {:>21} {:>4} {:>4} {:>6} {:>7}\n";

std::string missionsPlayed() {
    std::vector<std::string> missions;
    for (int kind = 0; kind < kMissionKindCount; ++kind) {
        const int target = MissionManager::playedRecord().target(static_cast<MissionKind>(kind));
        // A target of 0 or less means the level doesn't ask for this kind. Targets of 20 coins and
        // 300 metres give "20 coins, 300 metres", in the order of the kinds.
        if (target > 0) missions.push_back(fmt::format("{} {}", target, kMissionNames[kind]));
    }
    return join(missions, ", ");
}

/// Stars and seconds are those of the ordinary levels; the other columns count the bonus levels too.
std::string summaryRow(std::string_view title, std::span<const Result> results) {
    std::array<int, kMaxStars> byStars{};
    std::vector<float> seconds;
    int deaths = 0, coins = 0, bananas = 0;
    for (const Result& result : results) {
        deaths += result.play.deaths;
        coins += result.coins;
        bananas += result.bananas;
        if (result.level == 0) continue;
        // Stars must lie between 1 and kMaxStars here: with 0 the index wraps round and at()
        // throws.
        ++byStars.at(result.stars - 1);
        // One entry for each ordinary level, so the size of this list also serves as the count of
        // wins, and the remainder as that of bonus levels.
        seconds.push_back(result.play.playSeconds);
    }

    std::ranges::sort(seconds);
    std::vector<std::string> spread;
    for (const size_t percent : {0, 10, 50, 90, 100}) {
        // The index rounds down: of 5 sorted times, 50 % takes index 4 * 50 / 100 = 2, the middle
        // one, and 90 % takes index 3, not the slowest. The - 1 keeps 100 % on the last element.
        // With bonus levels alone the column stays blank.
        if (!seconds.empty()) spread.push_back(fmt::format("{:.0f}", seconds[(seconds.size() - 1) * percent / 100]));
    }
    return fmt::format(kRow, title, seconds.size(), results.size() - seconds.size(), deaths,
                       fmt::format("{}/{}/{}", byStars[0], byStars[1], byStars[2]), join(spread, "/"),
                       std::ranges::count_if(seconds, [](float time) { return time < kShortLevel; }),
                       std::ranges::count_if(seconds, [](float time) { return time > kLongLevel; }), coins, bananas);
}

}  // namespace

std::string Result::toString() const {
    const std::string outcome =
        fmt::format("{:5.1f} s, {} deaths, {:3} coins, {} bananas", play.playSeconds, play.deaths, coins, bananas);
    if (level == 0) return fmt::format("bonus {:3}: {}", world, outcome);
    return fmt::format("level {:3}: {}, {} stars, {:4} of {:4} points; {}", level, outcome, stars, points,
                       threeStarScore, missions);
}

Result winLevel(float seconds) {
    // The banana count carries over from earlier levels, so it is noted before play and subtracted
    // afterwards.
    const int bananasBefore = StagesParser::currentBananas;
    const Report play = autoplay(seconds);
    if (!play.won) fail("the level is not won, after {} deaths", play.deaths);
    const std::string& hero = MissionManager::playedRecord().hero;
    return {.level = StagesParser::bonusLevel ? 0 : StagesParser::currentLevel,
            .world = StagesParser::currSetIndex + 1,
            .hero = hero.empty() ? "runner" : hero,
            .scene = std::string(scenes().currentName()),
            .missions = missionsPlayed(),
            .play = play,
            .stars = Manage::Instance()->starsGained,
            .points = parseInt(Manage::pointsText->text).value_or(0),
            .threeStarScore = MissionManager::points3Stars,
            .coins = Manage::coinsCollected,
            .bananas = StagesParser::currentBananas - bananasBefore};
}

void printSummary(std::span<const Result> results, std::ostream& output) {
    std::map<int, std::vector<Result>> byWorld;
    std::map<std::string, std::vector<Result>> byHero;
    // Sets merge the pieces of all the levels played in a scene, so a piece met in several of them
    // counts once.
    std::map<std::string, std::set<std::string>> piecesByScene;
    for (const Result& result : results) {
        byWorld[result.world].push_back(result);
        byHero[result.hero].push_back(result);
        piecesByScene[result.scene].insert(result.play.pieces.begin(), result.play.pieces.end());
    }

    const auto header = [&](std::string_view title) {
        output << fmt::format(kRow, title, "wins", "bonus", "deaths", "1/2/3 stars", "s at 0/10/50/90/100 %",
                              fmt::format("<{}", kShortLevel), fmt::format(">{}", kLongLevel), "coins", "bananas");
    };
    header("world");
    for (const auto& [world, played] : byWorld) output << summaryRow(std::to_string(world), played);
    header("hero");
    for (const auto& [hero, played] : byHero) output << summaryRow(hero, played);
    output << summaryRow("all", results);
    for (const auto& [scene, pieces] : piecesByScene) {
        output << fmt::format("{} pieces played in \"{}\"\n", pieces.size(), scene);
    }
}

}  // namespace bot
