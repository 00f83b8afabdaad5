/*
 * Both scripts work as a pair: SkinPosition turns the hero's rotation into an up direction at
 * every update and hands it to a SetPosition, which places its own object at the target plus the
 * resulting offset.
 */
#include "physics_hero/objects/following.h"

#include "physics_hero/motor/player_motor.h"

namespace roller {

void SetPosition::describe(Type<SetPosition>& type) {
    type.field("TargetPosition", &SetPosition::TargetPosition);
    type.field("Offset", &SetPosition::Offset);
    type.field("Dynamic", &SetPosition::Dynamic);
}

void SetPosition::UseDynamicOffset(Vec3 direction) {
    Dynamic = true;
    // With Offset (2, 2, 2) and direction (0, 0.6, 0.8) this gives (0, 1.2, 1.6); unequal
    // components would bend the offset away from direction.
    DynamicOffset = direction * Offset;
}

void SetPosition::onUpdate() {
    if (TargetPosition) object().setPosition(TargetPosition->position() + (Dynamic ? DynamicOffset : Offset));
}

void SkinPosition::describe(Type<SkinPosition>& type) {
    type.field("setPosScript", &SkinPosition::setPosScript);
    type.field("Player", &SkinPosition::Player);
}

void SkinPosition::onUpdate() {
    if (setPosScript && Player) setPosScript->UseDynamicOffset(Player->object().rotation() * kUp);
}

}  // namespace roller
