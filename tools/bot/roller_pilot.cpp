#include "bot/roller_pilot.h"

#include "driver/control_commands.h"
#include "driver/player.h"
#include "level/manager/level_manager.h"
#include "physics_hero/hurt/hurt_control.h"
#include "physics_hero/motor/player_motor.h"

namespace bot {
namespace {

constexpr int kFramesPerStep = 3;
constexpr size_t kSearchAhead = 8;    // Points: fewer than a loop holds, more than a fast hero passes in a step.
constexpr float kLookAhead = 9;       // Along the road, to the point that the stick aims at.
constexpr float kDodgeTime = 1;       // Seconds from a robot ahead, within which the hero steers round it.
constexpr float kDodgeDistance = 12;  // At the least.
constexpr float kDodgeWidth = 3.5f;   // Beside the robot, well inside the road's half-width of 6.
constexpr float kStuckTime = 12;      // Seconds without reaching a further point of the road.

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
    while (frameCount() < lastFrame && !game().quitRequested()) {
        const Ref<Object> hero = heroObject();
        if (arrived()) break;
        if (!hero || !driver::stickOnScreen()) {
            driver::runFrames(kFramesPerStep);
            continue;
        }
        if (hero != playing) {             // A new stage, or the same one again after a death.
            driver::releaseStickIfHeld();  // The finger of the last one is on no stick now.
            playing = hero;
            path.emplace(pathPoints(), hero->position());
            dead = false;
            furthest = 0;
            sinceProgress = 0;
        }
        if (hero->get<roller::HurtControl>().isDead) {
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

        const Vec3 ahead = path->ahead(kLookAhead);
        const Vec3 target = ahead + dodge(at, glm::normalize(flat(ahead - at) + Vec3(1e-6f, 0, 0)),
                                          hero->get<roller::PlayerMotor>().SpeedMagnitude);
        driver::runFrames(1);
        if (!driver::stickOnScreen()) continue;  // The stage has gone with the last frame.
        const Vec2 push = stickTowards(target - at);
        driver::pushStick(push.x, push.y);
        driver::runFrames(kFramesPerStep - 2);
    }
    // Lifts its finger, which would otherwise stand for the pointer on the screens that follow.
    driver::releaseStickIfHeld();
    return arrived();
}

}  // namespace bot
