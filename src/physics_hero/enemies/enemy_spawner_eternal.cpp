/*
 * Spawns enemies one at a time, for as long as each is reported dead. HasSpawned holds the spawner
 * back while an enemy lives, and counter measures the wait after ResartSpawner has cleared both.
 */
#include "physics_hero/enemies/enemy_spawner_eternal.h"

#include "level/enemy_health.h"
#include "physics_hero/enemies/enemy_spawner.h"
#include "physics_hero/targets/target_finder.h"

namespace roller {

void EnemySpawnerEternal::describe(Type<EnemySpawnerEternal>& type) {
    type.field("Distance", &EnemySpawnerEternal::Distance);
    type.field("RespawnTime", &EnemySpawnerEternal::RespawnTime);
    type.field("Enemy", &EnemySpawnerEternal::Enemy);
    type.field("TeleportSparkle", &EnemySpawnerEternal::TeleportSparkle);
}

void EnemySpawnerEternal::onStart() {
    HasSpawned = false;
    Player = tryFindTagged("Player");
    if (const Ref<MeshRenderer> marker = object().tryGet<MeshRenderer>()) marker->setEnabled(false);
    // Starting full spares the first enemy the wait: with RespawnTime 5, the first update lifts
    // counter just past 5 and the strict test passes.
    counter = RespawnTime;
}

void EnemySpawnerEternal::onLateUpdate() {
    counter += deltaTime();
    if (!Player || HasSpawned || counter <= RespawnTime) return;
    if (glm::distance(Player->position(), object().position()) < Distance) SpawnInNormal();
}

void EnemySpawnerEternal::SpawnInNormal() {
    HasSpawned = true;
    // The copy needs an EnemyHealth to report back through; without one HasSpawned stays true.
    if (Object* enemy = spawnEnemyAt(object(), Enemy, TeleportSparkle)) {
        // Its death frees this spawner for the next one.
        if (const Ref<EnemyHealth> health = enemy->tryGet<EnemyHealth>())
            health->SpawnReference = Ref<level::EnemySpawner>(this);
    }
    HomingAttackControl::UpdateHomingTargets();
}

}  // namespace roller
