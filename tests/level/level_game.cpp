/*
 * Builds a game in which one level is real and most other scenes are empty, then plays, wins and
 * leaves it on behalf of the tests. The constructor only prepares assets; start boots on its first
 * call, selects the level through static fields and loads it. After that win and leaveBy act on
 * the level's manager. The free functions at the end write and read the stored progress text.
 */
#include "level/level_game.h"

#include <thread>

#include "level/texts/languages.h"

namespace level {
namespace {

constexpr std::string_view kLevel = R"(<scene>
  <object name="Interface" prefab="level/interface"/>
  {}
</scene>)";

std::string missionRecord(const std::map<MissionKind, int>& targets, int score, std::string_view description,
                          std::string_view attributes = "") {
    std::string values;
    // The values go by position: a target per mission kind in the order of the enum, with 0 for a
    // kind not asked for, then the score, then a text per language.
    for (int kind = 0; kind < kMissionKindCount; ++kind) {
        const auto target = targets.find(static_cast<MissionKind>(kind));
        values += fmt::format("<v>{}</v>", target == targets.end() ? 0 : target->second);
    }
    values += fmt::format("<v>{}</v>", score);
    for (const std::string_view code : kLanguageCodes) values += fmt::format("<v>{}{}</v>", description, code);
    return fmt::format("<mission{}>{}</mission>", attributes, values);
}

}  // namespace

void StandIn::onCreate() {
    Hero::current = this;
    LevelAssembly::current = this;
}

LevelGame::LevelGame(LevelSetUp setUp) : setUp(setUp) {
    for (const Scenes::Entry& scene : scenes().list()) {
        // The first scene of the list, the extras and the loading scene stay as shipped. The rest
        // are emptied, except the "Banana" scenes from index 10 on, which get the interface and
        // the objects of the set-up.
        const bool replaced = scene.index != 0 && !contains(scene.file, "extras/") && scene.name != "LoadingScene";
        const bool level = scene.name.ends_with("Banana") && scene.index >= kLevelScene;
        if (replaced) addAsset(scene.file, level ? fmt::format(kLevel, setUp.levelScene) : "<scene/>");
    }
    std::string attributes;
    if (!setUp.hero.empty()) attributes += fmt::format(R"( hero="{}")", setUp.hero);
    if (!setUp.course.empty()) attributes += fmt::format(R"( course="{}")", setUp.course);
    const std::string record = missionRecord(setUp.targets, setUp.threeStarScore, setUp.description, attributes);
    std::string table;
    // The same record serves for all levels, so the targets of a test hold whichever level number
    // it picks.
    for (int level = 0; level < kLevelCount; ++level) table += record;
    addAsset("Missions.xml", fmt::format("<missions>{}{}</missions>", table, missionRecord({}, 0, "Bonus")));
}

void LevelGame::start() {
    // Skipped on later calls, so a test can play again in the same game with its progress kept.
    // The tutorial text is filled in only if the test has not set one before.
    if (!StagesParser::Instance()) {
        if (!prefs().has("OdgledaoTutorial")) prefs().setText("OdgledaoTutorial", "2#2");
        boot();
    }
    // Chosen before the scene is loaded. Levels count from 1 but sets and stages from 0, so level
    // 1 gives 0 and 0.
    StagesParser::currentLevel = setUp.level;
    StagesParser::currSetIndex = (setUp.level - 1) / kStagesPerWorld;
    StagesParser::currStageIndex = (setUp.level - 1) % kStagesPerWorld;
    StagesParser::bonusLevel = setUp.bonus;
    StagesParser::bonusID = 3;
    scenes().load(kLevelScene);
    frames();
    if (setUp.withHero) standIn = createObject("Hero").add<StandIn>();
    wait(1);
}

void LevelGame::win(int points, float seconds) {
    Manage::addPoints(points);
    // Overwrites the time played, so that the result doesn't depend on how long the test took to
    // get here.
    manager().aktivnoVreme = seconds;
    manager().ShowWinScreen();
    run("until tappable \"Button Next_Win\" true within 15\nwait 1.5");
}

int LevelGame::leaveBy(std::string_view button) {
    // Empties when the manager goes with its scene. That also notices a restart, where the build
    // index stays the same. If it does not happen in time the answer is -1.
    const Ref<Manage> left = Manage::Instance();
    driver::tap(button);
    return driver::waitUntil([&] { return !left; }, 2) ? scenes().currentIndex() : -1;
}

int LevelGame::logged(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(log(), [&](const std::string& line) { return contains(line, text); }));
}

void awaitNetwork(TestGame& game, const std::function<bool()>& done) {
    setTimeScale(0);
    for (int tries = 0; !done(); ++tries) {
        // With at least a millisecond per try this gives up after 30 seconds or more of real time.
        ASSERT_LT(tries, 30'000);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        game.frames();
    }
    setTimeScale(1);
}

std::string levelsWon(const std::vector<int>& stars) {
    std::vector<std::string> records;
    for (int slot = 0; slot < kLevelCount; ++slot) {
        // The level after the last won one is open with 0 stars, unless it begins a later world;
        // the rest are closed with -1. Stars {3, 2} give "1#3#100_2#2#100_3#0#0_4#-1#0" and so on,
        // if a world has more than two stages.
        const bool open = slot == std::ssize(stars) && (slot == 0 || slot % kStagesPerWorld != 0);
        records.push_back(slot < std::ssize(stars) ? fmt::format("{}#{}#100", slot + 1, stars[slot])
                                                   : fmt::format("{}#{}#0", slot + 1, open ? 0 : -1));
    }
    return join(records, "_");
}

std::string storedRecord(int level) {
    return split(prefs().getText("AllLevels"), '_').at(level - 1);
}

}  // namespace level
