/*
 * Moves two kinds of camera rig after a target. The first works after the frame's updates: it
 * eases sideways, then lets the rise and drop rules settle the height, in that order. Those rules
 * keep their decision in flags that last over several frames, and share one damping velocity with
 * the plain height follow. The second rig eases on both axes with a velocity for each, and can run
 * a routine that closes a height gap in growing steps.
 */
#include "runner/cameras/follow_camera.h"

#include <limits>

namespace runner {
namespace {

constexpr float kWideAspect = 1.5f;
constexpr float kWideHeight = 8.5f;  // Of the camera at the start, from that aspect on.
constexpr float kNarrowHeight = 7.5f;
constexpr float kFollowRate = 5;        // Shares of the way, a second.
constexpr float kLowerLimit = 0.25f;    // The share of the screen's height above which a standing hero is followed.
constexpr float kRiseSpeedRate = 2000;  // Times the frame's length gives units a second.
constexpr float kArrived = 0.1f;
constexpr float kCatchUpGain = 0.001f;  // Units a frame, each frame.
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

float cameraY() {
    return Camera::main().object().position().y;
}

}  // namespace

void CameraFollow2D_new::describe(Type<CameraFollow2D_new>& type) {
    type.order(-20);  // Settles the starting height before the hero notes it.
    type.field("cameraTarget", &CameraFollow2D_new::cameraTarget);
    type.field("player", &CameraFollow2D_new::playerController);
    type.field("smoothTime", &CameraFollow2D_new::smoothTime);
    type.field("upperLimit", &CameraFollow2D_new::upperLimit);
    type.field("transition", &CameraFollow2D_new::transition);
    type.field("cameraFollowX", &CameraFollow2D_new::cameraFollowX);
    type.field("cameraFollowY", &CameraFollow2D_new::cameraFollowY);
    type.field("cameraFollowHeight", &CameraFollow2D_new::cameraFollowHeight);
    type.field("cameraHeight", &CameraFollow2D_new::cameraHeight);
}

// A 16:9 screen, about 1.78, gets the wide height of 8.5; a 4:3 screen, about 1.33, gets 7.5.
void CameraFollow2D_new::onStart() {
    // The rig moves rather than the camera on it: the rules below take the two to be level.
    object().setY(Camera::main().aspect() >= kWideAspect ? kWideHeight : kNarrowHeight);
    // The target starts level with the camera, so there is no height gap to close in the first
    // frame.
    cameraTarget->setY(cameraY());
}

void CameraFollow2D_new::onLateUpdate() {
    if (stopFollow) return;
    if (cameraFollowX)
        object().setX(lerp(object().position().x, cameraTarget->position().x, kFollowRate * deltaTime()));
    if (cameraFollowY) {
        easeToTargetHeight(kUnlimited);
    } else if (cameraFollowHeight) {
        Camera::main().object().setY(cameraHeight);
    }
    rise();
    drop();
}

void CameraFollow2D_new::easeToTargetHeight(float maxSpeed) {
    // The velocity carries over from frame to frame, so the easing depends on every caller using
    // the same one.
    const float goal = cameraTarget->position().y;
    object().setY(smoothDamp(object().position().y, goal, velocity, smoothTime, maxSpeed, deltaTime()));
}

void CameraFollow2D_new::rise() {
    const bool jumping = playerController->state == MonkeyController2D::State::jumped;
    // Screen heights become world heights here: by default a jumping hero must pass 70% of the
    // screen, any other 25%.
    const float limit = Camera::main().viewportToWorld({0, jumping ? upperLimit : kLowerLimit, 0}).y;
    // Stays set after the hero sinks below the limit again; it is cleared only in the jumped
    // state, with the target within 0.1 of the rig.
    if (playerController->position().y > limit) moveUp = true;
    // At a frame of 0.02 seconds the cap is 40 units a second.
    if (moveUp && playerController->heCanJump) easeToTargetHeight(kRiseSpeedRate * deltaTime());
    if (jumping && std::abs(cameraTarget->position().y - object().position().y) < kArrived) moveUp = false;
}

// Runs after rise, so it compares the target with the height that rise has just set.
void CameraFollow2D_new::drop() {
    const float goal = cameraTarget->position().y;
    if (goal <= object().position().y) moveDown = true;
    if (!moveDown) return;
    if (!transition) {
        object().setY(goal);
        // Without this, the next easing would start with the speed left from before the snap.
        velocity = 0;
    }
    // After a snap the two heights are equal, which ends the drop in the same frame. With
    // transition set, the flag stays until the target is level or higher.
    if (goal >= object().position().y) moveDown = false;
}

void CameraFollow::describe(Type<CameraFollow>& type) {
    type.field("cameraTarget", &CameraFollow::cameraTarget);
    type.field("smoothTime", &CameraFollow::smoothTime);
    type.field("cameraFollowX", &CameraFollow::cameraFollowX);
    type.field("cameraFollowY", &CameraFollow::cameraFollowY);
    type.field("cameraFollowHeight", &CameraFollow::cameraFollowHeight);
    type.field("cameraHeight", &CameraFollow::cameraHeight);
    type.field("changeHeight", &CameraFollow::changeHeight);
}

void CameraFollow::onStart() {
    if (!cameraTarget) cameraTarget = find("Player");
}

void CameraFollow::onUpdate() {
    const Vec3 here = object().position();
    const Vec3 goal = cameraTarget->position();
    if (cameraFollowX) object().setX(smoothDamp(here.x, goal.x, velocity.x, smoothTime, kUnlimited, deltaTime()));
    if (cameraFollowY) {
        object().setY(smoothDamp(here.y, goal.y, velocity.y, smoothTime, kUnlimited, deltaTime()));
    } else if (cameraFollowHeight) {
        Camera::main().object().setY(cameraHeight);
    }
    if (changeHeight) startRoutine(catchUp());
}

Routine CameraFollow::catchUp() {
    // The step is also the distance allowed in that frame: 0 at first, then 0.001, 0.002 and so
    // on, for about a thousand frames.
    for (float step = 0; step < 1; step += kCatchUpGain) {
        if (!changeHeight) co_return;
        logDebug("Usao u korutinu: {}", step);
        object().setY(moveTowards(object().position().y, cameraTarget->position().y, step));
        co_await nextFrame();
    }
    changeHeight = false;
}

}  // namespace runner
