#pragma once

#include "physics_hero/actions/action_manager.h"

namespace roller {

class BraskCamera;
class PlayerMotor;
class PlayerMoveInput;
class MovingPlatformControl;
class Spring_Proprieties;

/// The hero's side of what it touches on a stage: speed pads and dash rings, rings, springs, bumpers, hazards and the
/// volumes that break off a homing strike. Each contact runs every branch that its tag matches.
class Objects_Interaction : public Behaviour {
public:
    static void describe(Type<Objects_Interaction>& type);

    /// Hurts the hero once: with rings it scatters them and is knocked back, without any it dies.
    void DamagePlayer();

    /// Adds one ring; another ring taken later in the same frame adds none.
    Routine IncreaseRing();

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
    float HomingBouncingPower = 0;
    float EnemyDamageShakeAmmount = 0;  ///< Camera shake when a hazard is touched.
    float EnemyHitShakeAmmount = 0;     ///< Camera shake when an enemy is touched.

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
    bool curled() const;
    void banana(Object& banana);
    void spring_(Object& touched, bool bumper);
    void cancelHoming();
    void lockInput(float frames, bool lockCam);
    void stopLandingDash();
};

}  // namespace roller
