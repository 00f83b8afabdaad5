#pragma once

#include "kelvane/core/hero/kelvane_object.h"

namespace kelvane {

/// A hazard that hurts the hero by contact, while `active`: through its trigger, its solid collider or its particles.
/// It names itself as the blow's sender, so that the hero faces it and bounces away; the hero's own rules decide the
/// rest. It never takes the hero over. `OnStateStart` is raised on every blow it deals.
class DamageObject : public KelvaneObject {
public:
    static void describe(Type<DamageObject>& type) { KelvaneObject::describe(type); }

protected:
    void onTriggerEnter3D(Collider3D& other) override { hurt(other.object()); }
    void onCollisionEnter3D(const Collision3D& collision) override { hurt(collision.object()); }
    void onParticleCollision(Object& other) override { hurt(other); }

private:
    void hurt(Object& other);
};

// Hazards that differ only in their looks.
class DamageFromParticle : public DamageObject {};
class DirectionalThorn : public DamageObject {};
class GrindThorn : public DamageObject {};

}  // namespace kelvane
