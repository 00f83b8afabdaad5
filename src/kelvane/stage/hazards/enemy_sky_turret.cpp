/*
 * Breaks the turret on a solid collision and tells the hero when it goes. The collision handler
 * leaves copies of the parts and the explosion behind, then destroys the object; onDestroy sends
 * the hero the message to refresh his targets.
 */
#include "kelvane/stage/hazards/enemy_sky_turret.h"

namespace kelvane {

void EnemySkyTurret::describe(Type<EnemySkyTurret>& type) {
    OriskelObject::describe(type);
    type.field("ActionRange", &EnemySkyTurret::ActionRange);
    type.field("AttackRange", &EnemySkyTurret::AttackRange);
    type.field("IsAimTarget", &EnemySkyTurret::IsAimTarget);
    type.field("IsArrivalEffect", &EnemySkyTurret::IsArrivalEffect);
    type.field("IsDamageFromOnlyPlayer", &EnemySkyTurret::IsDamageFromOnlyPlayer);
    type.field("IsPlayFindMotion", &EnemySkyTurret::IsPlayFindMotion);
    type.field("Target", &EnemySkyTurret::Target);
    type.field("m_ChargeTime", &EnemySkyTurret::m_ChargeTime);
    type.field("m_GapTime", &EnemySkyTurret::m_GapTime);
    type.field("m_Is2DMode", &EnemySkyTurret::m_Is2DMode);
    type.field("m_IsAttack", &EnemySkyTurret::m_IsAttack);
    type.field("m_IsFixRotate", &EnemySkyTurret::m_IsFixRotate);
    type.field("m_IsRebirth", &EnemySkyTurret::m_IsRebirth);
    type.field("m_IsShotSpanRotate", &EnemySkyTurret::m_IsShotSpanRotate);
    type.field("m_LostTime", &EnemySkyTurret::m_LostTime);
    type.field("m_NumShots", &EnemySkyTurret::m_NumShots);
    type.field("m_RebirthTime", &EnemySkyTurret::m_RebirthTime);
    type.field("m_ShotSpanTime", &EnemySkyTurret::m_ShotSpanTime);
    type.field("m_ShotSpeed", &EnemySkyTurret::m_ShotSpeed);
    type.field("m_TurnAccel", &EnemySkyTurret::m_TurnAccel);
    type.field("breakParts", &EnemySkyTurret::breakParts);
    type.field("explosion", &EnemySkyTurret::explosion);
}

void EnemySkyTurret::onCollisionEnter3D(const Collision3D& /*collision*/) {
    for (const Ref<Object>& part : breakParts) {
        // Each copy takes the turret's own position and rotation, so the parts start together at
        // one point. Empty entries in the list are skipped.
        if (part) copyObject(*part, object().position(), object().rotation());
    }
    if (explosion) copyObject(*explosion, object().position(), object().rotation());
    // Comes last, because the copies above still read this object's place and rotation.
    object().destroy();
}

// The message is sent from here and not from the collision handler, so a turret destroyed in some
// other way also has the hero's targets refreshed.
void EnemySkyTurret::onDestroy() {
    // With no hero in the scene there is nobody to tell.
    if (const Ref<Object> hero = tryFindTagged("Player")) hero->trySend("UpdateTargets");
}

}  // namespace kelvane
