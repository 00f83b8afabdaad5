#pragma once

#include "physics_hero/common.h"

namespace roller {

class ActionManager;
class PlayerMotor;
class PlayerMoveInput;

/// A text of the motor's state, the action and the jump button, for tuning the hero. The display fields are for a
/// tuner to fill; nothing does.
class DebugUI : public Behaviour {
public:
    static void describe(Type<DebugUI>& type);

    Ref<PlayerMotor> phys;
    Ref<ActionManager> action;
    Ref<PlayerMoveInput> moveInput;
    Vec3 inputDirection{0};
    float inputMagnitude = 0;
    Vec3 velocity{0}, localVelocity{0};
    float normalSpeed = 0;
    Vec3 normalVelocity{0}, tangentVelocity{0}, modTangent{0};

private:
    void onUpdate() override;
};

/// A dot that shows where the smoothed stick stands.
class AnalogDebug : public Behaviour {
public:
    static void describe(Type<AnalogDebug>& type);

    Ref<Object> AnalogStickPos;
    float Size = 1;
    Ref<PlayerMoveInput> Inp;

private:
    void onUpdate() override;
};

/// Drives its own body at `Speed` and records how its rotation reads in several forms.
class AngleTest : public Behaviour {
public:
    static void describe(Type<AngleTest>& type);

    Vec3 Speed{0};
    Vec3 AngleSined{0}, ModifiedQuart{0}, ForcedNormal{0}, AngleToAngle{0};
    float Angle = 0;  ///< Degrees.
    Ref<Body3D> rigid;
    float divideAngle = 0;

private:
    void onStart() override { rigid = object().tryGet<Body3D>(); }
    void onFixedUpdate() override;
};

/// A text comparing the rotations of two quads.
class TestDebug : public Behaviour {
public:
    static void describe(Type<TestDebug>& type);

    Ref<TextLabel> Tex;
    Ref<Object> Quad_01, Quad_02;
    Ref<Object> MovingCube;
    float Ang = 0;

private:
    void onUpdate() override;
};

/// Placeholders that scenes carry and that do nothing.
class DebugTest : public Behaviour {
public:
    static void describe(Type<DebugTest>&) {}
};

class DissolveOverTime : public Behaviour {
public:
    static void describe(Type<DissolveOverTime>&) {}
};

class Rep : public Behaviour {
public:
    static void describe(Type<Rep>&) {}
};

class SetFrameRate : public Behaviour {
public:
    static void describe(Type<SetFrameRate>& type) { type.field("FrameRate", &SetFrameRate::FrameRate); }

    int FrameRate = 60;
};

}  // namespace roller
