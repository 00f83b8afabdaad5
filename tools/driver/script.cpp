/*
 * Runs a script line by line: a line is split into words, the first is looked up in a table of
 * commands, and the others go to that command's function. The table also holds the least and
 * greatest number of words, checked before the call, so the functions can read their required
 * words without testing. Failure travels as an exception, to which runScript adds the place in the
 * script and which ends the run. The commands share no state of their own; they act on the game
 * and on the driver's input.
 */
#include "driver/script.h"

#include <algorithm>

#include "benchmark/measure.h"
#include "bot/autoplay.h"
#include "bot/campaign.h"
#include "bot/results.h"
#include "bot/skill.h"
#include "driver/control_commands.h"
#include "driver/player.h"
#include "driver/queries.h"
#include "driver/random_player.h"
#include "level/progress/progress_store.h"
#include "platform/render/capture.h"

namespace driver {
namespace {

constexpr float kDefaultPatience = 30;    ///< Seconds.
constexpr float kDefaultPlayTime = 600;   ///< Seconds.
constexpr float kDefaultDragTime = 0.3f;  ///< Seconds.

/// One command as it was written.
struct Call {
    // Only a view into the vector that execute holds, so it must not be kept after the command
    // returns.
    Words words;  ///< Those after the command's name.
    std::ostream& output;

