/*
 * Finds the scene's pools by name and lists or draws from their children.
 */
#include "runner/assembly/pools.h"

namespace runner {

EntityPools EntityPools::ofScene() {
    return {find("__EnemiesPool"), find("__EnvironmentPool"), find("__CoinsPool"), find("__SpecialPool")};
}

std::vector<EntityProperties*> entitiesOf(const Object& pool) {
    std::vector<EntityProperties*> entities;
    for (const Object* entity : pool.children()) entities.push_back(&entity->get<EntityProperties>());
    return entities;
}

Ref<Object> EnemyPool::getEnemy() const {
    if (object().childCount() == 0) return {};
    return child(randomInt(0, object().childCount()));
}

void EnemyPool::onStart() {
    // Counted once at the start; children added or destroyed later do not change it.
    AvailableEnemies = object().childCount();
}

}  // namespace runner
