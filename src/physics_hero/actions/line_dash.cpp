/*
 * Carries the hero along a chain of targets by steering in the fixed step and posing the model in
 * the frame update. InitialEvents has to run as the dash starts, since the speed it stores sets
 * the exit speed. The fixed step asks the finder on the same object for a target; the first step
 * without one launches the hero, clears the trail and hands control back to the regular action.
 */
#include "physics_hero/actions/line_dash.h"

#include "physics_hero/camera/camera_control.h"
#include "physics_hero/camera/follow_camera.h"
#include "physics_hero/input/player_move_input.h"
#include "physics_hero/motor/player_motor.h"
#include "physics_hero/targets/target_finder.h"

namespace roller {

void Action07_LineDash::describe(Type<Action07_LineDash>& type) {
    type.field("CharacterAnimator", &Action07_LineDash::CharacterAnimator);
    type.field("HomingTrailContainer", &Action07_LineDash::HomingTrailContainer);
    type.field("HomingTrail", &Action07_LineDash::HomingTrail);
    type.field("skinRotationSpeed", &Action07_LineDash::skinRotationSpeed);
    type.field("DashSpeed", &Action07_LineDash::DashSpeed);
    type.field("EndingSpeedFactor", &Action07_LineDash::EndingSpeedFactor);
    type.field("MinimumEndingSpeed", &Action07_LineDash::MinimumEndingSpeed);
}

void Action07_LineDash::onCreate() {
    Player = object().get<PlayerMotor>();
    Action = object().get<ActionManager>();
}

void Action07_LineDash::InitialEvents() {
    Body3D& body = *Player->p_rigidbody;
    // Read before the velocity is cleared, or the entry speed would be lost to the exit launch.
    InitialVelocityMagnitude = glm::length(body.velocity);
    body.velocity = Vec3(0);
    // The empty check keeps a second dash from stacking another copy on a trail that is still
    // there.
    if (HomingTrailContainer && HomingTrail && HomingTrailContainer->children().empty()) {
        copyObject(*HomingTrail, HomingTrailContainer->position()).setParent(HomingTrailContainer);
    }
}

void Action07_LineDash::onFixedUpdate() {
    Body3D& body = *Player->p_rigidbody;
    // The finder has already searched in this step, so a ring picked up in the last one is no longer offered.
    const LineDashControl& finder = object().get<LineDashControl>();
    BraskCamera* camera = CameraControl::of(object());
    if (finder.HasTarget) {
        Target = LineDashControl::TargetObject;
        direction = Target->position() - object().position();
        body.velocity = normalized(direction) * DashSpeed;
        // The last argument is the pitch speed, so with 0 the camera only swings its yaw and the
        // 14 has no effect.
        if (camera) camera->FollowDirection(2, 14, 0, 0);
        return;
    }
    // `direction` still holds the line to the last target. The minimum applies before the factor:
    // entering at 30 with a minimum of 50 and a factor of 0.8 gives 40.
    body.velocity = normalized(direction) * std::max(MinimumEndingSpeed, InitialVelocityMagnitude) * EndingSpeedFactor;
    if (camera) camera->SetCamera(normalized(direction), kExitLook, kExitLookHeight, kExitLookSpeed, kExitLookLag);
    if (HomingTrailContainer) {
        const std::vector<Object*> trail = HomingTrailContainer->children();
        for (auto each = trail.rbegin(); each != trail.rend(); ++each) (*each)->destroy();
    }
    object().get<PlayerMoveInput>().LockInputForAWhile(kExitLock, true);
    HeroModel{CharacterAnimator, {}, {}}.setInt("Action", 0);
    Action->ChangeAction(kRegular);
}

void Action07_LineDash::onUpdate() {
    const HeroModel hero{CharacterAnimator, {}, {}};
    const Vec3 velocity = Player->p_rigidbody->velocity;
    hero.setInt("Action", 7);
    hero.set("YSpeed", velocity.y);
    hero.set("GroundSpeed", glm::length(velocity));
    hero.setBool("Grounded", Player->Grounded);
    hero.turnTowards(lookRotation(velocity, Player->object().rotation() * kUp), deltaTime() * skinRotationSpeed);
}

}  // namespace roller
