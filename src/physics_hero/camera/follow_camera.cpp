/*
 * Computes a goal pose from yaw `x`, pitch `y` and the target's position, then eases the real
 * camera towards it. onLateUpdate drives this: moveStep gathers input and look requests, the pitch
 * is clamped, a ray shortens the distance, and setStep moves the object. Turns made after the goal
 * is computed, by LookAt or FollowDirection, show only in the next frame. Look requests share one
 * timer, so a new one replaces the last; `moveSpeed` and `rotSpeed` ease back to their normal
 * values after a request has changed them.
 */
#include "physics_hero/camera/follow_camera.h"

#include "physics_hero/actions/action_manager.h"
#include "physics_hero/motor/player_motor.h"

namespace roller {
namespace {

/// `from` eased towards `to` by `share`, clamped to the whole way.
float easeTowards(float from, float to, float share) {
    // Clamping stops a long frame from overshooting and turns a negative share into none: from 20
    // to 40, 0.25 gives 25, 3 gives 40 and -1 leaves 20.
    return lerp(from, to, clamp01(share));
}

Quat yawOf(Quat rotation) {
    const Vec3 forward = rotation * kForward;
    // Tilt and roll are dropped: a forward of (1, 0.5, 0) gives 90 degrees.
    return angleAxis(glm::degrees(std::atan2(forward.x, forward.z)), kUp);
}

}  // namespace

void BraskCamera::describe(Type<BraskCamera>& type) {
    type.order(TypeInfo::kCameraOrder);
    type.field("Target", &BraskCamera::Target);
    type.field("PlayerPosLerped", &BraskCamera::PlayerPosLerped);
    type.field("Skin", &BraskCamera::Skin);
    type.field("Player", &BraskCamera::Player);
    type.field("Actions", &BraskCamera::Actions);
    type.field("screenStick", &BraskCamera::screenStick);
    type.field("GoingTowardsCamera", &BraskCamera::GoingTowardsCamera);
    type.field("UseAutoRotation", &BraskCamera::UseAutoRotation);
    type.field("UseCurve", &BraskCamera::UseCurve);
    type.field("AutoXRotationSpeed", &BraskCamera::AutoXRotationSpeed);
    type.field("AutoXRotationCurve", &BraskCamera::AutoXRotationCurve);
    type.field("LockHeight", &BraskCamera::LockHeight);
    type.field("LockHeightSpeed", &BraskCamera::LockHeightSpeed);
    type.field("MoveHeightBasedOnSpeed", &BraskCamera::MoveHeightBasedOnSpeed);
    type.field("HeightToLock", &BraskCamera::HeightToLock);
    type.field("HeightFollowSpeed", &BraskCamera::HeightFollowSpeed);
    type.field("FallSpeedThreshold", &BraskCamera::FallSpeedThreshold);
    type.field("CameraMaxDistance", &BraskCamera::CameraMaxDistance);
    type.field("AngleThreshold", &BraskCamera::AngleThreshold);
    type.field("CameraRotationSpeed", &BraskCamera::CameraRotationSpeed);
    type.field("CameraVerticalRotationSpeed", &BraskCamera::CameraVerticalRotationSpeed);
    type.field("CameraMoveSpeed", &BraskCamera::CameraMoveSpeed);
    type.field("InputXSpeed", &BraskCamera::InputXSpeed);
    type.field("InputYSpeed", &BraskCamera::InputYSpeed);
    type.field("yMinLimit", &BraskCamera::yMinLimit);
    type.field("yMaxLimit", &BraskCamera::yMaxLimit);
    type.field("LockCamAtHighSpeed", &BraskCamera::LockCamAtHighSpeed);
    type.field("MoveLerpingSpeed", &BraskCamera::MoveLerpingSpeed);
    type.field("RotationLerpingSpeed", &BraskCamera::RotationLerpingSpeed);
    type.field("CollidableLayers", &BraskCamera::CollidableLayers);
    type.field("lookdir", &BraskCamera::lookdir);
    type.field("LockedRotationSpeed", &BraskCamera::LockedRotationSpeed);
    type.field("ShakeDampen", &BraskCamera::ShakeDampen);
    type.field("x", &BraskCamera::x);
    type.field("y", &BraskCamera::y);
}

void BraskCamera::onStart() {
    Locked = false;
    // Kept as the base that later look requests start from, so it has to be read before the first
    // of them overwrites the speed.
    InitialLockedRotationSpeed = LockedRotationSpeed;
}

void BraskCamera::SetCamera(Vec3 dir, float duration, float height, float speed, float lag) {
    SetCamera(dir, duration, height, speed);
    SetCamera(lag);
}

void BraskCamera::SetCamera(Vec3 dir, float duration, float height, float speed) {
    // Must come first, because it resets LockedRotationSpeed, which is then overwritten below.
    SetCamera(dir, duration);
    heighttolook = height;
    LockedRotationSpeed = speed;
}

void BraskCamera::SetCamera(Vec3 dir, float duration, float height) {
    // The speed is later rounded to a whole number: a base of 500 gives 3, while 50 gives 0.3,
    // which rounds to 0 and leaves the yaw unturned.
    SetCamera(dir, duration, height, InitialLockedRotationSpeed * 0.006f);
}

void BraskCamera::SetCamera(Vec3 dir, float duration) {
    lookAtDir = dir;
    // Both moveStep and onLateUpdate add the frame time while this is negative, so 2.5 seconds run
    // out after about 1.25.
    lookTimer = -duration;
    LockedRotationSpeed = InitialLockedRotationSpeed;
}

void BraskCamera::SetCamera(float lag) {
    moveSpeed = lag;
    rotSpeed = lag * 0.1f;
}

void BraskCamera::FollowDirection(float speed, float height, float /*distance*/, float ySpeed) {
    if (Locked) return;
    const Vec3 right = object().rotation() * kRight;
    // The dot product is 0 with the model facing along the view and 1 with it facing the camera's
    // right; at speed 2 a frame of 0.02 seconds then adds 4 degrees.
    x += deltaTime() * 100 * glm::dot(Skin->rotation() * kForward, right) * speed;
    y = easeTowards(y, height, deltaTime() * ySpeed);
}

void BraskCamera::FollowDirection(float height, float speed) {
    if (Locked) return;
    y = easeTowards(y, height, deltaTime() * speed);
}

// Ignores `Locked`, since moveStep also turns a locked view through it. The pitch eases at a fixed
// rate of 5, whatever `speed` is.
void BraskCamera::RotateDirection(Vec3 dir, int speed, float height) {
    const Vec3 right = object().rotation() * kRight;
    x += deltaTime() * 100 * glm::dot(dir, right) * static_cast<float>(speed);
    y = easeTowards(y, height, deltaTime() * 5);
}

void BraskCamera::LookAt(Vec3 dir) {
    // Passing the present pitch as the goal turns the yaw alone.
    RotateDirection(dir, wholeLockedSpeed(), y);
}

float BraskCamera::ClampAngle(float angle, float min, float max) {
    // Takes off at most one turn before limiting: with limits of -20 and 80, -370 becomes -10, but
    // 350 is not wrapped and becomes 80.
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

void BraskCamera::moveStep() {
    const float step = deltaTime();
    if (lookTimer < 0) {
        // Supplies the pitch of the request, as LookAt turns only the yaw; a zero `lookdir` adds
        // no yaw here.
        RotateDirection(lookdir, wholeLockedSpeed(), heighttolook);
        lookTimer += step;
    }
    if (Locked) {
        PlayerPosLerped->setRotation(glm::normalize(
            lerp(PlayerPosLerped->rotation(), kNoRotation, clamp01(step * CameraVerticalRotationSpeed))));
        RotateDirection(lookdir, wholeLockedSpeed(), heighttolook);
    } else {
        PlayerPosLerped->setPosition(Target->position());
        const Quat hero = Player->object().rotation();
        // On steep ground or at high speed the pivot takes the hero's whole rotation; otherwise
        // just its heading, so gentle slopes do not tilt the view.
        const bool followAll =
            (Player->Grounded && Player->GroundNormal.y < AngleThreshold) || Player->b_normalSpeed > LockCamAtHighSpeed;
        const Quat aim = followAll ? hero : yawOf(hero);
        PlayerPosLerped->setRotation(
            glm::normalize(lerp(PlayerPosLerped->rotation(), aim, clamp01(step * CameraVerticalRotationSpeed))));
        for (const auto& [across, up] : {std::pair{ControlAxis::HorizontalRight, ControlAxis::VerticalRight},
                                         std::pair{ControlAxis::MouseX, ControlAxis::MouseY}}) {
            x += step * InvertedX * controls().axis(across) * InputXSpeed * SensiX;
            y -= step * InvertedY * controls().axis(up) * InputYSpeed * SensiY;
        }
    }
    z = 0;
}

void BraskCamera::onLateUpdate() {
    const float step = deltaTime();
    moveStep();

    const Body3D& body = *Player->p_rigidbody;
    if (UseAutoRotation && !Locked) {
        const float speed = glm::length(body.velocity);
        // Without the curve the turn weakens as the hero nears MaxSpeed: 20 of 80 gives a factor
        // of 60, 80 of 80 gives 0.
        const float h = screenStick->horizontal() *
                        (UseCurve ? AutoXRotationCurve.evaluate(speedPoint(speed, Player->MaxSpeed)) * 100
                                  : std::abs(Player->b_normalSpeed - Player->MaxSpeed));
        x += step * AutoXRotationSpeed * h;
    }
    y = ClampAngle(y, yMinLimit, yMaxLimit);
    rotation = glm::normalize(PlayerPosLerped->rotation() * fromEuler({y, x, 0}));

    const Vec3 origin = Target->position();
    float distance = CameraMaxDistance;
    HitNormal = Vec3(0);
    if (CameraMaxDistance < 0) {
        // Distances behind the hero are negative, so the sign flips for the ray and back for the
        // hit. A wall 4 away gives -4, and the gap added below makes it -3.7.
        if (const auto wall = raycast({origin, object().rotation() * -kForward}, -CameraMaxDistance, CollidableLayers,
                                      Triggers::Ignore)) {
            distance = -wall->distance;
            HitNormal = wall->normal;
        }
    }
    LerpedPos = origin + rotation * Vec3(0, 0, distance + kWallGap);
    LerpedRot = rotation;

    lookTimer += step;
    if (lookTimer < 0) LookAt(lookAtDir);

    setStep();

    if (Player->XZmag > LockCamAtHighSpeed && lookTimer > 0 && !GoingTowardsCamera) FollowDirection(3, 14, 0, 0);
}

void BraskCamera::setStep() {
    const float step = deltaTime();
    const Vec3 velocity = Player->p_rigidbody->velocity;
    if (LockHeight && Player->Grounded && glm::length(velocity) >= 10) FollowDirection(HeightToLock, LockHeightSpeed);
    if (MoveHeightBasedOnSpeed) {
        const int action = Actions->Action;
        // A fall at 40 asks for a pitch of 40 degrees, so the pitch grows with the fall until the
        // next frame's clamp limits it.
        if (!Player->Grounded && velocity.y < FallSpeedThreshold && (action == 0 || action == 1 || action == 8)) {
            FollowDirection(-velocity.y, HeightFollowSpeed);
        } else if (!Player->Grounded && velocity.y > FallSpeedThreshold) {
            FollowDirection(HeightToLock, LockHeightSpeed);
        }
    }
    moveSpeed = easeTowards(moveSpeed, CameraMoveSpeed, step * MoveLerpingSpeed);
    rotSpeed = easeTowards(rotSpeed, CameraRotationSpeed, step * RotationLerpingSpeed);

    // A negative speed gives no share at all: the camera holds still until it has recovered.
    object().setPosition(lerp(object().position(), LerpedPos + HitNormal, clamp01(step * moveSpeed)));
    object().setRotation(glm::normalize(lerp(object().rotation(), LerpedRot, clamp01(step * rotSpeed))));

    if (Shakeforce != 0) {
        // The shake is added after the easing and stays in the position from which the next frame
        // eases.
        Vec3 shaken = object().position();
        shaken.x += randomFloat(-Shakeforce, Shakeforce);
        shaken.y += randomFloat(-Shakeforce, Shakeforce);
        object().setPosition(shaken);
    }
    Shakeforce = easeTowards(Shakeforce, 0, step * ShakeDampen);
}

}  // namespace roller
