#pragma once

#include "physics_hero/actions/action_manager.h"

namespace roller {

class BraskCamera;
class PlayerMotor;
class PlayerMoveInput;
class MovingPlatformControl;
class Spring_Proprieties;
class ZandorSoundsControl;

/// The hero's side of what it touches on a stage: speed pads and dash rings, rings, springs, bumpers, hazards and the
/// volumes that break off a homing strike. Each contact runs every branch that its tag matches.
class Objects_Interaction : public Behaviour {
public:
    static void describe(Type<Objects_Interaction>& type);

    /// Hurts the hero once: with rings it scatters them and is knocked back, without any it dies.
    void DamagePlayer();

    /// Adds one ring; another ring taken later in the same frame adds none.
    Routine IncreaseRing();

    /// Whether the model is curled into its ball, as it is rolling, jumping, homing, bouncing or dropping.
    bool curled() const;

    Ref<PlayerMotor> Player;
    Ref<BraskCamera> Cam;
    Ref<ActionManager> Actions;
    Ref<PlayerMoveInput> Inp;
    Ref<Spring_Proprieties> spring;       ///< The spring or bumper touched last.
    Ref<MovingPlatformControl> Platform;  ///< The platform the hero stands on.
    Ref<Object> RingCollectParticle;      ///< Placed where a ring is taken.
    bool measureDistance = false;         ///< Set by the start line, tagged "Goscreen"; on for good.
    float distance = 0;                   ///< Run by the camera since the hero's first frame, in whole units of 4.
    float startPosX = 0;
    Ref<ZandorSoundsControl> Sounds;
    Ref<TextLabel> RingsCounter;
    Material* SpeedPadTrack = nullptr;     ///< Scrolls.
    Material* DashRingMaterial = nullptr;  ///< Pulses in `DashRingLightsColor`.
    Color DashRingLightsColor = kWhite;
    bool updateTargets = false;  ///< Rebuild the homing targets in the next frame.

    // The bounce off what the hero strikes.
    float BouncingPower = 0;                         ///< Up, over the fall, off a strike on the run or in a jump.
    float HomingBouncingPower = 0;                   ///< Up, off a homing strike.
    float EnemyHomingStoppingPowerWhenAdditive = 1;  ///< Divides the way on after a homing strike.
    bool StopOnHit = false;                          ///< A strike stops the hero dead but for the bounce.
    bool CanHitAgain = true;                         ///< False just after a bounce, so a strike bounces once.
    float EnemyDamageShakeAmmount = 0;               ///< Camera shake when a hazard is touched.
    float EnemyHitShakeAmmount = 0;                  ///< Camera shake when an enemy is touched.

    /// The rings the hero holds; they outlive a stage.
    static inline int RingAmount = 0;

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onFixedUpdate() override;
    void onTriggerEnter3D(Collider3D& other) override;
    void onTriggerStay3D(Collider3D& other) override;
    void onTriggerExit3D(Collider3D& other) override;

    void speedPad(Object& pad);
    void ring(Object& ring);
    void scatteredRing(Object& ring);
    void diamond(Object& diamond);
    void enemy(Object& touched);
    void banana(Object& banana);
    void spring_(Object& touched, bool bumper);
    void cancelHoming();
    void lockInput(float frames, bool lockCam);
    void stopLandingDash();
    void attackBounce();
    Routine ResetTriggerBool();
    void monitor();

    static constexpr float kRebounceAfter = 0.05f;  ///< Seconds.
    static constexpr float kPadScroll = -3;         ///< Texture lengths a second.
};

}  // namespace roller