    float number(size_t i) const { return parseAs<float>(words[i]); }
    float numberOr(size_t i, float fallback) const { return i < words.size() ? number(i) : fallback; }
    std::string wordOr(size_t i) const { return i < words.size() ? words[i] : std::string(); }
    Vec2 pixel(size_t i) const { return {number(i), number(i + 1)}; }
};

void untilScene(const Call& call) {
    // A prefix is enough, so "Level" also accepts "Level2".
    const auto arrived = [&] { return scenes().currentName().starts_with(call.words[0]); };
    if (!waitUntil(arrived, call.numberOr(1, kDefaultPatience))) fail("the scene is \"{}\"", scenes().currentName());
    runFrames(1);
}

void print(const Call& call) {
    // A copy, because answer moves its argument past the words that it used.
    Words words = call.words;
    const std::string text = answer(words);
    // Catches a word too many that the table lets through: "print scene Hero" has two words, but
    // "scene" uses one.
    if (!words.empty()) fail("unexpected \"{}\"", words.front());
    // The flush makes the answer visible at once, even if a later command takes long or ends the
    // run.
    call.output << text << std::endl;
}

void expectWithin(Words claim, float seconds) {
    // Lives outside the lambda so that the message can show the last answer.
    std::string actual;
    const auto holds = [&] {
        // Each try starts from the whole claim again, since answer shortens the span. For "x Hero
        // > 3" it leaves "> 3" for meets.
        Words words = claim;
        actual = answer(words);
        return meets(actual, words);
    };
    if (!waitUntil(holds, seconds)) fail("it is \"{}\"", actual);
}

void until(const Call& call) {
    const size_t count = call.words.size();
    // The table guarantees two words, so this index is valid. In "active Door true within 5" the
    // count is 5, words[3] is "within", and the first three words are the claim.
    if (call.words[count - 2] != "within") return expectWithin(call.words, kDefaultPatience);
    if (count == 2) fail("until what?");
    expectWithin(call.words.first(count - 2), call.number(count - 1));
}

void poke(const Call& call) {
    const std::optional<Vec2> pixel = screenPosition(find(call.words[0]));
    if (!pixel) fail("it is off screen");
    // Taps the centre whatever covers it, where tap would look for a free pixel and fail without
    // one.
    tapAt(*pixel);
}

/// For saved data that may rightly keep a popup away.
void pokeIfShown(const Call& call) {
    const Ref<Object> object = tryFind(call.words[0]);
    // An object that is absent or off screen is passed over without an error, and no frame runs.
    if (const std::optional<Vec2> pixel = object ? screenPosition(*object) : std::nullopt) tapAt(*pixel);
}

void key(const Call& call) {
    // The position in this list becomes the Key, so the order has to match the enumeration; a key
    // added in the middle of either shifts those after it.
    const auto key = static_cast<Key>(parseChoice(
        call.words[0], {"Escape", "Space", "Q", "Enter", "Backspace", "Left", "Right", "Up", "Down", "W",
                        "A",      "S",     "D", "J",     "K",         "L",    "I",     "E",  "R",    "LeftShift"}));
    if (call.words.size() == 1) return tapKey(key);
    // "up" is choice 0 and "down" is choice 1. A key put down this way stays down until a later
    // command lifts it.
    input().feedKey(key, parseChoice(call.words[1], {"up", "down"}) == 1);
    runFrames(1);
}

void touch(const Call& call) {
    constexpr Touch::Phase kPhases[] = {Touch::Phase::Began, Touch::Phase::Moved, Touch::Phase::Ended};
    // The phases stand in the same order as the words. No frame runs here, so a script can feed
    // several fingers before the game sees them.
    input().feedTouch(parseAs<int>(call.words[0]), kPhases[parseChoice(call.words[1], {"down", "move", "up"})],
                      call.pixel(2));
}

void send(const Call& call) {
    // Without a third word an empty Argument is sent, which is not the same as one holding an
    // empty text.
    find(call.words[0]).send(call.words[1], call.words.size() > 2 ? Argument(call.words[2]) : Argument());
}

void load(const Call& call) {
    scenes().load(call.words[0]);
    runFrames(2);
}

/// Chooses a level as a map does, whether it is open or not, and loads the scene that is to play it.
void enterLevel(const Call& call) {
    using level::StagesParser;
    // words[1] is the level or "bonus"; words[0] is the scene, which load reads from the same
    // call.
    StagesParser::bonusLevel = call.words[1] == "bonus";
    if (StagesParser::bonusLevel) {
        StagesParser::bonusID = 1;
    } else {
        StagesParser::currentLevel = parseAs<int>(call.words[1]);
        // Levels and worlds count from 1, the two indexes from 0: level 1 gives set 0, stage 0 and
        // world 1, and level kStagesPerWorld + 1 gives set 1, stage 0 and world 2.
        StagesParser::currSetIndex = (StagesParser::currentLevel - 1) / level::kStagesPerWorld;
        StagesParser::currStageIndex = (StagesParser::currentLevel - 1) % level::kStagesPerWorld;
        StagesParser::currentWorld = StagesParser::currSetIndex + 1;
    }
    StagesParser::odgledaoTutorial = 2;
    // Comes last, because the new scene already runs frames inside load and has to find the choice
    // made.
    load(call);
}

void autoplay(const Call& call) {
    // The result goes to the debug log and not to the script's output.
    logDebug("{}", bot::winLevel(call.numberOr(0, kDefaultPlayTime)).toString());
}

void campaign(const Call& call) {
    bot::playCampaign(call.words.empty() ? std::nullopt : std::optional(parseAs<int>(call.words[0])), call.output);
}

void chooseSkill(const Call& call) {
    const auto* skill = std::ranges::find(bot::kSkills, call.words[0], &bot::Skill::name);
    if (skill == std::end(bot::kSkills)) fail("there is no such skill");
    // Copies the entry, which then holds for the bot commands that follow.
    bot::skill = *skill;
}

struct Command {
    // The word limits do not count the command's name.
    std::string_view name;
    size_t leastWords;
    size_t mostWords;
    void (*run)(const Call&);
};

/// A number, or one of the values that a damaged store may hold: "nan", "inf" and "-inf".
float storedFloat(std::string_view word) {
    constexpr std::pair<std::string_view, float> kOdd[] = {{"nan", std::numeric_limits<float>::quiet_NaN()},
                                                           {"inf", std::numeric_limits<float>::infinity()},
                                                           {"-inf", -std::numeric_limits<float>::infinity()}};
    const auto* odd = std::ranges::find(kOdd, word, &std::pair<std::string_view, float>::first);
    return odd != std::end(kOdd) ? odd->second : parseAs<float>(word);
}

// The limits follow from the grammar of questions: "expect" takes up to two words of question and
// two of expectation, and "until" two more for "within SECONDS". "expect" is the same test with no
// patience, made once without running a frame.
constexpr Command kCommands[] = {
    {"set-int", 2, 2, [](const Call& call) { prefs().setInt(call.words[0], parseAs<int>(call.words[1])); }},
    {"set-float", 2, 2, [](const Call& call) { prefs().setFloat(call.words[0], storedFloat(call.words[1])); }},
    {"set-text", 2, 2, [](const Call& call) { prefs().setText(call.words[0], call.words[1]); }},
    {"boot", 0, 1,
     [](const Call& call) {
         game().boot(call.wordOr(0));
         runFrames(1);
     }},
    {"load", 1, 1, load},
    {"level", 2, 2, enterLevel},
    {"wait", 1, 1, [](const Call& call) { wait(call.number(0)); }},
    {"frames", 1, 1, [](const Call& call) { runFrames(parseAs<int>(call.words[0])); }},
    {"until-scene", 1, 2, untilScene},
    {"until", 2, 6, until},
    {"tap", 1, 1, [](const Call& call) { tap(call.words[0]); }},
    {"poke", 1, 1, poke},
    {"poke-if-shown", 1, 1, pokeIfShown},
    {"press", 2, 2, [](const Call& call) { press(call.pixel(0)); }},
    {"move", 2, 2, [](const Call& call) { move(call.pixel(0)); }},
    {"release", 0, 0, [](const Call&) { release(); }},
    {"drag", 4, 5, [](const Call& call) { drag(call.pixel(0), call.pixel(2), call.numberOr(4, kDefaultDragTime)); }},
    {"touch", 4, 4, touch},
    {"key", 1, 2, key},
    {"stick", 2, 2, [](const Call& call) { pushStick(call.number(0), call.number(1)); }},
    {"stick-release", 0, 0, [](const Call&) { releaseStick(); }},
    {"steer", 1, 2, [](const Call& call) { steer(call.words); }},
    {"hold", 1, 1, [](const Call& call) { holdButton(call.words[0], true); }},
    {"let-go", 1, 1, [](const Call& call) { holdButton(call.words[0], false); }},
    {"pad", 1, 3, [](const Call& call) { usePad(call.words); }},
    {"type", 1, 1, [](const Call& call) { input().feedText(call.words[0]); }},
    {"focus", 1, 1, [](const Call& call) { game().setFocused(parseAs<bool>(call.words[0])); }},
    {"send", 2, 3, send},
    {"autoplay", 0, 1, autoplay},
    {"autoplay-for", 1, 1, [](const Call& call) { bot::autoplay(call.number(0)); }},
    {"campaign", 0, 1, campaign},
    {"skill", 1, 1, chooseSkill},
    {"fumble", 2, 2, [](const Call& call) { fumble(call.number(0), parseAs<int>(call.words[1]), call.output); }},
    {"fumble-out", 2, 2, [](const Call& call) { fumbleOut(call.number(0), parseAs<int>(call.words[1]), call.output); }},
    {"shot", 1, 1, [](const Call& call) { saveScreenshot(call.words[0]); }},
    {"print", 1, 2, print},
    {"benchmark", 1, 4, [](const Call& call) { benchmark::measure(call.words, call.output); }},
    {"expect", 2, 4, [](const Call& call) { expectWithin(call.words, 0); }},
};

/// Random input can quit the game at any moment; what is left of it then does nothing.
constexpr std::string_view kAllowedAfterQuit[] = {"print", "expect", "fumble", "fumble-out", "autoplay-for"};

/// Double quotes group words.
std::vector<std::string> wordsOf(std::string_view line) {
    const std::vector<std::string> stretches = split(line, '"');
    // Paired quotes always cut a line into an odd number of stretches: tap "Main Menu" gives
    // three, the last one empty.
    if (stretches.size() % 2 == 0) fail("a quote is left open");
    std::vector<std::string> words;
    for (size_t i = 0; i < stretches.size(); ++i) {
        if (i % 2 == 1) {
            // Stretches at odd positions lay between quotes and stay whole, so "" yields an empty
            // word, as when a text is to be stored empty.
            words.push_back(stretches[i]);
        } else {
            for (const std::string_view word : splitWords(stretches[i])) words.emplace_back(word);
        }
    }
    return words;
}

void execute(std::string_view line, std::ostream& output) {
    const std::vector<std::string> words = wordsOf(line);
    const auto command = std::ranges::find(kCommands, words.front(), &Command::name);
    if (command == std::end(kCommands)) fail("there is no such command");
    const Call call{Words(words).subspan(1), output};
    // Has to come before run, as the functions rely on these limits when they index their words.
    if (call.words.size() < command->leastWords || call.words.size() > command->mostWords) {
        fail("it takes {} to {} words", command->leastWords, command->mostWords);
    }
    if (game().quitRequested() && std::ranges::count(kAllowedAfterQuit, command->name) == 0) fail("the game has quit");

    // Covers commands that run no frames, such as "send", whose errors the check in runFrames
    // would not see.
    const int errors = loggedErrorCount();
    command->run(call);
    checkForErrors(errors);
}

}  // namespace

void runScript(std::string_view script, std::string_view name, std::ostream& output) {
    int number = 0;
    for (const std::string_view line : splitList(script, '\n')) {
        // Blank lines and remarks are counted too, so that the number in a message matches the
        // file.
        ++number;
        // A # starts a remark only at the beginning of a line; further on it is an ordinary
        // character.
        if (line.empty() || line.starts_with('#')) continue;
        try {
            execute(line, output);
        } catch (const std::exception& error) {
            fail("{}:{}: {}: {}", name, number, line, error.what());
        }
    }
}

}  // namespace driver
