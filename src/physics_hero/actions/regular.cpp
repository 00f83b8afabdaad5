/*
 * Turns button presses into action changes in the frame update and applies braking and skidding in
 * the fixed step. Both halves share the motor's state: its body's velocity, the ground contact and
 * `b_normalSpeed`, which the fixed step clears when a skid ends and the frame update passes to the
 * animator. One press can pass several checks in a frame, so their order in onUpdate decides which
 * switch comes last. Ground contact makes homing available again and clears the bounce count.
 */
#include "physics_hero/actions/regular.h"

#include "physics_hero/actions/action_manager.h"
#include "physics_hero/actions/bounce.h"
#include "physics_hero/actions/homing.h"
#include "physics_hero/actions/landing_dash.h"
#include "physics_hero/camera/camera_control.h"
#include "physics_hero/camera/follow_camera.h"
#include "physics_hero/feedback/zandor_sounds_control.h"
#include "physics_hero/motor/player_motor.h"
#include "physics_hero/targets/target_finder.h"

namespace roller {

void Action00_Regular::describe(Type<Action00_Regular>& type) {
    type.field("CharacterAnimator", &Action00_Regular::CharacterAnimator);
    type.field("PlayerSkin", &Action00_Regular::PlayerSkin);
    type.field("ChargeDashBall", &Action00_Regular::ChargeDashBall);
    type.field("PlayerSkinTransform", &Action00_Regular::PlayerSkinTransform);
    type.field("skinRotationSpeed", &Action00_Regular::skinRotationSpeed);
    type.field("MaximumSpeed", &Action00_Regular::MaximumSpeed);
    type.field("MaximumSlope", &Action00_Regular::MaximumSlope);
    type.field("SkiddingStartPoint", &Action00_Regular::SkiddingStartPoint);
    type.field("SkiddingIntensity", &Action00_Regular::SkiddingIntensity);
    type.field("CanDashDuringFall", &Action00_Regular::CanDashDuringFall);
    type.operation("hidePlayerSkin", &Action00_Regular::hidePlayerSkin);
    type.operation("showPlayerSkin", &Action00_Regular::showPlayerSkin);
}

void Action00_Regular::onCreate() {
    Player = object().get<PlayerMotor>();
    Actions = object().get<ActionManager>();
}

// The switch is made before InitialEvents runs; the jump in onUpdate needs the reverse order and
// therefore does not go through here.
void Action00_Regular::start(int n) {
    const Ref<HeroAction> next = Actions->action(n);
    if (!next) return;
    Actions->ChangeAction(n);
    next->InitialEvents();
}

void Action00_Regular::onUpdate() {
    const HeroModel hero = model();
    const Vec3 velocity = Player->p_rigidbody->velocity;
    const float speed = glm::length(velocity);

    if (jumpPressed() && Player->Grounded) {
        // The jump takes its ground normal before the switch.
        if (const Ref<HeroAction> jump = Actions->action(kJump)) {
            jump->InitialEvents();
            Actions->ChangeAction(kJump);
        }
    }
    if (Player->Grounded) hero.setInt("Action", 0);

    hero.set("YSpeed", velocity.y);
    hero.set("XZSpeed", std::abs((velocity.x + velocity.z) * 0.5f));
    hero.set("GroundSpeed", speed);
    hero.set("HorizontalInput", controls().axis(ControlAxis::Horizontal) * speed);
    hero.setBool("Grounded", Player->Grounded);
    // Falls below zero exactly when the speed part of the skid test in onFixedUpdate passes: a
    // start point of 5 and a normal speed of -8 give -3.
    hero.set("NormalSpeed", SkiddingStartPoint + Player->b_normalSpeed);

    if (controls().held(Control::RightStickIn)) {
        if (BraskCamera* camera = CameraControl::of(object())) {
            // The two overloads order their arguments differently: this one turns the yaw at speed
            // 6 and, with a pitch speed of 0, leaves the pitch alone; the next eases the pitch
            // towards 15 at speed 6.
            camera->FollowDirection(6, 14, 0, 0);
            camera->FollowDirection(15, 6);
        }
    }

    if (controls().held(Control::B) || controls().held(Control::StrikeButton)) {
        // Compares squares, so a MaximumSpeed of 400 admits the charge dash below a speed of 20.
        if (Player->Grounded && Player->GroundNormal.y > MaximumSlope && speed * speed < MaximumSpeed) {
            start(kChargeDash);
        }
    }

    if (Player->Grounded && Player->isRolling) {
        hero.setInt("Action", 1);
        hidePlayerSkin();
    } else if (Player->Grounded) {
        showPlayerSkin();
    }
    hero.setBool("isRolling", Player->isRolling);

    turnModel();

    if (!Player->Grounded && jumpPressed()) startHomingOrAirDash(*Actions, CanDashDuringFall);

    const bool bounce = controls().pressed(Control::X) || controls().pressed(Control::CtrlButton);
    if (!Player->Grounded && bounce) start(kBounce);

    if (auto* landingDash = Actions->actionAs<Action08_LandingDash>(kLandingDash)) {
        const Ref<HomingAttackControl> finder = object().tryGet<HomingAttackControl>();
        // A hero without a finder counts as having no target. With a target, the press is left to
        // the homing call above and no charge begins.
        if (!Player->Grounded && jumpPressed() && !(finder && finder->HasTarget)) {
            landingDash->LandingDashAvailable = false;
            Actions->ChangeAction(kLandingDash);
            landingDash->InitialEvents();
        }
        if (Player->Grounded && landingDash->DropEffect && landingDash->DropEffect->isPlaying()) {
            landingDash->DropEffect->stop();
        }
    }
    startLineDashOnY(*Actions);
}

void Action00_Regular::turnModel() {
    Object* skin = model().skin();
    if (!skin) return;
    const Vec3 velocity = Player->p_rigidbody->velocity;
    const Vec3 up = Player->object().rotation() * kUp;
    Quat target;
    if (Player->Grounded) {
        Vec3 forward = projectOnPlane(velocity, up);
        // Near standstill the velocity gives no usable heading, so the model's present forward is
        // kept while its up axis still follows the hero's.
        if (glm::length(forward) < 0.1f) forward = skin->rotation() * kForward;
        CharRot = lookRotation(forward, up);
        target = CharRot;
    } else {
        // In the air only the horizontal motion counts, so the model does not pitch as the hero
        // rises or falls.
        target = lookRotation({velocity.x, 0, velocity.z}, -normalized(Player->Gravity));
    }
    model().turnTowards(target, deltaTime() * skinRotationSpeed);
}

void Action00_Regular::onFixedUpdate() {
    PlayerMotor& motor = *Player;
    Body3D& body = *motor.p_rigidbody;
    const float speed = glm::length(body.velocity);

    // Runs before the skid test: with a start point of zero or more, clearing `b_normalSpeed`
    // keeps an idle hero from skidding in the same step. At 0.9 per step a speed of 10 becomes 9,
    // then 8.1.
    if (speed < kIdleBrakeSpeed && motor.MoveInput == Vec3(0) && motor.Grounded) {
        motor.b_normalSpeed = 0;
        body.velocity *= kIdleBrake;
        hasSked = false;
    }

    if (motor.b_normalSpeed < -SkiddingStartPoint && motor.Grounded) {
        // The guard keeps a braking skid from turning the hero round.
        if (speed >= -SkiddingIntensity) {
            // Adding a negative length along the motion shortens it: with -2, a speed of 10 drops
            // to 8, or to 9 while rolling.
            body.velocity += normalized(body.velocity) * SkiddingIntensity * (motor.isRolling ? 0.5f : 1.0f);
        }
        if (!hasSked && !motor.isRolling) {
            heroSound(object(), &ZandorSoundsControl::SkiddingSound);
            hasSked = true;
        }
        if (speed < kSkidEndSpeed) {
            motor.isRolling = false;
            motor.b_normalSpeed = 0;
            hasSked = false;
        }
    } else {
        hasSked = false;
    }

    if (motor.Grounded) {
        if (auto* homing = Actions->actionAs<Action02_Homing>(kHoming)) homing->HomingAvailable = true;
        if (auto* bounce = Actions->actionAs<Action06_Bounce>(kBounce)) bounce->BounceCount = 0;
    }
}

}  // namespace roller
