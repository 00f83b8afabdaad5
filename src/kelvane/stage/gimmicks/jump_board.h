#pragma once

#include "kelvane/stage/set_objects/oriskel_object.h"

namespace kelvane {

/// A ramp that gives the hero one impulse along `startPoint`'s forward axis, faster when it boosts, and lets it go
/// after `OutOfControl` seconds.
class JumpBoard : public OriskelObject {
public:
    static void describe(Type<JumpBoard>& type);

    void StateJumpBoard();
    void StateJumpBoardStart();
    void StateJumpBoardEnd() {}

    float AngleType = 0;
    float ImpulseSpeedOnBoost = 50;
    float ImpulseSpeedOnNormal = 35;
    bool IsTo3D = false;
    bool LookBack = false;
    float OutOfControl = 1.5f;
    bool RigidBody = true;
    float SizeType = 0;  ///< The larger board's only.
    Ref<AudioSource> audioSource;
    SoundName sound;
    float duration = 0;
    float outOfControl = 0;
    Ref<Object> startPoint;

protected:
    void onStart() override;
    void onTriggerEnter3D(Collider3D& other) override;
};

/// The larger board of the open stretches: a steeper, longer throw.
class JumpBoard3D : public JumpBoard {
public:
    static void describe(Type<JumpBoard3D>& type) { JumpBoard::describe(type); }

    JumpBoard3D() {
        ImpulseSpeedOnNormal = 60;
        OutOfControl = 2.01f;
    }
};

/// A pole that whips the hero straight up, faster the faster it came down.
class JumpPole : public KelvaneObject {
public:
    static void describe(Type<JumpPole>& type);

    void StateJumpPole();
    void StateJumpPoleStart();
    void StateJumpPoleEnd() { OnStateEnd.raise(); }

    float addMinVelocity = 10;
    float addMaxVelocity = 30;
    float acceleration = 5;
    SoundName sound;  ///< Played on its own source at each throw.

protected:
    void onStart() override;
    void onTriggerEnter3D(Collider3D& other) override;
};

}  // namespace kelvane
