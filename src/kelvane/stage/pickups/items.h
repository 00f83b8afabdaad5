#pragma once

#include "kelvane/core/hero/player.h"

namespace kelvane {

/// A big ring: 20 ring energy and ten rings at once; gone for good once taken.
class SuperRing : public Behaviour {
public:
    static void describe(Type<SuperRing>& type);

    static constexpr float kEnergy = 20;
    static constexpr int kRings = 10;

    Ref<Object> getSuperRing;  ///< The pick-up effect.

private:
    void onTriggerEnter3D(Collider3D& other) override;
    bool taken_ = false;
};

/// One of a stage's few red medals; counts a red star.
class RedMedal : public Behaviour {
public:
    static void describe(Type<RedMedal>& type);

    float MedalID = 1;
    Ref<Object> getSpecialRing;  ///< The pick-up effect.

private:
    void onTriggerEnter3D(Collider3D& other) override;
    bool taken_ = false;
};

/// A ring that the hero scattered when hurt: after `timeToBeCollectible` seconds, running into it gives back one ring.
class RingLost : public Behaviour {
public:
    static void describe(Type<RingLost>& type);

    float timeToBeCollectible = 0;
    bool canBeCollectible = false;
    Ref<Object> getRing;  ///< The pick-up effect.

private:
    void onStart() override;
    void onCollisionEnter3D(const Collision3D& collision) override;
    Routine becomeCollectible();
    bool taken_ = false;
};

}  // namespace kelvane
