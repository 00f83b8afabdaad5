#include "bot/campaign.h"

#include <algorithm>
#include <numeric>
#include <ranges>

#include "bot/results.h"
#include "driver/player.h"
#include "frontend/menus/map/chest_name.h"
#include "level/build_index.h"
#include "level/loading/curtain.h"
#include "level/manager/level_manager.h"

namespace bot {
namespace {

using namespace level;

// Seconds.
constexpr float kLevelTime = 900;  ///< For all attempts at one level.
constexpr float kScreenTime = 40;  ///< For any other screen to be left.
constexpr float kLookTime = 1.5f;  ///< That doors and popups take to come to rest.
constexpr float kGlanceTime = 0.1f;
constexpr float kDragTime = 0.4f;
constexpr int kDay = 86400;

constexpr int kMostDrags = 20;
constexpr Vec2 kLongestDrag{0.4f, 0.2f};  ///< Shares of the screen.
constexpr int kMostReplays = 5;           ///< Of one level.

/// What is tapped whenever it is there: rewards are taken, offers are declined, and the way on is confirmed.
constexpr std::string_view kAnswers[] = {"ButtonCollect", "Button_CollectReward",  "Button_WatchVideoNO",
                                         "RateButtonNO",  "Button_UnlockBonusYES", "Button_MissionPlay"};

/// Taps one of the answers if it is at rest, and lets a moment pass.
void answerPopups() {
    for (const std::string_view button : kAnswers) {
        const std::optional<Vec2> before = driver::findTapPoint(button);
        if (!before) continue;
        driver::wait(kGlanceTime);
        const std::optional<Vec2> after = driver::findTapPoint(button);
        if (after && glm::distance(*before, *after) < 1) return driver::tapAt(*after);
    }
    driver::wait(kGlanceTime);
}

void answerPopupsFor(float seconds) {
    for (const float end = gameTime() + seconds; gameTime() < end;) answerPopups();
}

/// A tap can have left the scene already.
void answerPopupsUntilLeft(int scene) {
    const long lastFrame = frameCount() + roundToInt(kScreenTime * kFramesPerSecond);
    while (scenes().currentIndex() == scene) {
        if (frameCount() > lastFrame) fail("\"{}\" is not left", scenes().currentName());
        answerPopups();
    }
}

/// Drags the map or the overview until the object can be tapped, and taps it. Returns the number of drags.
int dragToAndTap(const std::string& path) {
    const Vec2 screen(screenSize());
    int drags = 0;
    for (; drags < kMostDrags && !driver::findTapPoint(path); ++drags) {
        const Vec2 offset = Vec2(Camera::main().worldToScreen(find(path).position())) - screen / 2.0f;
        const Vec2 half = glm::clamp(offset, -kLongestDrag * screen, kLongestDrag * screen) / 2.0f;
        driver::drag(screen / 2.0f + half, screen / 2.0f - half, kDragTime);
        driver::wait(kLookTime);
    }
    driver::tap(path);
    return drags;
}

bool hasWonBonus(int world) {
    return std::ranges::count(BonusRecords::parse(StagesParser::bonusLevels).worlds.at(world), BonusState::Completed) >
           0;
}

/// The chest to play on this map now, if any. Each world plays one, and they take turns at which.
Ref<Object> dueChest(int world) {
    if (hasWonBonus(world)) return nullptr;
    const std::string prefix = fmt::format("Kovceg_{}_", world % kBonusesPerWorld + 1);
    for (Object* chest : find("Chests").children()) {
        if (!chest->name().starts_with(prefix)) continue;
        const menus::ChestName name = menus::ChestName::parse(chest->name()).value();
        const bool reached = StagesParser::record(levelSlot(world, name.level - 1)).won();
        if (reached && StagesParser::currentBananas >= name.price) return *chest;
    }
    return nullptr;
}

class Campaign {
public:
    explicit Campaign(std::ostream& output) : output_(output) {}

    void play(std::optional<int> levels) {
        try {
            playOn(levels);
        } catch (...) {
            printTotals();  // What was won up to the fault still counts.
            throw;
        }
        printTotals();
    }

private:
    void playOn(std::optional<int> levels) {
        while (levelsWon_ != levels && !(finalSceneSeen_ && scenes().currentIndex() == kMainMenuScene)) {
            if (!driver::waitUntil([] { return scenes().currentIndex() > 0 && !Loading::Instance(); }, kScreenTime)) {
                fail("the loading does not end");
            }
            const int scene = scenes().currentIndex();
            playScene();
            answerPopupsUntilLeft(scene);
        }
    }

