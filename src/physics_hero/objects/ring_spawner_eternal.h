#pragma once

#include "physics_hero/common.h"

namespace roller {

/// Brings a ring in `RespawnTime` seconds after the hero first comes within `Distance`, and again after each time
/// it is taken, while the hero is near.
class RingSpawnerEternal : public Behaviour {
public:
    static void describe(Type<RingSpawnerEternal>& type);

    float Distance = 0;
    Ref<Object> Player;  ///< The object tagged "Player".
    float RespawnTime = 0;
    float counter = 0;
    Ref<Object> Ring;         ///< Template.
    Ref<Object> RingClone;    ///< The ring now out, if any.
    bool HasSpawned = false;  ///< A ring is on its way.
    Ref<Object> TeleportSparkle;

private:
    void onStart() override;
    void onLateUpdate() override;
    Routine spawnAfterAWhile();
};

}  // namespace roller
