#include "kelvane/core/camera/main_camera.h"

#include "kelvane/core/camera/camera_manager.h"
#include "kelvane/core/camera/camera_target.h"

namespace kelvane {
namespace {

constexpr float kComingBackSpeed = 1;  ///< Toward the camera, faster than this.
/// Over the hero's feet, the lowest that the camera goes: it never looks up at him from his feet or below them, as it
/// would at the pitch limit in the air, and close beside him, in front of a wall or the ground behind him, it keeps
/// over his head rather than inside him.
constexpr float kLeastAboveFeet = 0.25f;
constexpr float kCloseBeside = 2;  ///< Across the ground from him, closer than this.
constexpr float kOverHisHead = 1.3f;

/// Moves `from` toward `to` by that fraction of the difference.
float approach(float from, float to, float fraction) {
    return from + (to - from) * clamp01(fraction);
}

/// What a wall check sees: the course, not the hero, rails, triggers or measuring boxes.
LayerMask wallLayers() {
    return pickableLayers().without(Layer("Hero")).without(Layer("Spline Collision")).without(Layer("UI"));
}

}  // namespace

void MainCamera::describe(Type<MainCamera>& type) {
    type.field("target", &MainCamera::target);
    type.field("distance", &MainCamera::distance);
    type.field("distanceWhenBoosting", &MainCamera::distanceWhenBoosting);
    type.field("fieldOfView", &MainCamera::fieldOfView);
    type.field("fieldOfWhenBoosting", &MainCamera::fieldOfWhenBoosting);
    type.field("easeIn", &MainCamera::easeIn);
    type.field("minAngleX", &MainCamera::minAngleX);
    type.field("maxAngleX", &MainCamera::maxAngleX);
    type.field("sensitivity", &MainCamera::sensitivity);
    type.field("resetTime", &MainCamera::resetTime);
    type.field("wallMargin", &MainCamera::wallMargin);
    type.field("player", &MainCamera::player);
    type.operation("ResetTime", &MainCamera::ResetTime);
    type.operation("Enable", &MainCamera::Enable);
    type.operation("Disable", &MainCamera::Disable);
    type.operation("OnCameraAnimationEnd", &MainCamera::OnCameraAnimationEnd);
    type.operation("GetBehind", &MainCamera::GetBehind);
    type.order(1000);  // After everything that moves the hero or the look-at point.
}

float MainCamera::ClampAngle(float angle, float from, float to) {
    if (angle < 0) angle += 360;
    return angle > 180 ? std::max(angle, from + 360) : std::min(angle, to);
}

void MainCamera::OnCameraAnimationEnd() {
    if (Ref<Animator> animator = object().tryGet<Animator>()) animator->setEnabled(false);
    setEnabled(true);
    lastCameraSetTime = gameTime();
}

void MainCamera::onCreate() {
    instance = this;
}

void MainCamera::onDestroy() {
    if (instance.get() == this) instance = {};
}

void MainCamera::onStart() {
    offset = Vec3(0, 0, distance);
    if (!target) target = tryFindTagged("Camera Target");
    findHero();
}

void MainCamera::findHero() {
    if (player && player->object().active()) return;
    player = Player::instance;
    if (player) return;
    if (Ref<Object> hero = tryFindTagged("Player")) player = hero->tryGet<Player>();
}

bool MainCamera::afterABlow(const Player& hero) {
    // From the stun to the run that follows it, while the blow's safe spell lasts; rides and springs turn him as
    // they will.
    const std::string& state = hero.stateMachine.currentStateName();
    return hero.ignoreDamage && hero.rigidbody &&
           (state == "StateHurt" || state == "StateIdle" || state == "StateMove" || state == "StateMove3D");
}

bool MainCamera::comingBack(Vec3 velocity) const {
    const Vec3 ahead = object().rotation() * kForward;
    return velocity.x * ahead.x + velocity.z * ahead.z < -kComingBackSpeed * std::hypot(ahead.x, ahead.z);
}

float MainCamera::clearance(Vec3 back, float wanted) const {
    const std::optional<Hit3D> wall =
        raycast(Ray{target->position(), back}, wanted + wallMargin, wallLayers(), Triggers::Ignore);
    return wall ? std::min(std::max(wall->distance - wallMargin, 0.f), wanted) : wanted;
}

void MainCamera::onLateUpdate() {
    if (!target) target = tryFindTagged("Camera Target");
    if (!target) return;  // Nothing to look at on this stage.
    findHero();
    const float now = gameTime();
    if (player) {
        const std::string& state = player->stateMachine.currentStateName();
        if (state == "StateQuickstepLeft" || state == "StateQuickstepRight") lastCameraSetTime = now;
        // A blow throws the hero back toward the camera. Turning to him as he comes would swing the camera round and
        // past him, and behind a hero who now faces back, which the run's constant forward push would then follow
        // all the way back: after a blow the camera keeps its heading and backs away instead, until he runs forward.
        if (afterABlow(*player) && comingBack(player->rigidbody->velocity)) {
            lastCameraSetTime = now;
        }
    }
    // Without a manager in the scene the default camera is always in charge.
    if (CameraManager::activeCamera && CameraManager::activeCamera.get() != &object()) {
        lastStateTime = now;
        offset.z = glm::length(target->position() - object().position());
        return;
    }
    if (now > lastCameraSetTime + resetTime)
        object().setRotation(lookRotation(target->position() - object().position()));
    Vec3 angles = toEuler(object().rotation());
    angles.x = ClampAngle(angles.x, minAngleX, maxAngleX);
    object().setRotation(fromEuler(angles));
    if (Ref<Camera> camera = object().tryGet<Camera>()) {
        camera->fieldOfView =
            approach(camera->fieldOfView, boosting() ? fieldOfWhenBoosting : fieldOfView, deltaTime() * 10);
    }
    const float ease = easeIn > 0 ? (now - lastStateTime) / easeIn : 1;
    offset.z = approach(offset.z, boosting() ? distanceWhenBoosting : distance, ease);
    placeBehind(-(object().rotation() * kForward));
    if (CameraTarget::instance) CameraTarget::instance->offset = Vec3(0);
}

void MainCamera::placeBehind(Vec3 back) {
    Vec3 place = target->position() + back * clearance(back, offset.z);
    if (player) {
        const Vec3 feet = player->object().position();
        const bool beside = glm::length(Vec2(place.x - feet.x, place.z - feet.z)) < kCloseBeside;
        if (beside) place.y = std::max(place.y, feet.y + kOverHisHead);
    }
    object().setPosition(place);
    const Vec3 view = target->position() - place;
    if (glm::dot(view, view) > 1e-4f) object().setRotation(lookRotation(view));
}

void MainCamera::GetBehind() {
    findHero();
    if (!player || !target) return;
    const Vec3 heading = player->object().rotation() * kForward;
    const Vec3 flat = normalized(Vec3(heading.x, 0, heading.z));
    if (glm::dot(flat, flat) < 0.5f) return;  // Heading straight up or down: no way to be behind.
    const float pitch = ClampAngle(toEuler(object().rotation()).x, minAngleX, maxAngleX);
    const Quat look = fromEuler({pitch, toEuler(lookRotation(flat)).y, 0});
    placeBehind(-(look * kForward));
    lastCameraSetTime = gameTime() - resetTime;
}

}  // namespace kelvane
