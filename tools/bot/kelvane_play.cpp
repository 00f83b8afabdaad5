#include "bot/kelvane_play.h"

#include "bot/kelvane_boss.h"
#include "bot/kelvane_sight.h"
#include "bot/skill.h"
#include "driver/control_commands.h"
#include "driver/player.h"
#include "kelvane/stage/pickups/ring.h"
#include "level/manager/level_manager.h"
#include "level/missions/mission_manager.h"
#include "level/road3d/course_diamond.h"

namespace bot {
namespace {

using namespace platform;
using level::Manage;
using level::MissionKind;
using level::MissionManager;

constexpr int kFramesPerLook = 3;
constexpr float kStuckTime = 10;  ///< Seconds without progress along the run.
// Seconds without progress after which a player gives the run up and starts the level again from the pause menu, as
// when the hero is caught where no push gets him out; and how often in one level.
constexpr float kGiveUpTime = 6;
constexpr int kMostRestarts = 3;
constexpr float kMenuTime = 1.5f;  ///< Seconds for the pause menu to come to rest.
constexpr float kScreenTime = 20;  ///< Seconds for the level to start again.
constexpr float kFallingFast = 5;  ///< Downwards, a speed at which he falls to his death rather than being caught.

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
constexpr float kStepUp = 0.15f;                  ///< Above his feet, the far side of a pit.
constexpr float kLift = 0.3f;                     ///< Above the road, where a look at it aims.
constexpr float kJumpPause = 0.5f;                ///< Seconds between jumps.
constexpr int kShortHold = 8, kLongHold = 12;     ///< Frames that "Jump" is held, for a short jump and a long one.
constexpr float kPastTheLip = 10;                 ///< Ahead of him, past the near lip of a pit that he jumps.
constexpr float kWideGap = 30;                    ///< Ahead of him, past where a short jump comes down at full speed.
constexpr float kShortFlight = 0.4f;  ///< Seconds that a short jump carries him at his speed, and so how far.
constexpr float kAirPause = 0.4f;     ///< Seconds between presses of "Jump" in the air.
constexpr float kBoostFrom = 30;      ///< On the gauge, which runs to 100.
constexpr float kRailSpacing = 2.5f;
constexpr float kRailHeights[] = {1.3f, 2.5f};        ///< Over the road, where rails run.
constexpr float kRailReach = 6;                       ///< How near the start of a rail is when he jumps for it.
constexpr float kRailLead = 0.12f;                    ///< Seconds ahead of him at his speed, where he looks for rails.
constexpr float kLandingAhead = 4, kLandingDrop = 6;  ///< In the air, road that he will come down on.
constexpr float kNear = 4;                            ///< From a place looked at, what shows there.
constexpr float kRailLook = 8;                        ///< Ahead of him, where he looks for the next rail.
constexpr float kRailDepth = 0.1f;  ///< Below his feet, where a rail beside the one that he rides shows.
constexpr float kRoadWidth = 8;     ///< Less than this between the edges seen, and some of the road is off the screen.
constexpr int kClimbAttempts = 3;
constexpr int kClimbFrames = 150;  ///< How long one try at a climb lasts at most.
// Frames standing against the face before the jump, and in the air before a landing counts.
constexpr int kSettleFrames = 15;
constexpr int kTapPause = 8;        ///< Frames between presses of "Jump" on the way up.
constexpr float kWallNear = 4;      ///< How close a face across the road has to be before he climbs it.
constexpr float kFoeFar = 30;       ///< How far ahead he looks for robots.
constexpr float kFoeNear = 8;       ///< Ahead of him, where a robot is at the latest when he jumps to strike it.
constexpr float kFoeLead = 0.3f;    ///< Seconds ahead of him at his speed, where a robot is when he jumps.
constexpr float kFoeHeight = 0.4f;  ///< Over the road, where the lowest robot shows.
constexpr float kFoeWidth = 1.2f;   ///< Across from his line, where a robot still meets him.
constexpr float kNoRobot = -1e6f;   ///< Where no robot stands: behind every course.
constexpr float kStrikeReach = 8;   ///< Ahead of him in the air, where a robot is when he homes onto it.
constexpr float kHomingReach = 20;  ///< From him, the targets that "Jump" in the air may home onto.
constexpr float kOffTheLine = 3;    ///< Across from him, a target that would take him off the road.
constexpr float kRopeNear = 14;     ///< How far ahead a rope's knot is when he jumps for it.

constexpr float kOutOfWater = 0.3f;  ///< Seconds after running on water in which he leaps from no lip.

// What scores: how far ahead he looks for a ring or a diamond to run through, how far it may lie above or below his
// feet, and how far inside the road's edges; a stretch of road that is attended to, or not, as one.
constexpr float kPickReach = 24, kPickHeight = 1.5f, kPickMargin = 1.5f;
constexpr float kAttentionSpan = 48;

// A thumb on the stick: it pushes across by so much for each unit off the line, and for each unit a second that he
// drifts across it, which damps the swing; pushing right turns him towards -z, for he runs along +x.
constexpr float kLineGain = 0.2f;
constexpr float kDriftGain = 0.25f;
constexpr float kSwitchPush = 0.5f;  ///< Across, to switch rails.
constexpr float kSideView = 0.75f;   ///< The cosine of the camera's turn off +x beyond which it shows the road side-on.

/// The push across that heads him where `across` would with the camera looking straight along +x, for the camera as
/// it turns: one that still swings after a jump or a climb would otherwise steer him into the road's side. A camera
/// turned far off the road is a side view, where the push across only runs him along the line.
float alongTheView(float across) {
    const Quat camera = Camera::main().object().rotation();
    const Vec3 forward = camera * kForward, right = camera * kRight;
    const float level = std::hypot(forward.x, forward.z);
    if (std::abs(forward.x) < kSideView * level) return std::clamp(across, -1.f, 1.f);
    // Straight along +x, the stick heads him along (level, -across) in x and z; the same heading through this camera.
    const float heading = -across / level;
    const float push = (heading * forward.x - forward.z) / (right.z - heading * right.x);
    return std::clamp(push, -1.f, 1.f);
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

/// Whether what the screen shows lies near the place looked at, not far beyond it, as a rail below a hill seen
/// from its top or a wall across a pit seen side-on.
bool near(Vec3 seen, Vec3 place) {
    return std::abs(seen.x - place.x) < kNear && std::abs(seen.z - place.z) < kNear / 2;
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

/// Whether the bot minds what scores at that place, by its skill: what the open missions count on `targets` of the
/// track, all else on `treasure` of it. The same stretches are minded on every try at a level.
bool minds(Vec3 place, std::initializer_list<MissionKind> kinds) {
    const auto stretch = static_cast<uint32_t>(roundToInt(place.x / kAttentionSpan));
    const float lapse = Random(static_cast<uint64_t>(MissionManager::currentLevel) << 32 | stretch).nextFloat(0, 1);
    if (std::ranges::any_of(kinds, MissionManager::isOpen)) return lapse <= skill.targets;
    return lapse <= skill.treasure;
}

constexpr std::initializer_list<MissionKind> kDiamondKinds = {MissionKind::Diamonds, MissionKind::RedDiamonds,
                                                              MissionKind::BlueDiamonds, MissionKind::GreenDiamonds};

class Runner {
public:
    explicit Runner(Object& hero)
        : hero_(hero),
          diamonds_(findComponents<level::CourseDiamond>()),
          rings_(findComponents<kelvane::Ring>()),
          lastZ_(hero.position().z) {}

    /// One look at the screen, and what the thumbs do about it.
    void look() {
        if (fightBoss(*hero_)) return;
        const std::string_view pose = hero_->get<Animator>().currentState();
        if (pose == "Rope") return letGoOfTheRope();
        if (pose == "Wall Cling") return leapOff();
        const Vec3 feet = hero_->position();
        if (onFoot(pose) || pose.starts_with("Grind")) last_ = feet;
        if (pose != "Death") {
            lastSeen_ = feet;
            lastPose_ = pose;
        }
        const Sweep sweep = sweepAt(feet.y);
        const bool grinding = pose.starts_with("Grind");
        const bool boarding = contains(pose, "Snowboard");
        // On a rail he keeps to it, and moves to the next on its left while he sees one there, since that runs
        // furthest; on the road he keeps to its middle.
        if (grinding) {
            // The rail that he rides is where it holds him, which is not always where he jumped onto it from.
            if (!onRail_ || std::abs(feet.z - line_) < kRailSpacing / 2) line_ = feet.z;
            if (std::abs(feet.z - line_) < kRailSpacing / 4 && railBeside(feet, kRailSpacing))
                line_ = feet.z + kRailSpacing;
        } else if (sweep.left && sweep.right && *sweep.left - *sweep.right > kRoadWidth) {
            middle_ = (*sweep.left + *sweep.right) / 2;
            line_ = scoreAhead(feet, *sweep.left, *sweep.right).value_or(middle_);
        }

        // Where the screen shows the road a few steps ahead of his feet: a pit's rounded lip, or nothing at all, is
        // a pit that he jumps.
        // At speed he looks for rails further ahead, so that he leaves the road before he passes under one.
        const float speed = (feet.x - lastX_) / (kFramesPerLook * kFrameTime);
        const float railReach = std::clamp(speed * kRailLead, kRailReach, kReach);
        bool gap = false, rail = false, water = false, rising = false, waterAhead = false;
        std::optional<Hit3D> ahead;
        for (float step = kFirstStep; step <= kReach; step += kStepLength) {
            ahead = seenThrough(feet + Vec3(step, 0, 0));
            const bool wet = ahead && ahead->object().tag() == "WaterSurface";
            if (step == kFirstStep) water = wet;
            waterAhead = waterAhead || (wet && step <= kJumpReach);
            if (step <= railReach && !grinding) rail = rail || railAhead(feet + Vec3(step, 0, 0));
            // Over a pit the screen shows what lies beyond it, such as a wall across it in a side view.
            const bool road = ahead && near(ahead->point, feet + Vec3(step, 0, 0));
            if (step <= kJumpReach && (!road || isPitEdge(*ahead))) gap = true;
            if (step <= kJumpReach && ahead && isPitEdge(*ahead) && ahead->point.y > feet.y + kStepUp) rising = true;
        }
        // The far side of a pit rises to meet him, as when he runs over the water in it: no lip to leap from.
        // On water a jump would slow him and sink him, and just out of it the lip that he climbs is the far one.
        // Water in the pit ahead he runs across at a boost, for too slow a run sinks in it.
        const bool charged = gaugeCharged();
        if (water) lastWater_ = gameTime();
        if (rising || gameTime() < lastWater_ + kOutOfWater || (waterAhead && charged)) gap = false;
        const bool wall = ahead && ahead->normal.x < -0.7f && ahead->point.x - feet.x < kWallNear;
        if (wall && onFoot(pose)) return climb();
        onRail_ = grinding;
        if (onFoot(pose) || grinding) overPit_ = false;
        if (grinding) strikeAt_ = kNoRobot;
        const std::optional<Hit3D> knot = seenAt(kMiddle, kAheadRow + 0.1f, Triggers::Hit);
        const bool rope = knot && knot->object().tag() == "Rope" && knot->point.x - feet.x < kRopeNear;
        // A robot ahead: he jumps while it is still far enough for "Jump" in the air to home onto it.
        const float foeX = gap || rail || rope ? kNoRobot : foeAhead(feet);
        // He jumps to strike a robot: one that he boosts into can shove him aside, over the road's edge. A boost
        // ends as he leaves the ground, so the thumb lets go of the button in the air and presses it again once he is
        // back on it, and he boosts only where he sees both edges of the road and no robot on it.
        const bool boosts = charged && onFoot(pose) && !gap && !boarding &&
                            ((sweep.left && sweep.right) || waterAhead || water) && foeX <= feet.x;
        const bool foe = foeX > feet.x && foeX - feet.x < std::max(kFoeNear, speed * kFoeLead);
        if ((gap || rail || rope || foe) && onFoot(pose) && gameTime() > lastJump_ + kJumpPause) {
            logDebug("the fast hero jumps at x = {:.1f} for {}", feet.x,
                     rope   ? "a rope"
                     : rail ? "a rail"
                     : foe  ? "a robot"
                            : "a gap");
            overPit_ = gap && !rail && !rope && wideGap(feet, speed);
            // A robot that the bot does not mind he only jumps over, without the press in the air that strikes it.
            strikeAt_ = foe && minds(Vec3(foeX, feet.y, feet.z), {MissionKind::RobotWalk}) ? foeX : kNoRobot;
            jump(overPit_ ? kLongHold : kShortHold);
        } else if (strikeAt_ > feet.x && airborne(pose) && strikeAt_ - feet.x < kStrikeReach) {
            // Up in reach of the robot: "Jump" in the air homes onto it.
            strikeAt_ = kNoRobot;
            tap(2);
        } else if (overPit_ && airborne(pose) && gameTime() > lastAirTap_ + kAirPause && foeAhead(feet) > feet.x &&
                   foeAhead(feet) - feet.x < kStrikeReach && !targetOffTheRoad(feet)) {
            // A target over the pit in reach: "Jump" homes onto it, and the strike bounces him on to the next.
            logDebug("the fast hero homes at x = {:.1f}", feet.x);
            lastAirTap_ = gameTime();
            tap(2);
        } else if (overPit_ && feet.y < lastY_ && airborne(pose) && gameTime() > lastAirTap_ + kAirPause &&
                   !roadBelowAhead(feet) && !targetOffTheRoad(feet)) {
            // Coming down short of the far side: "Jump" in the air homes onto a target in sight, or boosts him on.
            logDebug("the fast hero jumps in the air at x = {:.1f}, y = {:.1f}, z = {:.1f}", feet.x, feet.y, feet.z);
            lastAirTap_ = gameTime();
            tap(2);
        }

        lastY_ = feet.y;
        const float lastX = std::exchange(lastX_, feet.x);
        const float drift = (feet.z - lastZ_) / (kFramesPerLook * kFrameTime);
        lastZ_ = feet.z;
        touched_ = true;
        // On a rail any push across switches rails, so the thumb pushes only towards the rail that it wants.
        const float across = feet.z - line_;
        const float railPush = std::abs(across) > kRailSpacing / 2 ? std::copysign(kSwitchPush, across) : 0;
        // Turned round, by a bump or a strike that flung him back, he runs on down the road the wrong way with the
        // camera behind him, since forward is always pushed: a full push across brings him round again.
        const bool turnedRound =
            onFoot(pose) && (feet.x - lastX) < 0 && (Camera::main().object().rotation() * kForward).x < 0;
        driver::pushStick(grinding      ? railPush
                          : turnedRound ? 1
                                        : alongTheView(kLineGain * across + kDriftGain * drift),
                          1);

        boost(boosts);
    }

    /// Whether the far side of the pit ahead, the first road seen level with him past its near lip, lies beyond
    /// where a short jump comes down: the slower he runs, the shorter that jump, as after a landing that cost him
    /// his speed.
    static bool wideGap(Vec3 feet, float speed) {
        const float shortJump = std::min(kWideGap, speed * kShortFlight);
        for (float step = kPastTheLip; step <= kWideGap; step += kStepLength) {
            const std::optional<Hit3D> seen = seenThrough(feet + Vec3(step, 0, 0));
            if (seen && std::abs(seen->point.y - feet.y) < kStep / 2) return seen->point.x > feet.x + shortJump;
        }
        return true;
    }

    /// Whether the screen shows road a little ahead of him in the air, not far below: he will come down on it.
    static bool roadBelowAhead(Vec3 feet) {
        const std::optional<Hit3D> seen = seenThrough(feet + Vec3(kLandingAhead, 0, 0));
        return seen && seen->normal.y > 0.7f && seen->point.y > feet.y - kLandingDrop &&
               seen->point.x < feet.x + 2 * kLandingAhead;
    }

    /// Across the road, the nearest ring or diamond ahead that the screen shows and the bot minds, within the edges
    /// seen; none, and he keeps to the middle, where what he overlooks may still lie.
    std::optional<float> scoreAhead(Vec3 feet, float left, float right) const {
        std::optional<Vec3> nearest;
        const auto consider = [&](Vec3 place, std::initializer_list<MissionKind> kinds) {
            const bool ahead = place.x > feet.x + kFirstStep && place.x < feet.x + kPickReach;
            const bool onTheRoad = std::abs(place.y - feet.y) < kPickHeight && place.z < left - kPickMargin &&
                                   place.z > right + kPickMargin;
            if (ahead && onTheRoad && (!nearest || place.x < nearest->x) && minds(place, kinds)) nearest = place;
        };
        for (const Ref<level::CourseDiamond>& diamond : diamonds_) {
            if (diamond && diamond->object().active() && onScreen(diamond->object().position()))
                consider(diamond->object().position(), kDiamondKinds);
        }
        for (const Ref<kelvane::Ring>& ring : rings_) {
            // A ring that is taken has no collider, and the screen shows none there.
            if (!ring || !ring->object().active()) continue;
            const Vec3 place = ring->object().position();
            const std::optional<Hit3D> seen = seenThrough(place, 0, Triggers::Hit);
            if (seen && &seen->object() == &ring->object()) consider(place, {MissionKind::Coins});
        }
        if (!nearest) return std::nullopt;
        return nearest->z;
    }

    static bool onScreen(Vec3 place) {
        const Vec3 seen = Camera::main().worldToScreen(place);
        const Vec2 size(screenSize());
        return seen.z > 0 && seen.x >= 0 && seen.y >= 0 && seen.x <= size.x && seen.y <= size.y;
    }

    /// Whether a target in homing reach lies away off his line, as one that a strike knocked aside and up past the
    /// screen's top, which a player keeps in mind: "Jump" in the air could home onto it, and carry him off the road.
    static bool targetOffTheRoad(Vec3 feet) {
        return std::ranges::any_of(findAllTagged("Target"), [&](const Object* target) {
            const Vec3 place = target->position();
            return glm::distance(place, feet) < kHomingReach && std::abs(place.z - feet.z) > kOffTheLine;
        });
    }

    /// Whether the boost gauge on the screen holds enough for a boost.
    static bool gaugeCharged() {
        const Ref<Object> gauge = tryFind("Touch Controls/Controls/Boost");
        return gauge && gauge->get<FillBar>().value() > kBoostFrom;
    }

    /// Where the screen shows a robot on the road ahead, or `kNoRobot`: on his line, or so near it that his body
    /// would meet the robot's.
    static float foeAhead(Vec3 feet) {
        for (float step = kFirstStep; step <= kFoeFar; step += kStepLength) {
            for (const float across : {0.f, -kFoeWidth, kFoeWidth}) {
                const std::optional<Hit3D> seen = seenThrough(feet + Vec3(step, kFoeHeight, across), 0);
                if (seen && seen->object().tag() == "Enemy" && seen->point.x - feet.x < kFoeFar) return seen->point.x;
            }
        }
        return kNoRobot;
    }

    /// Whether the screen shows a rail over the road at that place, at a height that a jump reaches.
    static bool railAhead(Vec3 place) {
        for (const float height : kRailHeights) {
            for (const float across : {-kRailSpacing / 2, 0.f, kRailSpacing / 2}) {
                const std::optional<Hit3D> seen = seenThrough(place + Vec3(0, height, across), 0, Triggers::Hit);
                if (seen && isRail(*seen) && near(seen->point, place)) return true;
            }
        }
        return false;
    }

    /// Whether the screen shows a rail `across` to his left (to his right when below 0), some way ahead.
    static bool railBeside(Vec3 feet, float across) {
        const Vec3 place = feet + Vec3(kRailLook, -kRailDepth, across);
        const std::optional<Hit3D> seen = seenThrough(place, 0, Triggers::Hit);
        return seen && isRail(*seen) && near(seen->point, place);
    }

    float x() const { return hero_ ? hero_->position().x : 0; }

    /// Whether he is alive and caught somewhere rather than falling or dying, as a player sees.
    bool caught() const {
        return hero_ && hero_->get<Animator>().currentState() != "Death" &&
               hero_->get<Body3D>().velocity.y > -kFallingFast;
    }
    bool alive() const { return static_cast<bool>(hero_); }

    void letGo() {
        boost(false);
        if (std::exchange(touched_, false)) driver::releaseStick();
    }

    /// The thumbs come off a hero who is gone, so that the next one's stick and buttons feel a fresh touch.
    void lost() {
        logDebug(
            "the fast hero is lost, last on his feet at x = {:.1f}, y = {:.1f}, z = {:.1f}, last seen at x = "
            "{:.1f}, y = {:.1f}, z = {:.1f} in {}",
            last_.x, last_.y, last_.z, lastSeen_.x, lastSeen_.y, lastSeen_.z, lastPose_);
        if (touched_) driver::releaseStick();
    }

private:
    void tap(int frames) {
        driver::holdButton("Jump", true);
        driver::runFrames(frames);
        driver::holdButton("Jump", false);
    }

    /// A press in the frame that he lands in can go to the landing rather than to a jump; should he still be on his
    /// feet after it, the pause between jumps does not hold him back from the next try.
    void jump(int frames) {
        lastJump_ = gameTime();
        boost(false);
        tap(frames);
        // A press as he touches down can go before his feet count as on the ground, and is lost: he presses again.
        if (hero_ && onFoot(hero_->get<Animator>().currentState())) tap(frames);
        // And should that press be lost too, the next look may jump at once.
        if (hero_ && onFoot(hero_->get<Animator>().currentState())) lastJump_ = -kJumpPause;
    }

    /// Up a cliff with a stone hung before it: a jump, then "Jump" again each time that he clings to a face or
    /// starts to fall, which leaps him from face to face until he lands on the top. Should he come down at the
    /// foot, he tries again.
    void climb() {
        logDebug("the fast hero climbs at x = {:.1f}", x());
        boost(false);
        const float foot = hero_->position().y;
        for (int attempt = 0; attempt < kClimbAttempts && hero_; ++attempt) {
            // Run into the face and stand against it, straight, before the jump; on the way up the thumb holds him
            // to the middle of the shaft, whose sides lead over the cliff's edge.
            for (int frame = 0; frame < kSettleFrames && hero_; ++frame) {
                driver::pushStick(alongTheView(0), 1);
                driver::runFrames(1);
            }
            jump(6);
            int sinceTap = 0;
            for (int frame = 0; frame < kClimbFrames && hero_; ++frame, ++sinceTap) {
                // The push on the stick lets a frame pass, in which a fall can end his life.
                keepToTheLine();
                if (!hero_) break;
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

    void keepToTheLine() {
        if (hero_) driver::pushStick(alongTheView(kLineGain * (hero_->position().z - middle_)), 1);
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
    std::vector<Ref<level::CourseDiamond>> diamonds_;
    std::vector<Ref<kelvane::Ring>> rings_;
    Vec3 last_{};      ///< Where he last stood or grinded.
    Vec3 lastSeen_{};  ///< Where he was at the last look, and in what pose.
    std::string lastPose_;
    bool onRail_ = false;
    bool overPit_ = false;       ///< In the air after a jump over a wide pit.
    float strikeAt_ = kNoRobot;  ///< In the air after a jump at a robot, where it stands.
    float lastY_ = 0;
    float lastX_ = 0;
    float line_ = 0;    ///< The z that he keeps to: on the road, or the rail that he rides.
    float middle_ = 0;  ///< The road's, as last seen.
    float lastZ_;       ///< Where he was at the last look.
    float lastJump_ = -kJumpPause;
    float lastAirTap_ = -kAirPause;
    float lastWater_ = -kOutOfWater;  ///< When he last ran on water.
    bool boosting_ = false;
    bool touched_ = false;
};

/// The thumbs come off the stick and the buttons, and tap the pause button, then the pause menu's restart.
void startAgain(Runner& runner) {
    runner.letGo();
    driver::runFrames(kFramesPerLook);
    if (!driver::findTapPoint("Pause Button")) fail("the pause button is not to be tapped");
    driver::tap("Pause Button");
    if (!driver::waitUntil([] { return driver::findTapPoint("Restart Button_Pause").has_value(); }, kMenuTime))
        fail("the pause menu shows no restart");
    driver::wait(kMenuTime);
    driver::tap("Restart Button_Pause");
    // The door closes on the level, and the hero is gone when it opens again.
    if (!driver::waitUntil([&] { return !runner.alive(); }, kScreenTime)) fail("the level does not start again");
}

}  // namespace

Report playKelvane(float seconds) {
    Report report;
    std::unique_ptr<Runner> runner;
    std::optional<Vec2> lastExit;
    float furthest = 0;
    float sinceProgress = 0;
    int restarts = 0;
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
                runner = std::make_unique<Runner>(*hero);
                furthest = runner->x();
                sinceProgress = 0;
            }
            driver::runFrames(kFramesPerLook);
            continue;
        }
        // A look can take many frames, as a boss fight does: the time played is what the frames add up to.
        const long looked = frameCount();
        runner->look();
        driver::runFrames(kFramesPerLook);
        report.playSeconds += static_cast<float>(frameCount() - looked) * kFrameTime;
        sinceProgress = runner->x() > furthest ? 0 : sinceProgress + kFramesPerLook * kFrameTime;
        furthest = std::max(furthest, runner->x());
        if (sinceProgress > kGiveUpTime && restarts < kMostRestarts && runner->caught()) {
            logDebug("the fast hero is caught at x = {:.1f}: the level starts again", runner->x());
            ++restarts;
            startAgain(*runner);
            sinceProgress = 0;
            continue;
        }
        if (sinceProgress > kStuckTime) fail("the fast hero is stuck at x = {:.1f}", runner->x());
    }
    return report;
}

}  // namespace bot
