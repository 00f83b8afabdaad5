#include "bot/kelvane_play.h"

#include "bot/kelvane_boss.h"
#include "driver/control_commands.h"
#include "driver/player.h"
#include "level/manager/level_manager.h"

namespace bot {
namespace {

using namespace platform;
using level::Manage;

constexpr int kFramesPerLook = 3;
constexpr float kStuckTime = 10;  ///< Seconds without progress along the run.

// Where it looks, in shares of the screen from its bottom left: a row a little below the middle shows the road some
// way ahead of the hero, and a lower one, swept from side to side, its edges.
constexpr float kAheadRow = 0.44f, kEdgeRow = 0.25f;
constexpr float kMiddle = 0.5f;
constexpr int kSweep = 15;  ///< Points along the lower row.
constexpr float kSightRange = 120;

constexpr float kStep = 1.5f;                     ///< Above or below his feet, road that he stands level with.
constexpr float kFirstStep = 2, kStepLength = 2;  ///< Along the road from his feet, where it looks for a pit.
constexpr float kReach = 12;                      ///< How far ahead it looks for rails.
constexpr float kJumpReach = 4;                   ///< How near a pit's lip is when he jumps.
constexpr float kLift = 0.3f;                     ///< Above the road, where a look at it aims.
constexpr float kJumpPause = 0.5f;                ///< Seconds between jumps.
constexpr int kShortHold = 8, kLongHold = 12;     ///< Frames that "Jump" is held, for a short jump and a long one.
constexpr float kPastTheLip = 10;                 ///< Ahead of him, past the near lip of a pit that he jumps.
constexpr float kWideGap = 30;                    ///< Ahead of him, past where a short jump comes down.
constexpr float kAirPause = 0.4f;                 ///< Seconds between presses of "Jump" in the air.
constexpr float kBoostFrom = 30;                  ///< On the gauge, which runs to 100.
constexpr float kRailSpacing = 2.5f;
constexpr float kRailHeights[] = {1.3f, 2.5f};  ///< Over the road, where rails run.
constexpr float kRailReach = 6;                 ///< How near the start of a rail is when he jumps for it.
constexpr float kRailLook = 8;                  ///< Ahead of him, where he looks for the next rail.
constexpr float kRailDepth = 0.1f;              ///< Below his feet, where a rail beside the one that he rides shows.
constexpr float kRoadWidth = 8;  ///< Less than this between the edges seen, and some of the road is off the screen.
constexpr int kClimbAttempts = 3;
constexpr int kClimbFrames = 150;  ///< How long one try at a climb lasts at most.
// Frames standing against the face before the jump, and in the air before a landing counts.
constexpr int kSettleFrames = 15;
constexpr int kTapPause = 8;     ///< Frames between presses of "Jump" on the way up.
constexpr float kWallNear = 4;   ///< How close a face across the road has to be before he climbs it.
constexpr float kRopeNear = 14;  ///< How far ahead a rope's knot is when he jumps for it.

// A thumb on the stick: it pushes across by so much for each unit off the line, and for each unit a second that he
// drifts across it, which damps the swing; pushing right turns him towards -z, for he runs along +x.
constexpr float kLineGain = 0.2f;
constexpr float kDriftGain = 0.25f;
constexpr float kSwitchPush = 0.5f;  ///< Across, to switch rails.

LayerMask scenery() {
    return pickableLayers().without(Layer("Hero")).without(Layer("UI")).without(Layer("Interface"));
}

Ray rayAt(float across, float up) {
    return Camera::main().screenRay(Vec2(across, up) * Vec2(screenSize()));
}

/// What the main camera shows at that place on the screen, leaving out the hero and the interface.
std::optional<Hit3D> seenAt(float across, float up, Triggers triggers = Triggers::Ignore) {
    return raycast(rayAt(across, up), kSightRange, scenery(), triggers);
}

/// What the main camera shows where that place would be on the screen, a little above it.
std::optional<Hit3D> seenThrough(Vec3 place, float lift = kLift, Triggers triggers = Triggers::Ignore) {
    const Vec3 onScreen = Camera::main().worldToScreen(place + Vec3(0, lift, 0));
    if (onScreen.z <= 0) return std::nullopt;
    return raycast(Camera::main().screenRay(Vec2(onScreen)), kSightRange, scenery(), triggers);
}

bool isRail(const Hit3D& hit) {
    return contains(hit.collider->object().name(), "@GR");
}

bool isPitEdge(const Hit3D& hit) {
    return contains(hit.collider->object().name(), "PitEdge");
}

/// Whether the pose is one of running on the ground, where "Jump" jumps rather than boosting through the air.
bool onFoot(std::string_view pose) {
    return pose.starts_with("Run") || pose == "Skate" || contains(pose, "Drift") || contains(pose, "Slid") ||
           contains(pose, "Walk") || contains(pose, "Idle");
}

bool airborne(std::string_view pose) {
    return pose == "Hurdle" || pose == "Fall" || pose.starts_with("Jump") || pose == "Ball" || pose == "Homing";
}

/// What the lower row shows across the road: its edges, as z.
struct Sweep {
    std::optional<float> left, right;
};

Sweep sweepAt(float feet) {
    Sweep sweep;
    for (int i = 0; i < kSweep; ++i) {
        const std::optional<Hit3D> hit = seenAt((static_cast<float>(i) + 0.5f) / kSweep, kEdgeRow);
        if (hit && hit->normal.y > 0.7f && std::abs(hit->point.y - feet) < kStep) {
            sweep.left = std::max(sweep.left.value_or(hit->point.z), hit->point.z);
            sweep.right = std::min(sweep.right.value_or(hit->point.z), hit->point.z);
        }
    }
    return sweep;
}

class Runner {
public:
    explicit Runner(Object& hero) : hero_(hero), lastZ_(hero.position().z) {}

