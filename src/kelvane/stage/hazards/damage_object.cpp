/*
 * Passes a contact on as damage when the hazard is active and the other object is tagged "Player".
 */
#include "kelvane/stage/hazards/damage_object.h"

namespace kelvane {

void DamageObject::hurt(Object& other) {
    if (!active || other.tag() != "Player") return;
    if (const Ref<IDamageable> hero = other.tryGet<IDamageable>()) hero->TakeDamage(object());
    OnStateStart.raise();
}

}  // namespace kelvane
