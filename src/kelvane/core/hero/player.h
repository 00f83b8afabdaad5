#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "kelvane/core/hero/fall_line.h"
#include "kelvane/core/hero/physics_motion_values.h"
#include "kelvane/core/spline/spline_sensor.h"
#include "kelvane/core/state_machine.h"

namespace kelvane {

/// Whatever can be hurt: the hero, the stage's enemies and the villain's craft. `sender` deals the blow.
class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual void TakeDamage(Object& sender) = 0;
};

enum class SpeedMode { Low, High };

/// The latest contact of a continuing collision; all zero when there is none.
struct ContactRecord {
    Vec3 point{0};
    Vec3 normal{0};
    Ref<Collider3D> otherCollider;
    float separation = 0;
};

/// The fast hero, on the object tagged "Player" beside its body, its capsule and its listeners (animation, effects,
/// sound, voice). Everything it does is one of its states: operations named "State..." that its `stateMachine`
/// runs, each with optional companions NAME + "Start", "End" (answers to the machine's messages) and "Physics" (run
/// every fixed step). A state method goes on after it changes the state, so later checks of the same call may change
/// it again. The forms (`Zandor`) own the frame loop and run `heroFrame` and `heroPhysicsStep`.
///
/// Sources: player.cpp (fields, life, frame), tools.cpp, sensing.cpp, contacts.cpp, damage.cpp, ground_states.cpp,
/// air_states.cpp, special_states.cpp.
class Player : public Behaviour, public IDamageable {
public:
    using State = StateMachine::State;

    static void describe(Type<Player>& type);

    /// The hero of the running stage.
    static inline Ref<Player> instance;

    // Damage (damage.cpp).
    void TakeDamage(Object& sender) override;
    void IgnoreDamage();
    void DoDamageOrDie();

    // Senses (sensing.cpp).
    void UpdateTargets();
    bool IsGrounded();
    /// The ground ahead of the feet; the all-zero record when nothing is there.
    Hit3D GetGroundInformation();
    void PutOnGround();
    /// Sets a hero who falls over a gap onto the top of the face ahead, when its edge is within a short reach above
    /// or just below his feet and there is room for him there: a landing just short of a ledge is no fall, and one on
    /// its rounded lip does not throw him aside. Says whether he was set there.
    bool CatchLedge();
    void FindClosestTarget();
    void SearchWall();
    void CheckBoost();
    void UpdateInputAxis();

    // Movement tools for the states (tools.cpp).
    void FreeMovement();
    void ForwardView();
    void Drift();
    void AlignPlayerUpToDirection(Vec3 up);
    void AlignPlayerUpToDirection() { AlignPlayerUpToDirection(kUp); }
    void AlignPlayerForwardToDirection(Vec3 forward);
    void AirAlign();
    void AirMotion();
    static Vec3 ClampVelocity(Vec3 velocity, float maxHorizontal, float maxDown, float maxUp);
    bool RigidbodyStepClimb();
    /// Switches the two rail-switch sensors beside the hero on or off.
    void GrindSensorSetActive(bool active);

    /// A state of this hero's actual class, so that a form's override runs under the same name.
    State state(std::string_view name) { return State(*this, name); }

    /// The hero's own requests for a state. Refused, besides the machine's refusals, while a goal or a fall to death
    /// holds the hero.
    bool requestState(std::string_view name, float delay = 0);

    // The states. Those that a form overrides are virtual.
    virtual void StateIdle();
    virtual void StateFall();
    virtual void StateJump();
    virtual void StateBall();
    virtual void StateHoming();

    void StateTransition();
    void StateMove();
    void StateMove3D();
    void StateMove3DPhysics();
    void StateMove2D();
    void StateMove2DPhysics();
    void StateSquat();
    void StateSquatKick();
    void StateCrawling();
    void StateSliding();
    void StateSlidingPhysics();
    void StateDrift();
    void StatePushing();
    void StateHurdle();
    void StateFallPhysics();
    void StateHomingTrick();
    void StateWallJump();
    void StateRingLineDash();
    void StateHurt();
    void StateDie();
    void StateBubbleBreath();
    void StateRope();
    void StateSnowBoard();
    void StateSnowBoardFall();
    void StateSnowBoardJump();
    void StateGrind();
    void StateSnowBoardGrind();
    void StateGrindPhysics();
    void StateGrindJump();
    void StateGrindJumpPhysics();
    void StateGrindSwitchLeft() { StateGrindSwitch(); }
    void StateGrindSwitchRight() { StateGrindSwitch(); }
    void StateGrindSwitchLeftPhysics() { StateGrindSwitchPhysics(); }
    void StateGrindSwitchRightPhysics() { StateGrindSwitchPhysics(); }
    // States that no stage object installs; scenes of their own show them (extra_states.cpp).
    void StateQuickstepLeft() { quickStep(-1); }
    void StateQuickstepRight() { quickStep(1); }
    void StateChargeDash();
    void StateRoll();
    void StateSkydive();
    void StateCarry();

