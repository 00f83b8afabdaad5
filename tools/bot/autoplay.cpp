#include "bot/autoplay.h"

#include "bot/kelvane_play.h"
#include "bot/planner.h"
#include "bot/roller_pilot.h"
#include "driver/player.h"
#include "level/loading/curtain.h"
#include "level/manager/level_manager.h"
#include "level/missions/mission_manager.h"
#include "level/progress/progress_store.h"
#include "runner/assembly/level_factory.h"

namespace bot {
namespace {

using State = MonkeyController2D::State;

// Shares of the screen, clear of every button.
constexpr Vec2 kPressPoint{0.7f, 0.6f};
constexpr Vec2 kSwipeEnd{0.7f, 0.45f};

constexpr float kStuckTime = 12;  // Seconds of play without getting any further.

/// What is tapped whenever it can be.
constexpr std::string_view kDismissals[] = {"Tutorial1 Popup", "Tutorial2 Popup", "Tutorial3 Popup", "Button Cancel",
                                            "RateButtonNO"};

Vec2 pixelAt(Vec2 share) {
    return share * Vec2(screenSize());
}

void perform(Gesture gesture) {
    const bool down = gesture != Gesture::Up;
    if (down != input().held()) input().feedPointerButton(pixelAt(kPressPoint), down);
    if (gesture == Gesture::Swipe) input().feedPointerMove(pixelAt(kSwipeEnd));
    driver::runFrames(kFramesPerGesture);
}

/// Off the track: lets go, and taps away whatever is in the way.
void waitAndDismiss() {
    perform(Gesture::Up);
    for (const std::string_view button : kDismissals) {
        if (const auto pixel = driver::findTapPoint(button)) return driver::tapAt(*pixel);
    }
}

/// The terrain piece under the hero; none on a start piece or a hand-made track.
Ref<Object> pieceUnder(const MonkeyController2D& hero) {
    if (!LevelFactory::instance) return nullptr;
    const float x = hero.position().x;
    for (Object* piece : LevelFactory::instance->child("Terrain Pool").children()) {
        const bool laid = piece->get<LevelPrefabProperties>().slobodanTeren == LevelPrefabProperties::Use::InUse;
        if (laid && piece->position().x <= x && x < piece->child(kRightBorder).position().x) return *piece;
    }
    return nullptr;
}

std::string placeOf(const MonkeyController2D& hero) {
    const Ref<Object> piece = pieceUnder(hero);
    const Vec2 place = hero.position() - (piece ? Vec2(piece->position()) : Vec2(0));
    return fmt::format("{:.1f} {:.1f} of {}", place.x, place.y, piece ? piece->name() : "the track");
}

/// One life of one hero.
struct Attempt {
    Ref<MonkeyController2D> hero;
    Planner planner;
    bool dead = false;
    float furthest = std::numeric_limits<float>::lowest();
    float secondsWithoutProgress = 0;

    void playGesture(Report& report) {
        constexpr float kGestureTime = kFramesPerGesture * kFrameTime;
        report.playSeconds += kGestureTime;
        if (const Ref<Object> piece = pieceUnder(*hero)) report.pieces.insert(piece->name());

        secondsWithoutProgress = hero->position().x > furthest ? 0 : secondsWithoutProgress + kGestureTime;
        furthest = std::max(furthest, hero->position().x);
        if (secondsWithoutProgress > kStuckTime) fail("the hero is stuck at {}", placeOf(*hero));
        perform(hero->state == State::lijana ? Gesture::Up : planner.nextGesture(*hero));
    }
};

}  // namespace

Report autoplay(float seconds) {
    // The level may still be on its way; its record names the hero that plays it. The rolling hero's own stages have
    // no level manager.
    const long arrival = frameCount() + roundToInt(seconds * kFramesPerSecond);
    while (!Manage::Instance() && !rollerInPlay() && frameCount() < arrival && !game().quitRequested()) {
        driver::runFrames(1);
    }
    seconds -= static_cast<float>(frameCount() - (arrival - roundToInt(seconds * kFramesPerSecond))) * kFrameTime;
    const std::string& player = MissionManager::playedRecord().hero;
    if (Manage::Instance() && player == "kelvane") {
        // The fast hero runs at the first push: the bot touches nothing until the door has opened on his course.
        const long opened = frameCount();
        driver::waitUntil([] { return !Loading::Instance(); }, seconds);
        return playKelvane(seconds - static_cast<float>(frameCount() - opened) * kFrameTime);
    }
    if (Manage::Instance() && !player.empty() && player != "runner" && player != "roller") {
        fail("level {} is the {} hero's, and the bot cannot play it yet", StagesParser::currentLevel, player);
    }
    Report report;
    Attempt attempt;
    std::optional<Vec2> lastExit;
    const long lastFrame = frameCount() + roundToInt(seconds * kFramesPerSecond);
    driver::waitUntil([] { return rollerInPlay() || MonkeyController2D::instance; }, seconds);
    if (rollerInPlay()) {
        const bool arrived = playRoller(seconds, report.deaths, report.playSeconds);
        // The rolling hero's own stages end on their own screen; the main road's in the win popup, as below.
        if (!arrived || !Manage::Instance()) {
            report.won = arrived;
            return report;
        }
    }
    while (frameCount() < lastFrame && !game().quitRequested()) {
        const Ref<MonkeyController2D> hero = MonkeyController2D::instance;
        if (hero != attempt.hero) attempt = {hero};
        const bool won = Manage::Instance() && Manage::Instance()->won();
        if (!hero && !won) {
            driver::runFrames(kFramesPerGesture);
        } else if (won) {
            // A tap on an exit that is still sliding in would be let go beside it.
            const std::optional<Vec2> exit = driver::findTapPoint("Button Next_Win");
            const std::optional<Vec2> before = std::exchange(lastExit, exit);
            report.won = exit && before && glm::distance(*exit, *before) < 1;
            if (report.won) break;
            waitAndDismiss();
        } else if (hero->state == State::idle) {
            report.playSeconds = 0;
            // A level that waits for a tap cannot be paused until it has had one.
            Manage::pauseEnabled ? perform(Gesture::Up) : driver::tapAt(pixelAt(kPressPoint));
        } else if (!hero->inPlay() || timeScale() == 0) {
            if (hero->state == State::wasted && !std::exchange(attempt.dead, true)) {
                ++report.deaths;
                logDebug("died at {}", placeOf(*hero));
            }
            waitAndDismiss();
        } else {
            attempt.playGesture(report);
        }
    }
    return report;
}

}  // namespace bot