    /// One look at the screen, and what the thumbs do about it.
    void look() {
        if (fightBoss(*hero_)) return;
        const std::string_view pose = hero_->get<Animator>().currentState();
        if (pose == "Rope") return letGoOfTheRope();
        if (pose == "Wall Cling") return leapOff();
        const Vec3 feet = hero_->position();
        const Sweep sweep = sweepAt(feet.y);
        const bool grinding = pose.starts_with("Grind");
        const bool boarding = contains(pose, "Snowboard");
        // On a rail he keeps to it, and moves to the next on its left while he sees one there, since that runs
        // furthest; on the road he keeps to its middle.
        if (grinding) {
            if (!onRail_) line_ = feet.z;
            if (std::abs(feet.z - line_) < kRailSpacing / 4 && railBeside(feet, kRailSpacing))
                line_ = feet.z + kRailSpacing;
        } else if (sweep.left && sweep.right && *sweep.left - *sweep.right > kRoadWidth) {
            line_ = (*sweep.left + *sweep.right) / 2;
        }

        // Where the screen shows the road a few steps ahead of his feet: a pit's rounded lip, or nothing at all, is
        // a pit that he jumps.
        bool gap = false, rail = false;
        std::optional<Hit3D> ahead;
        for (float step = kFirstStep; step <= kReach; step += kStepLength) {
            ahead = seenThrough(feet + Vec3(step, 0, 0));
            if (step <= kRailReach && !grinding) rail = rail || railAhead(feet + Vec3(step, 0, 0));
            if (step <= kJumpReach && (!ahead || isPitEdge(*ahead))) gap = true;
        }
        const bool wall = ahead && ahead->normal.x < -0.7f && ahead->point.x - feet.x < kWallNear;
        if (wall && onFoot(pose)) return climb();
        onRail_ = grinding;
        if (onFoot(pose) || grinding) overPit_ = false;
        const std::optional<Hit3D> knot = seenAt(kMiddle, kAheadRow + 0.1f, Triggers::Hit);
        const bool rope = knot && knot->object().tag() == "Rope" && knot->point.x - feet.x < kRopeNear;
        if ((gap || rail || rope) && onFoot(pose) && gameTime() > lastJump_ + kJumpPause) {
            logDebug("the fast hero jumps at x = {:.1f} for {}", feet.x, rope ? "a rope" : rail ? "a rail" : "a gap");
            overPit_ = gap && !rail && !rope && wideGap(feet);
            jump(overPit_ ? kLongHold : kShortHold);
        } else if (overPit_ && feet.y < lastY_ && airborne(pose) && gameTime() > lastAirTap_ + kAirPause) {
            // Coming down short of the far side: "Jump" in the air homes onto a target in sight, or boosts him on.
            logDebug("the fast hero jumps in the air at x = {:.1f}", feet.x);
            lastAirTap_ = gameTime();
            tap(2);
        }

        lastY_ = feet.y;
        const float drift = (feet.z - lastZ_) / (kFramesPerLook * kFrameTime);
        lastZ_ = feet.z;
        touched_ = true;
        // On a rail any push across switches rails, so the thumb pushes only towards the rail that it wants.
        const float across = feet.z - line_;
        const float railPush = std::abs(across) > kRailSpacing / 2 ? std::copysign(kSwitchPush, across) : 0;
        driver::pushStick(grinding ? railPush : std::clamp(kLineGain * across + kDriftGain * drift, -1.f, 1.f), 1);

        const Ref<Object> gauge = tryFind("Touch Controls/Controls/Boost");
        const bool charged = gauge && gauge->get<FillBar>().value() > kBoostFrom;
        boost(charged && !gap && !grinding && !boarding && sweep.left && sweep.right);
    }