    // Their companions that do something.
    void StateIdleStart();
    void StateMove2DStart();
    void StateSquatStart();
    void StateDriftStart();
    void StatePushingEnd();
    void StateHurdleEnd();
    void StateJumpStart();
    void StateBallStart();
    void StateBallEnd();
    void StateFallStart();
    void StateHomingStart();
    void StateHomingEnd();
    void StateHomingTrickStart();
    void StateHomingTrickEnd();
    void StateWallJumpStart();
    void StateWallJumpEnd();
    void StateDieStart();
    void StateBubbleBreathStart();
    void StateRopeEnd();
    void StateSnowBoardStart();
    void StateSnowBoardJumpStart();
    void StateGrindStart();
    void StateSnowBoardGrindStart();
    void StateSnowBoardGrindEnd();
    void StateGrindEnd();
    void StateGrindJumpStart();
    void StateGrindJumpEnd();
    void StateGrindSwitchLeftStart() { StateGrindSwitchStart(); }
    void StateGrindSwitchRightStart() { StateGrindSwitchStart(); }
    void StateGrindSwitchLeftEnd() { StateGrindSwitchEnd(); }
    void StateGrindSwitchRightEnd() { StateGrindSwitchEnd(); }
    void StateQuickstepLeftStart() { quickStepStart(); }
    void StateQuickstepRightStart() { quickStepStart(); }
    void StateQuickstepLeftEnd() { quickStepEnd(); }
    void StateQuickstepRightEnd() { quickStepEnd(); }
    void StateChargeDashStart();
    void StateChargeDashEnd();
    void StateRollStart();
    void StateSkydiveStart();
    void StateSkydiveEnd();
    void StateCarryStart();

    // Messages that the hero answers itself.
    void StateBoostStart();
    void StateBoostEnd();
    void StateSpringEnd() { afectMeshRotation = false; }
    void BubbleBreath() { requestState("StateBubbleBreath"); }

    /// The run's ring count: the game manager's, or the hero's own without one.
    int& rings();

    /// Whether his death is a fall out of the course, below its fall line.
    bool fellOut() const { return fellOut_; }

    StateMachine stateMachine;

    // Ground and wall sensing.
    bool isGrounded = false;
    float isGroundedMaxDistance = 0.05f;  ///< Reach of the ground test beyond half the capsule's height.
    float isGroundedRadius = 0.2f;
    float isGroundedFrontOffsetMin = 0.2f,
          isGroundedFrontOffsetMax = 0.5f;  ///< Ahead of the feet, at rest and top speed.
    float groundInformationMaxDistance = 1;
    float groundInformationRadius = 0.3f;
    float groundInformationFrontOffsetMin = 0.2f, groundInformationFrontOffsetMax = 0.5f;
    LayerMask groundSearchLayerMask = LayerMask::of({"Default"});
    LayerMask wallSearchLayerMask = LayerMask::of({"Default"});
    LayerMask targetFindLayerMask = LayerMask::of({"Default"});  ///< What hides a target.
    bool isGrindGrounded = false;
    ContactRecord contactPoint;
    Ref<Object> playerCenter;

    // Speed profiles and turning.
    PhysicsMotionValues groundMotion, boostMotion, iceMotion, airMotion;
    PhysicsMotionValues currentPhysicsMotion;
    float rotationForceMin = 1, rotationForceMax = 10;  ///< Turn rates at speed and at a standstill.
    float lowToHighVelocity = 15;
    float maxVelocity = 44;  ///< Horizontal, in the air.
    float maxDownVelocity = 60, maxUpVelocity = 70;
    float ringLineDashVelocity = 50;
    float velocity = 0;  ///< The speed that states carry across changes.
    float absoluteVelocity = 0;
    Vec3 horizontalVelocity{0};
    float verticalVelocity = 0;
    float forwardVelocity = 0, frontAcceleration = 0, sideAcceleration = 0;
    SpeedMode speedMode = SpeedMode::Low;
    Vec3 stateStartVelocity{0}, stateStartDirection{0};

    // Jumping.
    float JumpPower = 17;  ///< Units a second upwards while the jump rises.
    float JumpPowerMin = 6;
    bool jumpReachedApex = false;
    Vec3 lastGroundedNormal{0};

    // Paths.
    Ref<BezierPath> bezierPath;  ///< The dash, rail or quick-step path that the hero is bound to.
    BezierPathType pathType = BezierPathType::None;
    Ref<BezierPath> sideViewPath;    ///< Of a side-view section, set and cleared by the stage's volumes.
    BezierKnot knot;                 ///< The latest frame on the side-view path.
    Ref<SplineSensor> splineSensor;  ///< Tells which rail or path the hero is inside.
    Ref<SplineSensor> grindSplineSensorL, grindSplineSensorR;  ///< Beside the hero: rails to switch to.
    Ref<BezierPath> tempSensor;                                ///< The rail chosen for a switch.
    BezierKnot grindKnot;                                      ///< The latest frame on the rail.
    float grindSwitchDelay = 0.15f;                            ///< Seconds of a switch before the new rail pulls.
    float quickstepVelocity = 10, quickstepTime = 0.2f;        ///< A quick step's sideways push and its seconds.
    Vec3 tangent{0};  ///< The side-view path's tangent in the running direction.
    float tangentMultiplier = 0;
    Vec3 direction{0};  ///< The ground's forward direction for the running direction.
    bool isGrinding = false;
    bool isSnowboarding = false;

