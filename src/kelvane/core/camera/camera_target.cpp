/*
 * Moves a look-at point with the hero each frame and derives from it a smoothed sub-target. The
 * height is settled first, since both the point's position and the look point add it. A shake
 * replaces the usual easing of the height until its time is up. The hero is looked up again
 * whenever the current one is missing or inactive.
 */
#include "kelvane/core/camera/camera_target.h"

namespace kelvane {

void CameraTarget::describe(Type<CameraTarget>& type) {
    type.field("UpOffset", &CameraTarget::UpOffset);
    type.field("UpOffsetInAir", &CameraTarget::UpOffsetInAir);
    type.field("UpOffsetSensitive", &CameraTarget::UpOffsetSensitive);
    type.field("ShakeUpOffsetMax", &CameraTarget::ShakeUpOffsetMax);
    type.field("ShakeUpOffsetMin", &CameraTarget::ShakeUpOffsetMin);
    type.field("shakeIntensity", &CameraTarget::shakeIntensity);
    type.field("shakeDuration", &CameraTarget::shakeDuration);
    type.field("damping", &CameraTarget::damping);
    type.field("player", &CameraTarget::player);
    type.field("subTarget", &CameraTarget::subTarget);
    // Shake is overloaded, so the cast selects the version that takes only a duration.
    type.operation("Shake", static_cast<void (CameraTarget::*)(float)>(&CameraTarget::Shake));
    type.order(900);  // After the hero has moved, before the cameras.
}

void CameraTarget::Shake(float duration) {
    shakeDuration = duration;
    shake_ = true;
}

void CameraTarget::Shake(float duration, float intensity) {
    shakeIntensity = intensity;
    Shake(duration);
}

void CameraTarget::onCreate() {
    instance = this;
}

void CameraTarget::onDestroy() {
    // Clears the shared reference only if it is still this object's, so a successor that has
    // registered itself keeps its place.
    if (instance.get() == this) instance = {};
}

void CameraTarget::onStart() {
    // Without a parent, no other object's movement carries the point along.
    object().setParent({});
    localOffset = Vec3(0, UpOffset, 0);
    if (!player) player = Player::instance;
}

void CameraTarget::height() {
    if (shake_) {
        // At an intensity of 20 the height goes up and back once in 0.1 s, between the two shake
        // offsets.
        const float bob = pingPong(gameTime() * shakeIntensity, 1);
        localOffset.y = ShakeUpOffsetMin + (ShakeUpOffsetMax - ShakeUpOffsetMin) * bob;
        // lastIdleTime stands still during a shake because of the early return below, so it marks
        // the last frame before the shake and the duration counts from there.
        if (gameTime() > lastIdleTime + shakeDuration) shake_ = false;
        return;
    }
    const float goal = player->isGrounded || player->isGrindGrounded ? UpOffset : UpOffsetInAir;
    localOffset.y = lerp(localOffset.y, goal, clamp01(UpOffsetSensitive * deltaTime()));
    lastIdleTime = gameTime();
}

void CameraTarget::onUpdate() {
    if (!player || !player->object().active()) player = Player::instance;
    if (!player) return;  // No hero on this stage.
    height();
    Object& hero = player->object();
    // Taken before the point turns: 1 when it already faces the hero's way, 0 at a right angle,
    // negative once he has turned back. The look-ahead shrinks or reverses accordingly during a
    // turn.
    const float along = glm::dot(object().rotation() * kForward, hero.rotation() * kForward);
    object().setPosition(hero.position() + localOffset);
    object().setRotation(slerp(object().rotation(), hero.rotation(), clamp01(damping * deltaTime())));
    lookAt = hero.position() + hero.rotation() * (along * offset) + localOffset;
    if (subTarget) {
        const Vec3 moved = smoothDamp(subTarget->position(), lookAt, velocity, damping * 0.5f, kUnlimited, deltaTime());
        subTarget->setPosition(moved);
    }
}

}  // namespace kelvane