    void printTotals() {
        printSummary(results_, output_);
        output_ << fmt::format("{} levels won, {} replays, {} drags, {}; {} stars, {} coins and {} bananas held\n",
                               levelsWon_, std::reduce(replays_.begin(), replays_.end()), drags_,
                               finalSceneSeen_ ? "the end seen" : "stopped before the end",
                               StagesParser::currentStarsNEW, StagesParser::currentMoney, StagesParser::currentBananas);
    }

    /// The slot of the first level that is not won. While that is locked, the won ones take turns, the weakest first.
    int nextSlot() const {
        const auto& stars = StagesParser::StarsPoNivoima;
        int next = 0;
        while (stars.at(next) > LevelRecord::kOpen) ++next;
        if (stars.at(next) == LevelRecord::kOpen) return next;
        return std::ranges::min(std::views::iota(0, next), {}, [&](int slot) {
            return std::tuple(stars[slot] == kMaxStars, replays_[slot], stars[slot]);
        });
    }

    /// Does what leads out of the scene.
    void playScene() {
        if (Manage::Instance()) return playLevel();
        answerPopupsFor(kLookTime);
        switch (scenes().currentIndex()) {
            case kMainMenuScene:
                return leaveMenu();
            case kOverviewScene:
                driver::wait(kLookTime);  // For the clouds to part.
                drags_ += dragToAndTap(fmt::format("AllWorlds_holder/{}", nextSlot() / kStagesPerWorld));
                return;
            case kFinalScene:
                finalSceneSeen_ = true;
                return driver::tap("Button_Back");
            default:
                return chooseOnMap();
        }
    }

    void leaveMenu() {
        if (!driver::waitUntil([] { return driver::findTapPoint("Play").has_value(); }, kScreenTime)) {
            fail("the menu stays covered");
        }
        driver::wait(kLookTime);
        if (driver::findTapPoint("Kovceg")) driver::tap("Kovceg");
        answerPopupsFor(kLookTime);
        driver::tap("Play");
    }

    void chooseOnMap() {
        const int world = StagesParser::currSetIndex;
        if (std::exchange(chestWon_, false)) return collectChestAndSleep();
        if (const Ref<Object> chest = dueChest(world)) {
            drags_ += dragToAndTap(chest->name());
        } else if (const int slot = nextSlot(); slot / kStagesPerWorld == world) {
            drags_ += dragToAndTap(fmt::format("LevelsWorld{}/Level{}", world, slot % kStagesPerWorld + 1));
        } else {
            driver::tapKey(Key::Escape);
        }
    }

    /// A bonus level ends the day, so that the menu has a daily reward to give.
    void collectChestAndSleep() {
        if (!driver::waitUntil([] { return driver::findTapPoint("Button_CollectReward").has_value(); }, kScreenTime)) {
            fail("the chest gives no reward");
        }
        answerPopupsFor(2 * kLookTime);
        driver::tap("ButtonBackToWorlds");
        setClock([start = now().plusSeconds(kDay), frame = frameCount()] {
            return start.plusSeconds((frameCount() - frame) / kFramesPerSecond);
        });
    }

    void playLevel() {
        const bool bonus = StagesParser::bonusLevel;
        const bool replay = !bonus && StagesParser::record(StagesParser::currentLevel - 1).won();
        output_ << results_.emplace_back(winLevel(kLevelTime)).toString() << std::endl;

        chestWon_ = bonus;
        levelsWon_ += !bonus && !replay;
        if (replay && ++replays_.at(StagesParser::currentLevel - 1) > kMostReplays)
            fail("the stars never suffice for the next world");
        const bool endsWorld = StagesParser::currStageIndex == kStagesPerWorld - 1 || StagesParser::atLastLevel();
        if (!bonus && endsWorld && !hasWonBonus(StagesParser::currSetIndex)) fail("no bonus level could be paid for");

        answerPopupsFor(kLookTime);
        driver::tap("Button Next_Win");
    }

    std::ostream& output_;
    std::vector<Result> results_;
    int levelsWon_ = 0;
    std::array<int, kLevelCount> replays_{};
    int drags_ = 0;
    bool chestWon_ = false;
    bool finalSceneSeen_ = false;
};

}  // namespace

void playCampaign(std::optional<int> levels, std::ostream& output) {
    Campaign(output).play(levels);
}

}  // namespace bot