    /// Whether the far side of the pit ahead, the first road seen level with him past its near lip, lies beyond
    /// where a short jump comes down.
    static bool wideGap(Vec3 feet) {
        for (float step = kPastTheLip; step <= kWideGap; step += kStepLength) {
            const std::optional<Hit3D> seen = seenThrough(feet + Vec3(step, 0, 0));
            if (seen && std::abs(seen->point.y - feet.y) < kStep / 2) return seen->point.x > feet.x + kWideGap;
        }
        return true;
    }

    /// Whether the screen shows a rail over the road at that place, at a height that a jump reaches.
    static bool railAhead(Vec3 place) {
        for (const float height : kRailHeights) {
            for (const float across : {-kRailSpacing / 2, 0.f, kRailSpacing / 2}) {
                const std::optional<Hit3D> seen = seenThrough(place + Vec3(0, height, across), 0, Triggers::Hit);
                if (seen && isRail(*seen)) return true;
            }
        }
        return false;
    }

    /// Whether the screen shows a rail `across` to his left (to his right when below 0), some way ahead.
    static bool railBeside(Vec3 feet, float across) {
        const std::optional<Hit3D> seen = seenThrough(feet + Vec3(kRailLook, -kRailDepth, across), 0, Triggers::Hit);
        return seen && isRail(*seen);
    }

    float x() const { return hero_ ? hero_->position().x : 0; }
    bool alive() const { return static_cast<bool>(hero_); }

    void letGo() {
        boost(false);
        driver::releaseStick();
    }

    /// The thumbs come off a hero who is gone, so that the next one's stick and buttons feel a fresh touch.
    void lost() {
        if (touched_) driver::releaseStick();
    }

private:
    void tap(int frames) {
        driver::holdButton("Jump", true);
        driver::runFrames(frames);
        driver::holdButton("Jump", false);
    }

    void jump(int frames) {
        lastJump_ = gameTime();
        boost(false);
        tap(frames);
    }

