#include "bot/roller_pilot.h"

#include <algorithm>

#include "bot/skill.h"
#include "driver/control_commands.h"
#include "driver/player.h"
#include "level/manager/level_manager.h"
#include "level/missions/mission_manager.h"
#include "level/road3d/course_diamond.h"
#include "physics_hero/hurt/hurt_control.h"
#include "physics_hero/motor/player_motor.h"

namespace bot {
namespace {

using enum level::MissionKind;

constexpr int kFramesPerStep = 3;
constexpr size_t kSearchAhead = 8;    // Points: fewer than a loop holds, more than a fast hero passes in a step.
constexpr float kLookAhead = 9;       // Along the road, to the point that the stick aims at.
constexpr float kDodgeTime = 1;       // Seconds from a robot ahead, within which the hero steers round it.
constexpr float kDodgeDistance = 12;  // At the least.
constexpr float kDodgeWidth = 3.5f;   // Beside the robot, well inside the road's half-width of 6.
constexpr float kStuckTime = 12;      // Seconds without reaching a further point of the road.

// Striking a robot: the bot makes for one that stands on the road ahead, hops when it is near and presses "Jump" again
// in the air, which homes the hero onto it.
constexpr float kStrikeReach = 24;     // Ahead along the road; the homing attack reaches 20.
constexpr float kStrikeWidth = 6;      // Beside the hero's way: the road's half-width.
constexpr float kStrikeHeight = 2.5f;  // Above or below the hero: a robot on another level of the road is passed.
constexpr float kHopTime = 0.3f;       // Seconds from the robot at the hero's speed, when he hops.
constexpr float kHopDistance = 7;      // At the least.
constexpr int kHopHold = 2;            // Steps that "Jump" is held for the hop.
constexpr int kHomingPress = 3;        // The step of the hop in which "Jump" is pressed again, after the air delay.
constexpr int kStrikeSteps = 12;       // Of a whole strike, to the landing; then he may hop again.

// Taking rings and diamonds: with no robot to strike or to pass, the bot makes for the nearest one just ahead beside
// its way.
constexpr float kPrizeNear = 1.5f;   // Ahead along the road: one nearer than this is left, as it cannot be turned to.
constexpr float kPrizeReach = 14;    // And no further than this.
constexpr float kPrizeWidth = 4.5f;  // Beside the hero's way.
constexpr float kPrizeHeight = 2;    // Above or below the hero, within a hop's reach of the ground.

constexpr float kAttentionSpan = 24;  // Units of road, along and across, that the bot attends to, or not, as one.

Vec3 flat(Vec3 v) {
    return {v.x, 0, v.z};
}

Ref<Object> heroObject() {
    const Ref<Object> hero = tryFindTagged("Player");
    return hero && hero->tryGet<roller::PlayerMotor>() ? hero : nullptr;
}

std::vector<Vec3> pathPoints() {
    std::vector<Vec3> points;
    if (const Ref<Object> path = tryFind("Course/Path")) {
        for (const Object* point : path->children()) points.push_back(point->position());
    }
    if (points.empty()) fail("the course has no \"Path\" to follow");
    return points;
}

/// The stick's push that sends the hero towards `direction`, seen from the camera as the input reads it.
Vec2 stickTowards(Vec3 direction) {
    const Quat camera = Camera::main().object().rotation();
    const Vec2 push(glm::dot(direction, camera * Vec3(1, 0, 0)), glm::dot(direction, camera * Vec3(0, 0, 1)));
    const float length = glm::length(push);
    return length < 1e-4f ? Vec2(0, 1) : push / length;
}

/// Whether the bot's skill goes for the thing on the stretch of road where it stands: on the share that it attends to
/// for what an open mission counts, or else for all that scores. The same stretch of the same level gets the same
/// answer on every attempt.
bool attendsTo(const Object& thing, std::initializer_list<level::MissionKind> kinds) {
    const Vec3 at = thing.position();
    const auto along = static_cast<uint32_t>(roundToInt(at.x / kAttentionSpan));
    const auto across = static_cast<uint32_t>(roundToInt(at.z / kAttentionSpan));
    const float lapse =
        Random(static_cast<uint64_t>(level::MissionManager::currentLevel) << 32 | (along ^ across << 16))
            .nextFloat(0, 1);
    const bool counted = std::ranges::any_of(kinds, level::MissionManager::isOpen);
    return lapse <= (counted ? skill.targets : skill.treasure);
}

/// Where to aim beside the road's middle to pass a robot that stands within reach ahead: to its other side.
Vec3 dodge(Vec3 hero, Vec3 heading, float speed) {
    const float reach = std::max(kDodgeDistance, speed * kDodgeTime);
    const Vec3 side = glm::cross(Vec3(0, 1, 0), heading);
    for (Object* robot : findAllTagged("Enemy")) {
        const Vec3 offset = flat(robot->position() - hero);
        const float along = glm::dot(offset, heading);
        if (along <= 0 || along > reach) continue;
        const float aside = glm::dot(offset, side);
        if (std::abs(aside) > kDodgeWidth) continue;
        return side * (aside > 0 ? -kDodgeWidth : kDodgeWidth);
    }
    return Vec3(0);
}

/// Whether a point lies in front of the main camera and within the screen.
bool onScreen(Vec3 point) {
    const Vec3 seen = Camera::main().worldToScreen(point);
    return seen.z > 0 && seen.x >= 0 && seen.y >= 0 && seen.x <= screenSize().x && seen.y <= screenSize().y;
}

/// Where to look for something on the road ahead: how near and how far along the hero's way, how far beside it and how
/// far above or below him.
struct Reach {
    float nearest, furthest, width, height;
};

/// The nearest of `things` that stands on screen within that reach of the hero's way, if any.
Ref<Object> nearestAhead(const std::vector<Object*>& things, Vec3 hero, Vec3 heading, Reach reach) {
    const Vec3 side = glm::cross(Vec3(0, 1, 0), heading);
    Ref<Object> nearest;
    float nearestAlong = reach.furthest;
    for (Object* thing : things) {
        const Vec3 offset = thing->position() - hero;
        const float along = glm::dot(flat(offset), heading);
        if (along <= reach.nearest || along >= nearestAlong || std::abs(glm::dot(offset, side)) > reach.width) continue;
        if (std::abs(offset.y) > reach.height || !onScreen(thing->position())) continue;
        nearest = *thing;
        nearestAlong = along;
    }
    return nearest;
}

/// The robot to strike: the nearest that the bot attends to, on screen on the road ahead, within reach and at about
/// the hero's height. The others are passed as dangers.
Ref<Object> robotToStrike(Vec3 hero, Vec3 heading) {
    std::vector<Object*> robots = findAllTagged("Enemy");
    std::erase_if(robots, [](const Object* robot) { return !attendsTo(*robot, {RobotWalk}); });
    return nearestAhead(robots, hero, heading, {0, kStrikeReach, kStrikeWidth, kStrikeHeight});
}

/// The nearest ring or diamond that the bot attends to, on screen just ahead of the hero and beside its way, if any.
Ref<Object> prizeToTake(Vec3 hero, Vec3 heading) {
    std::vector<Object*> prizes = findAllTagged("Ring");
    std::erase_if(prizes, [](const Object* ring) { return !attendsTo(*ring, {Coins}); });
    if (const Ref<Object> course = tryFind("Course")) {
        for (Object* thing : course->children()) {
            // Any diamond mission makes a gem a target: the bot does not tell their colours apart.
            const bool diamond = thing->active() && thing->tryGet<level::CourseDiamond>();
            if (diamond && attendsTo(*thing, {Diamonds, RedDiamonds, BlueDiamonds, GreenDiamonds})) {
                prizes.push_back(thing);
            }
        }
    }
    return nearestAhead(prizes, hero, heading, {kPrizeNear, kPrizeReach, kPrizeWidth, kPrizeHeight});
}

bool arrived() {
    if (scenes().currentName() == "StageCompleteScreen") return true;
    const Ref<level::Manage> manager = level::Manage::Instance();
    return manager && manager->won();
}

}  // namespace

RollerPath::RollerPath(std::vector<Vec3> points, Vec3 hero) : points_(std::move(points)) {
    const auto nearest = std::ranges::min_element(points_, {}, [&](Vec3 point) { return glm::distance(point, hero); });
    reached_ = static_cast<size_t>(nearest - points_.begin());
}

void RollerPath::follow(Vec3 hero) {
    const size_t last = std::min(points_.size(), reached_ + kSearchAhead + 1);
    size_t nearest = reached_;
    for (size_t i = reached_; i < last; ++i) {
        if (glm::distance(points_[i], hero) < glm::distance(points_[nearest], hero)) nearest = i;
    }
    reached_ = nearest;
}

Vec3 RollerPath::ahead(float distance) const {
    for (size_t i = reached_; i < points_.size(); ++i) {
        if (glm::distance(points_[i], points_[reached_]) >= distance) return points_[i];
    }
    return points_.back();
}

bool rollerInPlay() {
    return heroObject() != nullptr;
}

bool playRoller(float seconds, int& deaths, float& playSeconds) {
    const long lastFrame = frameCount() + roundToInt(seconds * kFramesPerSecond);
    std::optional<RollerPath> path;
    Ref<Object> playing;
    bool dead = false;
    size_t furthest = 0;
    float sinceProgress = 0;
    int strike = -1;  // The step of a strike under way.
    bool jumpHeld = false;
    while (frameCount() < lastFrame && !game().quitRequested()) {
        const Ref<Object> hero = heroObject();
        if (arrived()) break;
        if (!hero || !driver::stickOnScreen()) {
            driver::runFrames(kFramesPerStep);
            continue;
        }
        if (hero != playing) {             // A new stage, or the same one again after a death.
            driver::releaseStickIfHeld();  // The finger of the last one is on no stick now.
            if (std::exchange(jumpHeld, false)) driver::holdButton("Jump", false);
            playing = hero;
            path.emplace(pathPoints(), hero->position());
            dead = false;
            strike = -1;
            furthest = 0;
            sinceProgress = 0;
        }
        if (hero->get<roller::HurtControl>().isDead) {
            strike = -1;
            if (std::exchange(jumpHeld, false)) driver::holdButton("Jump", false);
            if (!std::exchange(dead, true)) {
                ++deaths;
                const Vec3 at = hero->position();
                logDebug("the rolling hero died at {} {} {}", at.x, at.y, at.z);
            }
            driver::runFrames(kFramesPerStep);
            continue;
        }

        const Vec3 at = hero->position();
        path->follow(at);
        sinceProgress = path->reached() > furthest ? 0 : sinceProgress + kFramesPerStep * kFrameTime;
        furthest = std::max(furthest, path->reached());
        if (sinceProgress > kStuckTime) fail("the rolling hero is stuck at {} {} {}", at.x, at.y, at.z);
        playSeconds += kFramesPerStep * kFrameTime;

        const roller::PlayerMotor& motor = hero->get<roller::PlayerMotor>();
        const Vec3 ahead = path->ahead(kLookAhead);
        const Vec3 heading = glm::normalize(flat(ahead - at) + Vec3(1e-6f, 0, 0));
        const Vec3 aside = dodge(at, heading, motor.SpeedMagnitude);
        Vec3 target = ahead + aside;
        if (const Ref<Object> prize = aside == Vec3(0) ? prizeToTake(at, heading) : nullptr) target = prize->position();
        if (const Ref<Object> robot = robotToStrike(at, heading)) {
            target = robot->position();
            const float hop = std::max(kHopDistance, motor.SpeedMagnitude * kHopTime);
            if (strike < 0 && motor.Grounded && glm::distance(flat(target), flat(at)) < hop) strike = 0;
        }
        driver::runFrames(1);
        if (!driver::stickOnScreen()) continue;  // The stage has gone with the last frame.
        const Vec2 push = stickTowards(target - at);
        driver::pushStick(push.x, push.y);
        if (strike < 0) {
            driver::runFrames(kFramesPerStep - 2);
            continue;
        }
        // A hop, and "Jump" again once he is in the air: the homing attack takes him onto the robot.
        if (const bool down = strike < kHopHold || strike == kHomingPress; down != jumpHeld) {
            driver::holdButton("Jump", jumpHeld = down);
        } else {
            driver::runFrames(kFramesPerStep - 2);
        }
        if (++strike == kStrikeSteps) strike = -1;
    }
    // Lifts its fingers, which would otherwise stand for the pointer on the screens that follow.
    if (jumpHeld && driver::stickOnScreen()) driver::holdButton("Jump", false);
    driver::releaseStickIfHeld();
    logDebug("the rolling hero struck {} robots", level::Manage::robot_walkKilled);
    return arrived();
}

}  // namespace bot
