#pragma once

#include "physics_hero/common.h"

namespace roller {

/// Places an enemy when the hero comes within `Distance`, and after each kill places the next one `RespawnTime`
/// seconds later, again only while the hero is near.
class EnemySpawnerEternal : public Behaviour, public level::EnemySpawner {
public:
    static void describe(Type<EnemySpawnerEternal>& type);

    void ResartSpawner() {
        HasSpawned = false;
        counter = 0;
    }
    void SpawnInNormal();

    float Distance = 0;
    Ref<Object> Player;  ///< The object tagged "Player".
    float RespawnTime = 0;
    Ref<Object> Enemy;            ///< Template; a sleeping one wakes in its copies.
    Ref<Object> TeleportSparkle;  ///< Template of the flash that brings an enemy in.

private:
    void onStart() override;
    void onLateUpdate() override;
};

}  // namespace roller
