/*
 * Each late update starts a routine when the hero is near and no ring is out or on its way. The
 * routine waits, copies the template and keeps the copy in RingClone, which blocks further spawns
 * until that ring is gone.
 */
#include "physics_hero/objects/ring_spawner_eternal.h"

#include "physics_hero/targets/target_finder.h"

namespace roller {

void RingSpawnerEternal::describe(Type<RingSpawnerEternal>& type) {
    type.field("Distance", &RingSpawnerEternal::Distance);
    type.field("RespawnTime", &RingSpawnerEternal::RespawnTime);
    type.field("Ring", &RingSpawnerEternal::Ring);
    type.field("TeleportSparkle", &RingSpawnerEternal::TeleportSparkle);
}

void RingSpawnerEternal::onStart() {
    HasSpawned = false;
    Player = tryFindTagged("Player");
    if (const Ref<MeshRenderer> marker = object().tryGet<MeshRenderer>()) marker->setEnabled(false);
    counter = RespawnTime;
}

void RingSpawnerEternal::onLateUpdate() {
    if (!Player || HasSpawned || RingClone) return;
    if (glm::distance(Player->position(), object().position()) < Distance) {
        // Set before the routine starts, or each frame of the wait would start another.
        HasSpawned = true;
        startRoutine(spawnAfterAWhile());
    }
}

Routine RingSpawnerEternal::spawnAfterAWhile() {
    co_await seconds(RespawnTime);
    // Nothing below waits, so onLateUpdate cannot run before RingClone is filled. Without a Ring
    // it stays empty, and the sparkle repeats while the hero is near.
    HasSpawned = false;
    const Vec3 at = object().position();
    const Quat facing = object().rotation();
    if (TeleportSparkle) copyObject(*TeleportSparkle, at, facing).setActive(true);
    if (Ring) {
        Object& ring = copyObject(*Ring, at, facing);
        ring.setParent({});
        ring.setActive(true);
        RingClone = Ref<Object>(ring);
    }
    // The line dash follows rows of rings, so its finder looks again.
    if (Player) {
        if (const Ref<LineDashControl> finder = Player->tryGet<LineDashControl>()) finder->UpdateHomingTargets();
    }
}

}  // namespace roller
