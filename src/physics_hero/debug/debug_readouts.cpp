/*
 * Shows live values while the hero is being tuned. Two behaviours rebuild a text label in every
 * update, one moves a marker to follow the stick, and one holds its own body at a set velocity
 * while it records its rotation in each physics step. The motor, action and input objects they are
 * linked to are only read. The three that run per frame skip the frame while a link they need is
 * unset.
 */
#include "physics_hero/debug/debug_readouts.h"

#include "physics_hero/actions/action_manager.h"
#include "physics_hero/input/player_move_input.h"
#include "physics_hero/motor/player_motor.h"

namespace roller {
namespace {

std::string text(Vec3 v) {
    return fmt::format("({}, {}, {})", v.x, v.y, v.z);
}

std::string text(Quat q) {
    return fmt::format("({}, {}, {}, {})", q.x, q.y, q.z, q.w);
}

}  // namespace

void DebugUI::describe(Type<DebugUI>& type) {
    type.field("phys", &DebugUI::phys);
    type.field("action", &DebugUI::action);
    type.field("moveInput", &DebugUI::moveInput);
}

void DebugUI::onUpdate() {
    const Ref<TextLabel> label = object().tryGet<TextLabel>();
    if (!label || !phys || !action) return;
    const Vec3 speed = phys->p_rigidbody->velocity;
    // Values fill the placeholders by position, so a new readout needs its label and its argument
    // at the same place in both lists.
    label->text = fmt::format(
        " DEBUG \n Speed: {}\n Speed Magnitude: {}\n SlopePower: {}\n Grounded: {}\n TangentialDragOver: {}"
        "\n inputDirection: {}\n inputMagnitude: {}\n velocity: {}\n localVelocity: {}\n normalSpeed: {}"
        "\n normalVelocity: {}\n tangentVelocity: {}\n TangentMod: {}\n action: {}\n Input A: {}\n Input APress: {}"
        "\n Normal: {}",
        text(speed), glm::length(speed), phys->curvePosSlope, phys->Grounded, phys->curvePosTang, text(inputDirection),
        inputMagnitude, text(velocity), text(localVelocity), normalSpeed, text(normalVelocity), text(tangentVelocity),
        text(modTangent), action->Action, controls().held(Control::A), controls().pressed(Control::A),
        text(phys->GroundNormal));
}

void AnalogDebug::describe(Type<AnalogDebug>& type) {
    type.field("AnalogStickPos", &AnalogDebug::AnalogStickPos);
    type.field("Size", &AnalogDebug::Size);
    type.field("Inp", &AnalogDebug::Inp);
}

void AnalogDebug::onUpdate() {
    if (!AnalogStickPos || !Inp) return;
    const Vec3 stick = Inp->QelvorInput;
    // The stick lies in the ground plane (x, z) and the marker moves in x and y, hence the swap:
    // with Size 50, a stick of (0.5, 0, 1) puts it at (25, 50, 0).
    AnalogStickPos->setLocalPosition(Size * Vec3(stick.x, stick.z, stick.y));
}

void AngleTest::describe(Type<AngleTest>& type) {
    type.field("Speed", &AngleTest::Speed);
}

void AngleTest::onFixedUpdate() {
    const Quat rotation = object().rotation();
    // These are raw quaternion components, not angles: an unrotated object gives (1, 0, 1).
    ModifiedQuart = {rotation.x + 1, rotation.y, rotation.z + 1};
    const Vec3 forward = rotation * kForward;
    ForcedNormal = {forward.x, forward.y, (rotation * kRight).z};
    AngleSined = {std::cos(rotation.x), std::sin(rotation.y), std::cos(rotation.z)};
    Angle = glm::degrees(glm::angle(rotation));
    AngleToAngle = glm::axis(rotation);
    // Overwritten in every step, so speed gained from anything else since the last step is lost.
    if (rigid) rigid->velocity = Speed;
}

void TestDebug::describe(Type<TestDebug>& type) {
    type.field("Tex", &TestDebug::Tex);
    type.field("Quad_01", &TestDebug::Quad_01);
    type.field("Quad_02", &TestDebug::Quad_02);
}

void TestDebug::onUpdate() {
    if (!Tex || !Quad_01 || !Quad_02) return;
    const Quat first = Quad_01->rotation();
    const Quat second = Quad_02->rotation();
    // For unit quaternions a DorReal near 1 or -1 means the same orientation, because q and -q are
    // one rotation.
    Tex->text = fmt::format(" DEBUG \n Quad 1 Rot: {}\n Quad 2 Rot: {}\n Dot: {}\n DorReal: {}\n ", text(first),
                            text(second), text(first * second), glm::dot(first, second));
}

}  // namespace roller
