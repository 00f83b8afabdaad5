/*
 * Decides after each frame's movement whether the hero has a target to home on, and shows or hides
 * the reticle to match. While it is shown, the circle's scale eases toward its resting size, the
 * arrow copies that scale, and the whole is moved over the target through two cameras. The target
 * of the previous frame is the state that tells a fresh lock from a continuing one, so it is
 * stored last and cleared on hiding.
 */
#include "kelvane/core/display/lock_on.h"

namespace kelvane {

void LockOn::describe(Type<LockOn>& type) {
    type.field("lockon", &LockOn::lockon);
    type.field("circle", &LockOn::circle);
    type.field("arrow", &LockOn::arrow);
    type.field("lockOnSound", &LockOn::lockOnSound);
    type.field("rotationSpeed", &LockOn::rotationSpeed);
    type.field("lockVelocity", &LockOn::lockVelocity);
    type.field("startLockOnOffset", &LockOn::startLockOnOffset);
    type.field("lockedOffset", &LockOn::lockedOffset);
    type.field("interfaceCamera", &LockOn::interfaceCamera);
    type.order(1100);  // After the camera has moved, so that it marks the target where the frame shows it.
}

void LockOn::onCreate() {
    audioSource_ = object().tryGet<AudioSource>();
    if (Ref<Object> hero = tryFindTagged("Player")) player = hero->tryGet<Player>();
}

// Forgetting the last target makes the next lock count as new, even on the same object, so the
// sound and the shrinking play again.
void LockOn::hide() {
    enableLockOn = false;
    if (lockon) lockon->setActive(false);
    lastTarget = {};
}

// The main camera turns the target's position into a pixel, and the interface camera turns that
// pixel back into a point in its own view. With either camera missing the reticle stays where it
// is.
void LockOn::place(const Object& target) const {
    const Ref<Object> view = tryFindTagged("MainCamera");
    const Ref<Camera> camera = view ? view->tryGet<Camera>() : Ref<Camera>();
    if (!camera || !interfaceCamera) return;
    const Vec3 pixel = camera->worldToScreen(target.position());
    const Object& shown = interfaceCamera->object();
    // Distance of the reticle along the interface camera's line of sight; one standing 10 ahead
    // and 3 to the side gives 10. Reusing it keeps the reticle at the same depth when it moves.
    const float depth = glm::dot(lockon->position() - shown.position(), shown.rotation() * kForward);
    lockon->setPosition(interfaceCamera->screenToWorld(Vec3(pixel.x, pixel.y, depth)));
}

void LockOn::onLateUpdate() {
    if (!player || !player->object().active()) player = Player::instance;
    if (!player || !lockon || !circle || !arrow) return;  // No hero or no reticle on this stage.
    const Player& hero = *player;
    // Touching ground or a grind rail, losing the target or losing the right to home each end the
    // lock.
    if (!hero.closestTarget || hero.isGrounded || hero.isGrindGrounded || !hero.canHomming) {
        hide();
        return;
    }
    enableLockOn = true;
    lockon->setActive(true);
    currentTarget = hero.closestTarget;
    if (currentTarget != lastTarget) {
        if (audioSource_ && !lockOnSound.name.empty()) audioSource_->playOneShot(lockOnSound.name);
        circle->setLocalScale(startLockOnOffset);
    } else {
        // The clamp stops a long frame from overshooting. At a speed of 50, a frame of 0.01 s
        // covers half the remaining way, so the scale goes 5, 3, 2; one of 0.02 s or more lands on
        // 1 at once.
        circle->setLocalScale(lerp(circle->localScale(), lockedOffset, clamp01(lockVelocity * deltaTime())));
    }
    arrow->setLocalScale(circle->localScale());
    place(*currentTarget);
    const float turn = rotationSpeed * deltaTime();
    circle->setLocalRotation(circle->localRotation() * angleAxis(turn, kForward));
    // The negated angle turns the arrow against the circle at the same speed.
    arrow->setLocalRotation(arrow->localRotation() * angleAxis(-turn, kForward));
    lastTarget = currentTarget;
}

}  // namespace kelvane
