#pragma once

#include "../hero/hero_stage.h"
#include "kelvane/stage/bosses/gorvath_craft.h"
#include "kelvane/stage/bosses/marlune_boss.h"
#include "kelvane/stage/enemies/crelk.h"
#include "kelvane/stage/enemies/enemy_brawler.h"
#include "kelvane/stage/enemies/enemy_pindlop.h"
#include "kelvane/stage/enemies/simple_enemy.h"
#include "kelvane/stage/hazards/damage_object.h"
#include "kelvane/stage/hazards/projectiles.h"
#include "level/enemy_health.h"

namespace kelvane {

/// What the enemies, hazards and bosses need, the hero's own classes aside.
inline platform::Registry foes() {
    platform::Registry registry;
    registry.add<level::EnemyHealth, Rotor, SimpleEnemy, EnemyZumbraLite, Crelk, EnemyBrawler, EnemyPindlop>();
    registry.add<DamageObject, Shot, PindlopMissile, GorvathCraft, BossTrigger, MarluneBoss>();
    return registry;
}

/// An enemy of kind KIND named NAME, standing at POSITION and turned by YAW, with a target and an explosion.
inline std::string enemyAt(std::string_view kind, std::string_view name, Vec3 position, float yaw,
                           std::string_view fields = "") {
    return fmt::format(R"(
        <object name="{0}" tag="Enemy" position="{2} {3} {4}" rotation="0 {5} 0">
          <Body3D mass="5" freezeRotation="all"/>
          <BoxCollider size="1 1.6 1" center="0 0.8 0"/>
          <EnemyHealth robot_walk="true"/>
          <{1} explosion="/Templates/Burst" {6}/>
          <object name="Target" tag="Target" position="0 0.8 0"/>
        </object>)",
                       name, kind, position.x, position.y, position.z, yaw, fields);
}

/// The inactive holder of the explosion template.
constexpr std::string_view kFoeTemplates = R"(
    <object name="Templates" active="false"><object name="Burst"/></object>)";

/// How many copies of the explosion lie in the scene.
inline int bursts() {
    int count = 0;
    for (const Object* object : allObjects()) {
        if (object->name() == "Burst" && object->active()) ++count;
    }
    return count;
}

}  // namespace kelvane
