#pragma once

#include "kelvane/stage/set_objects/oriskel_object.h"

namespace kelvane {

class BezierPath;

/// Sends the hero running by itself along `bezierPath` at 44 units a second, reached from `Speed` at 12 a second,
/// from the moment it enters until some other state takes over; shows the finish volume linked to it. The speed
/// reached stays in `Speed` for the next run.
class AutorunStartCollision : public OriskelObject {
public:
    static void describe(platform::Type<AutorunStartCollision>& type);

    /// Starts the run of the stored hero, unless it runs already.
    void OnPlayerTriggerEnter();

    void StateAutorunStart() {}
    void StateAutorun();
    void StateAutorunEnd() {}

    static constexpr float kRunSpeed = 44;     ///< Units a second.
    static constexpr float kSpeedChange = 12;  ///< Units a second, a second.

    float Collision_Height = 30, Collision_Width = 10;
    float EaseTime = 2;
    bool IsForceToGround = false;
    float KeepTime = 5;
    float Speed = 40;
    float ToPathEaseTime = 0.5f;
    float Type = 0;
    Ref<BezierPath> bezierPath;
    Ref<Object> autorunFinishCollision;

private:
    void onEdit() override;
    void onTriggerEnter3D(Collider3D& other) override;
};

/// Where an automatic run hands the hero its carried speed of 44; hidden until a start volume shows it, and hidden
/// again once it has done so.
class AutorunFinishCollision : public OriskelObject {
public:
    static void describe(Type<AutorunFinishCollision>& type);

    void OnPlayerTriggerEnter();

    float Collision_Height = 30, Collision_Width = 10;

private:
    void onStart() override;
    void onEdit() override;
    void onTriggerEnter3D(Collider3D& other) override;
};

/// Gives the hero the side-view path of the section it enters; none clears it.
class ChangePathCollision : public KelvaneObject {
public:
    static void describe(Type<ChangePathCollision>& type);

    Ref<BezierPath> path;

private:
    void onTriggerEnter3D(Collider3D& other) override;
};

/// A scene event: the hero entering makes it active (raising `OnBecomeActive`), every time.
class EventCollision : public OriskelObject {
public:
    static void describe(Type<EventCollision>& type);

    float Collision_Height = 14, Collision_Length = 6, Collision_Width = 15;
    float DefaultStatus = 0, Durability = 0;
    float Event0 = 0, Event1 = 0, Event2 = 0, Event3 = 0;
    float Shape_Type = 0;
    int TargetList3 = 0;
    float Timer0 = 0, Timer1 = 0, Timer2 = 0, Timer3 = 0;
    int Trigger = 0;
    float TriggerType = 0;

private:
    void onEdit() override;
    void onTriggerEnter3D(Collider3D& other) override;
};

/// A fall out of the course: the hero is held, damped when it falls into water, and after 2 s the stage is loaded
/// again.
class FallDeadCollision : public OriskelObject {
public:
    static void describe(Type<FallDeadCollision>& type);

    void StateFallDeadStart();
    void StateFallDead();
    void StateFallDeadEnd() {}

    static constexpr float kReloadDelay = 2;      ///< Seconds of game time.
    static constexpr float kWaterDamping = 0.9f;  ///< Of the velocity, each frame.
    static constexpr std::string_view kReloadedScene = "Test Stage";

    float Collision_Height = 48, Collision_Width = 56;
    bool drown = false;  ///< The fall is into water.

private:
    void onEdit() override;
    void onTriggerEnter3D(Collider3D& other) override;
};

/// Throws the hero along the volume's forward axis, harder while it boosts, and keeps its controls away for
/// `OutOfControl` seconds.
class JumpCollision : public OriskelObject {
public:
    static void describe(Type<JumpCollision>& type);

    void StateJumpCollisionStart();
    void StateJumpCollision();
    void StateJumpCollisionEnd() {}

    float Collision_Height = 2, Collision_Width = 5;
    float ImpulseSpeedOnBoost = 50, ImpulseSpeedOnNormal = 50;
    bool IsStartVelocityConstant = true;
    float OutOfControl = 0.49f;  ///< Seconds.
    float Pitch = 5, SpeedMin = 20, TerrainIgnoreTime = 0.25f, m_ClassicSpinThreshold = 30;
    bool m_IsGroundOnly = false;
    float trajectoryLength = 1;

private:
    void onEdit() override;
    void onTriggerEnter3D(Collider3D& other) override;
};

/// Where an on-screen prompt belongs: anything leaving hides the prompt button.
class NavigationCollision : public OriskelObject {
public:
    static void describe(Type<NavigationCollision>& type);

    float CancelAngle = 90, CollisionType = 1;
    float Collision_Height = 11, Collision_Length = 48, Collision_Width = 15;
    float DefaultStatus = 0, DelayTime = 7, DelayType = 0, DirectionType = 0, InputAngle = 70, NavigationType = 2;
    float OffSpeed = 5, OnSpeed = 5, OutputTime = 3, QSType = 0;
    Vec3 SlidingPosition{0};
    int TargetObject_RelationSetObject = 0;

private:
    void onEdit() override;
    void onTriggerEnter3D(Collider3D& /*other*/) override {}
    void onTriggerExit3D(Collider3D& other) override;
};

/// Trips the running hero while active: most of its speed goes, it hops up and its controls are away for a moment.
class StumbleCollision : public KelvaneObject {
public:
    static void describe(Type<StumbleCollision>& type);

    void StateStumbleStart();
    void StateStumble();
    void StateStumbleEnd();

    float outOfControl = 0.45f;  ///< Seconds.
    float stumbleUpVelocity = 13;
    float keepVelocityRate = 0.3f;  ///< Of the horizontal speed.

private:
    void onTriggerEnter3D(Collider3D& other) override;
};

}  // namespace kelvane
