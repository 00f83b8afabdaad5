/*
 * Reacts to how near the hero is. A spawner measures the distance after each frame's updates,
 * places its enemy through spawnEnemyAt, refreshes the homing targets and destroys itself. A flame
 * jet tests the same kind of distance on a timer, and a turret head turns towards the hero at any
 * range.
 */
#include "physics_hero/enemies/enemy_spawner.h"

#include "physics_hero/targets/target_finder.h"

namespace roller {

void EnemySpawner::describe(Type<EnemySpawner>& type) {
    type.field("Distance", &EnemySpawner::Distance);
    type.field("TeleportSparkle", &EnemySpawner::TeleportSparkle);
    type.field("Enemy", &EnemySpawner::Enemy);
}

void EnemySpawner::onStart() {
    Player = tryFindTagged("Player");
    if (const Ref<MeshRenderer> marker = object().tryGet<MeshRenderer>()) marker->setEnabled(false);
}

void EnemySpawner::onLateUpdate() {
    // Looked up again until found, so a hero that enters the scene later still sets the spawner
    // off.
    if (!Player) Player = tryFindTagged("Player");
    if (Player && glm::distance(Player->position(), object().position()) < Distance) SpawnInNormal();
}

Object* spawnEnemyAt(const Object& spawner, const Ref<Object>& enemy, const Ref<Object>& sparkle) {
    const Vec3 at = spawner.position();
    const Quat facing = spawner.rotation();
    if (sparkle) copyObject(*sparkle, at, facing).setActive(true);
    if (!enemy) return nullptr;
    Object& copy = copyObject(*enemy, at, facing);
    copy.setParent({});
    copy.setActive(true);
    return &copy;
}

void EnemySpawner::SpawnInNormal() {
    spawnEnemyAt(object(), Enemy, TeleportSparkle);
    // Must follow the copy, since before it there is no new enemy to find.
    HomingAttackControl::UpdateHomingTargets();
    object().destroy();
}

void FlameControl::describe(Type<FlameControl>& type) {
    type.field("Distance", &FlameControl::Distance);
    type.field("Particle", &FlameControl::Particle);
    type.operation("Flame", &FlameControl::Flame);
}

void FlameControl::onStart() {
    Player = tryFindTagged("Player");
    callRepeatedly(kFirstAfter, kEvery, &FlameControl::Flame);
}

void FlameControl::Flame() {
    if (Player && Particle && glm::distance(Player->position(), object().position()) < Distance) Particle->emit(1);
}

void PellickControl::onUpdate() {
    if (!Player) return;
    const Vec3 toHero = Player->position() - object().position();
    const Vec3 flat{toHero.x, 0, toHero.z};
    if (glm::dot(flat, flat) < 1e-10f) return;
    // Turns by a share of the remaining angle: a frame of 0.02 s covers 8% of it, so the head
    // slows as it lines up.
    object().setRotation(slerp(object().rotation(), lookRotation(flat), deltaTime() * kTurnRate));
}

}  // namespace roller
