/*
 * Registers the hero's settings and states by name, and keeps up the values that his states share.
 * heroFrame checks for death, drains energy, measures the body and reads the stick, while
 * heroPhysicsStep keeps him on a side-view path and chooses his direction along it. The changes of
 * state that these checks want go through requestState, which refuses while a stage object or the
 * fall to death holds him; the states themselves ask the state machine directly. The small helpers
 * at the end let the states read buttons, stick and camera without knowing where they come from.
 */
#include "kelvane/core/hero/player.h"

#include "kelvane/core/event_manager.h"
#include "kelvane/core/game_manager.h"

namespace kelvane {

namespace {

// A fixed floor that also works on a stage without ground, which has no fall line.
constexpr float kDeathHeight = -1000;
// A full 100 lasts 200 seconds without boosting and 50 with it.
constexpr float kEnergyDrain = 0.5f, kBoostEnergyDrain = 2;  ///< A second.
constexpr float kMaxRingEnergy = 100;
constexpr float kHighSpeed = 15;  ///< Above it the hero is in `SpeedMode::High`.

/// Holds, while it runs, whichever stage object installed it: the hero's own requests wait for it to let go.
bool holdsTheHero(std::string_view state) {
    return state == "State" || state == "StateFallDead";
}

}  // namespace

void parseValue(std::string_view text, PhysicsMotionValues& values) {
    const std::vector<float> numbers = parseNumbers(text, 5, 5);
    // Filled by position, so the order of the struct's members is the order in the scene's text:
    // "35 35 15 50 44" gives a brakeMinSpeed of 15 and a maxSpeed of 44. Moving a member would
    // change what existing scenes mean.
    values = {numbers[0], numbers[1], numbers[2], numbers[3], numbers[4]};
}

// The registered text is the method's own name, so renaming a method also changes the name that it
// is found by.
#define KELVANE_OPERATION(name) type.operation(#name, &Player::name)

// The states ask for each other by these names as plain text, which the compiler does not check: a
// method renamed here has to be renamed in each state() call too. HeroForm::describe calls this
// first and then adds its own.
void Player::describe(Type<Player>& type) {
    type.field("isGroundedMaxDistance", &Player::isGroundedMaxDistance);
    type.field("isGroundedRadius", &Player::isGroundedRadius);
    type.field("isGroundedFrontOffsetMin", &Player::isGroundedFrontOffsetMin);
    type.field("isGroundedFrontOffsetMax", &Player::isGroundedFrontOffsetMax);
    type.field("groundInformationMaxDistance", &Player::groundInformationMaxDistance);
    type.field("groundInformationRadius", &Player::groundInformationRadius);
    type.field("groundInformationFrontOffsetMin", &Player::groundInformationFrontOffsetMin);
    type.field("groundInformationFrontOffsetMax", &Player::groundInformationFrontOffsetMax);
    type.field("groundSearchLayerMask", &Player::groundSearchLayerMask);
    type.field("wallSearchLayerMask", &Player::wallSearchLayerMask);
    type.field("targetFindLayerMask", &Player::targetFindLayerMask);
    type.field("playerCenter", &Player::playerCenter);
    type.field("splineSensor", &Player::splineSensor);
    type.field("grindSplineSensorL", &Player::grindSplineSensorL);
    type.field("grindSplineSensorR", &Player::grindSplineSensorR);
    type.field("grindSwitchDelay", &Player::grindSwitchDelay);
    type.field("quickstepVelocity", &Player::quickstepVelocity);
    type.field("quickstepTime", &Player::quickstepTime);
    type.field("groundMotion", &Player::groundMotion);
    type.field("boostMotion", &Player::boostMotion);
    type.field("iceMotion", &Player::iceMotion);
    type.field("airMotion", &Player::airMotion);
    type.field("rotationForceMin", &Player::rotationForceMin);
    type.field("rotationForceMax", &Player::rotationForceMax);
    type.field("lowToHighVelocity", &Player::lowToHighVelocity);
    type.field("maxVelocity", &Player::maxVelocity);
    type.field("maxDownVelocity", &Player::maxDownVelocity);
    type.field("maxUpVelocity", &Player::maxUpVelocity);
    type.field("ringLineDashVelocity", &Player::ringLineDashVelocity);
    type.field("JumpPower", &Player::JumpPower);
    type.field("JumpPowerMin", &Player::JumpPowerMin);
    type.field("targetFindRange", &Player::targetFindRange);
    type.field("targetFindAngle", &Player::targetFindAngle);
    type.field("hommingAttackVelocityNoTarget", &Player::hommingAttackVelocityNoTarget);
    type.field("hommingAttackKeepVelocity", &Player::hommingAttackKeepVelocity);
    type.field("hommingAttackVelocity", &Player::hommingAttackVelocity);
    type.field("hommingAttackHitKeepVelocity", &Player::hommingAttackHitKeepVelocity);
    type.field("hommingAttackHitUpVelocity", &Player::hommingAttackHitUpVelocity);
    type.field("screenStick", &Player::screenStick);
    type.field("deadZone", &Player::deadZone);
    type.field("ringEnergy", &Player::ringEnergy);
    type.field("boostGauge", &Player::boostGauge);
    type.field("ignoreDamageTime", &Player::ignoreDamageTime);
    type.field("cameraTarget", &Player::cameraTarget);

    KELVANE_OPERATION(IgnoreDamage);
    KELVANE_OPERATION(DoDamageOrDie);
    KELVANE_OPERATION(UpdateTargets);
    KELVANE_OPERATION(BubbleBreath);
    KELVANE_OPERATION(StateBoostStart);
    KELVANE_OPERATION(StateBoostEnd);
    KELVANE_OPERATION(StateSpringEnd);
    // There is an overload that takes a direction as well, so the cast is needed to pick the one
    // without arguments, and the macro cannot be used.
    type.operation("AlignPlayerUpToDirection", static_cast<void (Player::*)()>(&Player::AlignPlayerUpToDirection));

    KELVANE_OPERATION(StateIdle);
    KELVANE_OPERATION(StateFall);
    KELVANE_OPERATION(StateJump);
    KELVANE_OPERATION(StateBall);
    KELVANE_OPERATION(StateHoming);
    KELVANE_OPERATION(StateTransition);
    KELVANE_OPERATION(StateMove);
    KELVANE_OPERATION(StateMove3D);
    KELVANE_OPERATION(StateMove3DPhysics);
    KELVANE_OPERATION(StateMove2D);
    KELVANE_OPERATION(StateMove2DPhysics);
    KELVANE_OPERATION(StateSquat);
    KELVANE_OPERATION(StateSquatKick);
    KELVANE_OPERATION(StateCrawling);
    KELVANE_OPERATION(StateSliding);
    KELVANE_OPERATION(StateSlidingPhysics);
    KELVANE_OPERATION(StateDrift);
    KELVANE_OPERATION(StatePushing);
    KELVANE_OPERATION(StateHurdle);
    KELVANE_OPERATION(StateQuickstepLeft);
    KELVANE_OPERATION(StateQuickstepRight);
    KELVANE_OPERATION(StateQuickstepLeftStart);
    KELVANE_OPERATION(StateQuickstepRightStart);
    KELVANE_OPERATION(StateQuickstepLeftEnd);
    KELVANE_OPERATION(StateQuickstepRightEnd);
    KELVANE_OPERATION(StateChargeDash);
    KELVANE_OPERATION(StateChargeDashStart);
    KELVANE_OPERATION(StateChargeDashEnd);
    KELVANE_OPERATION(StateRoll);
    KELVANE_OPERATION(StateRollStart);
    KELVANE_OPERATION(StateSkydive);
    KELVANE_OPERATION(StateSkydiveStart);
    KELVANE_OPERATION(StateSkydiveEnd);
    KELVANE_OPERATION(StateCarry);
    KELVANE_OPERATION(StateCarryStart);
    KELVANE_OPERATION(StateFallPhysics);
    KELVANE_OPERATION(StateHomingTrick);
    KELVANE_OPERATION(StateWallJump);
    KELVANE_OPERATION(StateRingLineDash);
    KELVANE_OPERATION(StateHurt);
    KELVANE_OPERATION(StateDie);
    KELVANE_OPERATION(StateBubbleBreath);
    KELVANE_OPERATION(StateRope);
    KELVANE_OPERATION(StateSnowBoard);
    KELVANE_OPERATION(StateSnowBoardFall);
    KELVANE_OPERATION(StateSnowBoardJump);
    KELVANE_OPERATION(StateGrind);
    KELVANE_OPERATION(StateSnowBoardGrind);
    KELVANE_OPERATION(StateSnowBoardGrindStart);
    KELVANE_OPERATION(StateSnowBoardGrindEnd);
    KELVANE_OPERATION(StateGrindPhysics);
    KELVANE_OPERATION(StateGrindJump);
    KELVANE_OPERATION(StateGrindJumpPhysics);
    KELVANE_OPERATION(StateGrindSwitchLeft);
    KELVANE_OPERATION(StateGrindSwitchRight);
    KELVANE_OPERATION(StateGrindSwitchLeftPhysics);
    KELVANE_OPERATION(StateGrindSwitchRightPhysics);

    KELVANE_OPERATION(StateIdleStart);
    KELVANE_OPERATION(StateMove2DStart);
    KELVANE_OPERATION(StateSquatStart);
    KELVANE_OPERATION(StateDriftStart);
    KELVANE_OPERATION(StatePushingEnd);
    KELVANE_OPERATION(StateHurdleEnd);
    KELVANE_OPERATION(StateJumpStart);
    KELVANE_OPERATION(StateBallStart);
    KELVANE_OPERATION(StateBallEnd);
    KELVANE_OPERATION(StateFallStart);
    KELVANE_OPERATION(StateHomingStart);
    KELVANE_OPERATION(StateHomingEnd);
    KELVANE_OPERATION(StateHomingTrickStart);
    KELVANE_OPERATION(StateHomingTrickEnd);
    KELVANE_OPERATION(StateWallJumpStart);
    KELVANE_OPERATION(StateWallJumpEnd);
    KELVANE_OPERATION(StateDieStart);
    KELVANE_OPERATION(StateBubbleBreathStart);
    KELVANE_OPERATION(StateRopeEnd);
    KELVANE_OPERATION(StateSnowBoardStart);
    KELVANE_OPERATION(StateSnowBoardJumpStart);
    KELVANE_OPERATION(StateGrindStart);
    KELVANE_OPERATION(StateGrindEnd);
    KELVANE_OPERATION(StateGrindJumpStart);
    KELVANE_OPERATION(StateGrindJumpEnd);
    KELVANE_OPERATION(StateGrindSwitchLeftStart);
    KELVANE_OPERATION(StateGrindSwitchRightStart);
    KELVANE_OPERATION(StateGrindSwitchLeftEnd);
    KELVANE_OPERATION(StateGrindSwitchRightEnd);
}

#undef KELVANE_OPERATION

void Player::onCreate() {
    // With several heroes, the last one created is the one found here.
    instance = this;
    // The states use the body without testing for it, so it has to be found before the first of
    // them runs.
    rigidbody = get<Body3D>();
    collider = get<CapsuleCollider>();
}

void Player::onEnable() {
    // The callback holds a plain pointer to this hero, so onDisable has to remove it under the
    // same name. Changes missed before the start are made up by the call in onStart.
    EventManager::OnTargetObjectsChanged.add(*this, "UpdateTargets", [this] { UpdateTargets(); });
}

void Player::onDisable() {
    EventManager::OnTargetObjectsChanged.remove(*this, "UpdateTargets");
}

void Player::onStart() {
    UpdateTargets();
    currentPhysicsMotion = groundMotion;
    targetMeshRotation = kNoRotation;
    // Measured once, from the ground as it stands now; ground that moves or appears later does not
    // shift the line.
    fallLine_ = FallLine(groundSearchLayerMask);
}

// False means that the hero is held or that the state machine did not make the change. Callers
// that must succeed ask again, as the fall out of the course does.
bool Player::requestState(std::string_view name, float delay) {
    if (holdsTheHero(stateMachine.currentStateName())) return false;
    return stateMachine.ChangeState(state(name), delay);
}

// Gives a reference, so callers change the count itself: LostRing sets it to zero through this. It
// refers to the manager's count or the hero's own, so it should be fetched afresh rather than
// kept.
int& Player::rings() {
    if (GameManager::instance) return GameManager::instance->rings;
    return ownRings_;
}

void Player::heroFrame() {
    if (object().localPosition().y < kDeathHeight) requestState("StateDie");
    if (!fellOut_ && object().position().y < fallLine_.at(object().position().x)) {
        // Set first, so that the death's start holds him where he is.
        fellOut_ = true;
        // A refused request clears the flag again, so the fall is tried anew at the next call, for
        // instance once a stage object lets go. A granted one leaves it set, and he does not die
        // twice of one fall.
        fellOut_ = requestState("StateDie");
    }

    if (boostGauge) boostGauge->setValue(ringEnergy);
    ringEnergy -= deltaTime() * (isBoosting ? kBoostEnergyDrain : kEnergyDrain);
    // Running out of energy ends the boost and kills, though a stage object that holds him delays
    // the death: the energy stays at zero and the request is repeated.
    if (ringEnergy <= 0) {
        ringEnergy = 0;
        isBoosting = false;
        requestState("StateDie");
    } else if (ringEnergy > kMaxRingEnergy) {
        ringEnergy = kMaxRingEnergy;
    }

    meshRotation = afectMeshRotation ? targetMeshRotation : object().rotation();
    speedMode = glm::length(rigidbody->velocity) > kHighSpeed ? SpeedMode::High : SpeedMode::Low;

    // Falling onto a rail; the vertical speed is still last frame's.
    if (splineSensor && splineSensor->bezierPath && !isGrinding && verticalVelocity < 0 &&
        splineSensor->bezierPath->object().name().find("@GR") != std::string::npos) {
        requestState(isSnowboarding ? "StateSnowBoardGrind" : "StateGrind");
    }

    // States read these copies, so a velocity that a state writes after this shows in them only at
    // the next call.
    absoluteVelocity = glm::length(rigidbody->velocity);
    horizontalVelocity = {rigidbody->velocity.x, 0, rigidbody->velocity.z};
    verticalVelocity = rigidbody->velocity.y;
    UpdateInputAxis();

    searchRingLine();
    if (closestRingLineDashRing) requestState("StateRingLineDash");

    if (IsGrounded()) {
        jumpReachedApex = false;
        canHomming = true;
    } else {
        // A motion profile set for a surface, such as ice, is dropped as soon as he leaves the
        // ground.
        currentPhysicsMotion = groundMotion;
    }

    const float sideways = stick().x;
    // The sign is opposite to the stick's: right gives -1 and left 1. A centred stick matches
    // neither test and keeps the last side.
    if (sideways > 0) rawDirection = -1;
    if (sideways < 0) rawDirection = 1;
}

void Player::heroPhysicsStep() {
    // A path held by the sensor, or a rail, already guides him, and a second pull would work
    // against it.
    if ((splineSensor && splineSensor->bezierPath) || !sideViewPath || isGrinding) return;
    // A path that cannot place the hero is passed over for this step.
    try {
        std::optional<BezierKnot> found;
        float t = 0;
        sideViewPath->PutOnPath(object(), PutOnPathMode::BinormalOnly, found, t, 15, 0.5f);
        // The knot and tangent of the last step that found a place stay in use.
        if (!found) return;  // A path with no usable spline.
        knot = *found;
        // Only a slow hero may turn round on the path. Running at 10 with the stick pushed back,
        // he keeps his sign and StateMove2DPhysics brakes him; below 1 the push flips the sign,
        // and he sets off the other way.
        if (glm::length(horizontalVelocity) < 1) {
            const float push = clamp(stick().x + stick().y, -1, 1);
            if (push > 0) {
                tangentMultiplier = 1;
            } else if (push < 0) {
                tangentMultiplier = -1;
            } else {
                // With no push, the way he is still drifting decides.
                tangentMultiplier = glm::dot(normalized(horizontalVelocity), knot.tangent) < 0 ? -1.0f : 1.0f;
            }
        }
        tangent = knot.tangent * tangentMultiplier;
    } catch (const std::exception&) {
    }
}

bool Player::pressed(std::string_view button) const {
    return controls().pressed(button);
}

bool Player::held(std::string_view button) const {
    return controls().held(button);
}

bool Player::released(std::string_view button) const {
    return controls().released(button);
}

Vec2 Player::stick() const {
    // An on-screen stick replaces the controls altogether once it is assigned, even while it rests
    // at zero.
    return screenStick ? screenStick->value() : controls().steering();
}

Object& Player::camera() const {
    // Looked up at each call, so a change of main camera takes effect at once. In the fallback
    // cameraAlong compares the hero with himself and gives 1, so the stick turns him its own way.
    if (Ref<Camera> main = Camera::tryMain()) return main->object();
    return object();  // With no camera the hero steers by its own facing.
}

}  // namespace kelvane
