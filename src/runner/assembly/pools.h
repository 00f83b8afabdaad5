#pragma once

#include <vector>

#include "runner/assembly/properties.h"

namespace runner {

/// The entity types that code has to tell apart. Each pool numbers its own.
namespace entity_type {

inline constexpr int kFlyingBaboon = 3;
inline constexpr int kBoomerangBaboon = 7;
inline constexpr int kFlyingGorilla = 10;
inline constexpr int kSpearGorilla = 14;
inline constexpr int kFirstLifeless = 15;  ///< From here to the barrel, an enemy has no health.
inline constexpr int kBarrel = 18;

inline constexpr int kSpecialWithHealth = 2;
inline constexpr int kRedDiamond = 5;
inline constexpr int kBlueDiamond = 6;
inline constexpr int kGreenDiamond = 7;

}  // namespace entity_type

/// The scene's four pools. Every child of a pool is one entity.
struct EntityPools {
    static EntityPools ofScene();

    Ref<Object> enemyPool;
    Ref<Object> environmentPool;
    Ref<Object> coinsPool;
    Ref<Object> specialPool;
};

/// In child order; good within this frame.
std::vector<EntityProperties*> entitiesOf(const Object& pool);

/// Counts its children and hands them out at random.
class EnemyPool : public Behaviour {
public:
    /// Empty when there is no child.
    Ref<Object> getEnemy() const;

    static inline int AvailableEnemies = 0;

private:
    void onStart() override;
};

}  // namespace runner
