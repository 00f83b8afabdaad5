#include "runner/assembly/recycler.h"

#include "level/enemy_health.h"
#include "runner/assembly/level_factory.h"

namespace runner {
namespace {

constexpr float kPassInterval = 0.02f;  // Seconds.

/// Marks the placed entities of a pool, and returns those that were marked already and are to be released.
std::vector<EntityProperties*> releasePass(const Object& pool, float borderX) {
    std::vector<EntityProperties*> released;
    for (EntityProperties* entity : entitiesOf(pool)) {
        if (entity->slobodanEntitet) continue;
        // Once the fill queue has skipped a piece it runs further ahead, and a second pass comes while the entity is
        // still to be met. It then waits for the border of its own piece.
        if (entity->trenutnoJeAktivan && entity->object().position().x <= borderX) released.push_back(entity);
        entity->trenutnoJeAktivan = true;
    }
    return released;
}

void releaseEnemy(EntityProperties& enemy) {
    if (enemy.instanciran) {
        enemy.object().destroy();
        return;
    }
    if (enemy.Type == entity_type::kBarrel) enemy.child(0).child(0).send("ObnoviBure");
    enemy.slobodanEntitet = true;
}

}  // namespace

void UnistiteljEvents::onStart() {
    pools = EntityPools::ofScene();
}

void UnistiteljEvents::onTriggerEnter3D(Collider3D& other) {
    if (other.object().name() != kRightBorder) return;
    if (start) {
        startRoutine(vratiNazadUPool(other));
        return;
    }
    LevelFactory::instance->Reposition();
    start = true;
    other.setEnabled(false);
    TrenutnoSeKoristi();
}

void UnistiteljEvents::TrenutnoSeKoristi() {
    for (const auto& pool : {pools.enemyPool, pools.environmentPool, pools.coinsPool, pools.specialPool}) {
        for (EntityProperties* entity : entitiesOf(*pool)) entity->trenutnoJeAktivan = true;
    }
}

Routine UnistiteljEvents::vratiNazadUPool(Ref<Collider3D> border) {
    const float borderX = border->object().position().x;
    border->setEnabled(false);
    border->object().parent()->get<LevelPrefabProperties>().slobodanTeren = LevelPrefabProperties::Use::JustReleased;

    for (EntityProperties* enemy : releasePass(*pools.enemyPool, borderX)) releaseEnemy(*enemy);
    co_await seconds(kPassInterval);
    for (EntityProperties* decoration : releasePass(*pools.environmentPool, borderX))
        decoration->slobodanEntitet = true;
    co_await seconds(kPassInterval);
    for (EntityProperties* coins : releasePass(*pools.coinsPool, borderX)) coins->slobodanEntitet = true;
    co_await seconds(kPassInterval);
    for (EntityProperties* special : releasePass(*pools.specialPool, borderX)) {
        if (special->Type == entity_type::kSpecialWithHealth) special->child(0).get<EnemyHealth>().ResetujBabuna();
        special->slobodanEntitet = true;
    }
    co_await seconds(kPassInterval);

    if (!LevelFactory::trebaFinish) LevelFactory::instance->Reposition();
}

}  // namespace runner
