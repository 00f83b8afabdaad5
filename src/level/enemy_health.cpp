/*
 * Takes damage off an enemy until its hit points run out, then resets its spawner, hides the enemy
 * and credits the kill. The object is only deactivated, so ResetujBabuna can bring the same one
 * back, and clearing `count` there lets the next death be credited again.
 */
#include "level/enemy_health.h"

#include "level/manager/level_manager.h"

namespace level {
namespace {

constexpr int kKillPoints = 20;

}  // namespace

void EnemyHealth::describe(Type<EnemyHealth>& type) {
    type.field("robot_walk", &EnemyHealth::robot_walk);
    type.field("robot_fly", &EnemyHealth::robot_fly);
    type.field("robot_roll", &EnemyHealth::robot_roll);
    type.field("barrel", &EnemyHealth::barrel);
    type.field("MaxHealth", &EnemyHealth::MaxHealth);
    type.operation("DealDamage", &EnemyHealth::DealDamage);
}

void EnemyHealth::DealDamage(int Damage) {
    HP -= Damage;
    if (HP > 0) return;

    if (SpawnReference) {
        SpawnReference->HasSpawned = false;
        SpawnReference->counter = 0;
    }
    object().setActive(false);

    // Another hit on a dead enemy gets this far too, as its HP stays at zero or less. An enemy
    // without a kind earns no points either.
    if (count || !kind()) return;
    count = true;
    Manage::addPoints(kKillPoints);
    Manage::count(*kind());
}

void EnemyHealth::ResetujBabuna() {
    if (object().active()) return;
    object().setActive(true);
    count = false;
}

std::optional<MissionKind> EnemyHealth::kind() const {
    if (robot_walk) return MissionKind::RobotWalk;
    if (robot_fly) return MissionKind::RobotFly;
    if (robot_roll) return MissionKind::RobotRoll;
    if (barrel) return MissionKind::Barrels;
    return std::nullopt;
}

}  // namespace level