    // Targets and attacks.
    std::vector<Ref<Object>> targets;
    float targetFindRange = 10, targetFindAngle = 180;
    Ref<Object> closestTarget;
    Ref<Object> hommingAttackTarget;
    float hommingAttackVelocityNoTarget = 40, hommingAttackKeepVelocity = 0.2f, hommingAttackVelocity = 70;
    float hommingAttackHitKeepVelocity = 0.05f, hommingAttackHitUpVelocity = 18;
    bool canHomming = false;
    bool enableHommingAfterTrick = false;
    bool isAttacking = false;
    Vec3 playerToEnemyDirection{0};
    Ref<Object> closestRingLineDashRing;

    // Input.
    Ref<ScreenStick> screenStick;  ///< Without one, the keys and pads steer.
    Vec3 leftStickDirection{0};
    float absoluteLeftStick = 0;
    float activeStick = 0;
    float deadZone = 0.1f;
    float rawDirection = 0;
    float driftStartDirection = 0;
    bool isBraking = false;

    // Energy, boost and damage.
    float ringEnergy = 100;  ///< Boost fuel and life: it drains all the time, faster while boosting.
    bool isBoosting = false;
    Ref<FillBar> boostGauge;  ///< Shows `ringEnergy`.
    bool ignoreDamage = false;
    float ignoreDamageTime = 5;  ///< Seconds of game time.
    bool underwater = false;
    bool drown = false;

    // Environment.
    Ref<Object> pushable;
    Vec3 pushableNormal{0}, pushableCenter{0};
    Ref<Object> rope;
    bool canCancelState = false;

    // Presentation.
    Quat meshRotation = kNoRotation, targetMeshRotation = kNoRotation;
    bool afectMeshRotation = false;  ///< The mesh takes `targetMeshRotation` instead of the body's.
    Ref<Object> cameraTarget;        ///< The camera's look-at point, which shakes at a boost.
    Ref<Body3D> rigidbody;
    Ref<CapsuleCollider> collider;

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;

    /// The hero's part of every frame, which the form runs before the state.
    void heroFrame();
    /// The side-view snap, which the form runs in every fixed step before the physics state.
    void heroPhysicsStep();

    bool pressed(std::string_view button) const;
    bool held(std::string_view button) const;
    bool released(std::string_view button) const;
    Vec2 stick() const;
    Object& camera() const;
    Vec3 forward() const { return object().rotation() * kForward; }
    Vec3 up() const { return object().rotation() * kUp; }
    Vec3 right() const { return object().rotation() * kRight; }
    /// Looks along the horizontal travel, or along the side-view path.
    void faceTravel();
    /// The shortest turn from the hero's up axis onto the ground's normal, on top of its rotation.
    void turnOntoGround(const Hit3D& ground);
    void clampVelocity();
    /// The ground's forward direction under the hero.
    Vec3 groundForward(const Hit3D& ground) const;

private:
    void onCollisionEnter3D(const Collision3D& collision) override;
    void onCollisionStay3D(const Collision3D& collision) override;
    void onCollisionExit3D(const Collision3D& collision) override;
    void onTriggerEnter3D(Collider3D& other) override;
    void onTriggerStay3D(Collider3D& other) override;
    void onTriggerExit3D(Collider3D& other) override;

    /// The attack on a struck enemy or boss.
    void strike(Object& struck);
    void pushAgainst(Object& block);
    void grabRope(Object& ropeObject);
    void collectDiamond(Object& diamond);
    Vec3 groundTestOrigin(float offsetMin, float offsetMax) const;
    /// +1 or -1: the way along the rail that the hero met it.
    /// The up axis on a rail: leaning into a bend, or straight up from the rail while boosting.
    Vec3 railUp(const BezierKnot& frame, float sign) const;
    float railSign(const BezierKnot& frame) const { return glm::dot(forward(), frame.tangent) >= 0 ? 1.0f : -1.0f; }
    void StateGrindSwitchStart();
    void StateGrindSwitch();
    void StateGrindSwitchPhysics();
    void StateGrindSwitchEnd();
    void leaveRail(std::string_view next);
    /// A quick step to the right (+1) or left (-1).
    void quickStep(float side);
    void quickStepStart();
    void quickStepEnd();
    void searchRingLine();
    /// A jump pressed in the frame that the hero lands in is a jump from the ground; says whether it was.
    bool jumpOnLanding();
    Routine invulnerability(float seconds);

    int ownRings_ = 0;
    bool failedScreenAsked_ = false;
    FallLine fallLine_;
    bool fellOut_ = false;
    Ref<Object> ropeLetGo_;  ///< The rope just left, which is not grabbed again until the hero is out of it.
};

}  // namespace kelvane