    /// Up a cliff with a stone hung before it: a jump, then "Jump" again each time that he clings to a face or
    /// starts to fall, which leaps him from face to face until he lands on the top. Should he come down at the
    /// foot, he tries again.
    void climb() {
        logDebug("the fast hero climbs at x = {:.1f}", x());
        boost(false);
        const float foot = hero_->position().y;
        for (int attempt = 0; attempt < kClimbAttempts && hero_; ++attempt) {
            // Run into the face and stand against it, straight, before the jump.
            driver::pushStick(0, 1);
            driver::runFrames(kSettleFrames);
            jump(6);
            int sinceTap = 0;
            for (int frame = 0; frame < kClimbFrames && hero_; ++frame, ++sinceTap) {
                const std::string_view pose = hero_->get<Animator>().currentState();
                if (onFoot(pose) && frame > kSettleFrames) break;
                if ((pose == "Fall" || pose == "Wall Cling") && sinceTap >= kTapPause) {
                    tap(2);
                    sinceTap = 0;
                }
                driver::runFrames(1);
            }
            if (hero_ && hero_->position().y > foot + kStep) break;
        }
        lastJump_ = gameTime();
    }

    /// Off a face that he clings to outside a climb, such as a pit's side: a leap, which may carry him out.
    void leapOff() {
        driver::runFrames(kTapPause);
        tap(2);
    }

    void letGoOfTheRope() {
        driver::runFrames(roundToInt(0.5f * kFramesPerSecond));
        tap(2);
        driver::runFrames(roundToInt(0.6f * kFramesPerSecond));
        lastJump_ = gameTime();
    }

    void boost(bool on) {
        if (on == boosting_) return;
        boosting_ = on;
        driver::holdButton("StrikeButton", on);
    }

    Ref<Object> hero_;
    bool onRail_ = false;
    bool overPit_ = false;  ///< In the air after a jump over a wide pit.
    float lastY_ = 0;
    float line_ = 0;  ///< The z that he keeps to: the road's middle, or the rail that he rides.
    float lastZ_;     ///< Where he was at the last look.
    float lastJump_ = -kJumpPause;
    float lastAirTap_ = -kAirPause;
    bool boosting_ = false;
    bool touched_ = false;
};

}  // namespace

Report playKelvane(float seconds) {
    Report report;
    std::optional<Runner> runner;
    std::optional<Vec2> lastExit;
    float furthest = 0;
    float sinceProgress = 0;
    const long lastFrame = frameCount() + roundToInt(seconds * kFramesPerSecond);
    while (frameCount() < lastFrame && !game().quitRequested()) {
        const Ref<Manage> manager = Manage::Instance();
        if (manager && manager->won()) {
            if (runner) runner->letGo();
            runner.reset();
            const std::optional<Vec2> exit = driver::findTapPoint("Button Next_Win");
            const std::optional<Vec2> before = std::exchange(lastExit, exit);
            report.won = exit && before && glm::distance(*exit, *before) < 1;
            if (report.won) break;
            driver::runFrames(kFramesPerLook);
            continue;
        }
        const Ref<Object> hero = tryFindTagged("Player");
        if (!runner || !runner->alive()) {
            // The level has started again, or is about to.
            if (runner) {
                ++report.deaths;
                runner->lost();
            }
            runner.reset();
            if (hero && timeScale() > 0) {
                runner.emplace(*hero);
                furthest = runner->x();
                sinceProgress = 0;
            }
            driver::runFrames(kFramesPerLook);
            continue;
        }
        runner->look();
        driver::runFrames(kFramesPerLook);
        report.playSeconds += kFramesPerLook * kFrameTime;
        sinceProgress = runner->x() > furthest ? 0 : sinceProgress + kFramesPerLook * kFrameTime;
        furthest = std::max(furthest, runner->x());
        if (sinceProgress > kStuckTime) fail("the fast hero is stuck at x = {:.1f}", runner->x());
    }
    return report;
}

}  // namespace bot
