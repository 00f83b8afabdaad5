#pragma once

#include "physics_hero/common.h"

namespace roller {

/// Brings one enemy in as the hero comes within `Distance`, and goes.
/// Copies the enemy template where the spawner stands, loose in the scene and active, with the teleport sparkle if
/// there is one. Returns the copy, or null without a template.
Object* spawnEnemyAt(const Object& spawner, const Ref<Object>& enemy, const Ref<Object>& sparkle);

class EnemySpawner : public Behaviour {
public:
    static void describe(Type<EnemySpawner>& type);

    void SpawnInNormal();

    float Distance = 0;
    Ref<Object> Player;
    Ref<Object> TeleportSparkle;
    Ref<Object> Enemy;  ///< Template.

private:
    void onStart() override;
    void onLateUpdate() override;
};

/// A jet that puffs a flame every second while the hero is within `Distance`.
class FlameControl : public Behaviour {
public:
    static void describe(Type<FlameControl>& type);

    void Flame();

    Ref<Object> Player;
    float Distance = 0;
    Ref<Particles> Particle;

    static constexpr float kFirstAfter = 0.1f, kEvery = 1;  ///< Seconds.

private:
    void onStart() override;
};

/// A turret's head, always turning to face the hero across the ground.
class PellickControl : public Behaviour {
public:
    static void describe(Type<PellickControl>&) {}

    Ref<Object> Player;

    static constexpr float kTurnRate = 4;

private:
    void onStart() override { Player = tryFindTagged("Player"); }
    void onUpdate() override;
};

}  // namespace roller
