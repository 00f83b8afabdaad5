/*
 * Fills the slots of a terrain piece with pooled enemies, decoration, coins and specials, in
 * routines that pause after each slot. The free entities that fit a slot are gathered, one is
 * drawn, and it must still pass its own chance before it is positioned, revived and marked as
 * taken. Enemy and special slots first let the mission quotas force something in. An enemy slot
 * for which the pool has no candidate can get a copy of a template instead.
 */
#include <algorithm>

#include "level/enemy_health.h"
#include "runner/assembly/level_factory.h"
#include "runner/assembly/reusable.h"

namespace runner {
namespace {

constexpr float kSlotInterval = 0.05f;    // Seconds.
constexpr float kFirstPieceDelay = 0.5f;  // Seconds from the last special slot to the end of the exclusions.
constexpr int kFirstPieceWithPowerUps = 2;
constexpr int kQuarterTurn = 90;

int drawPercent() {
    return randomInt(0, 100);
}

/// The free entities of a pool that this level and this slot allow.
std::vector<EntityProperties*> candidatesFor(const SlotProperties& slot, const Object& pool) {
    std::vector<EntityProperties*> candidates = entitiesOf(pool);
    std::erase_if(candidates, [&](const EntityProperties* entity) {
        return !entity->slobodanEntitet || LevelFactory::level < entity->minimumLevel || !slot.accepts(entity->Type);
    });
    return candidates;
}

/// Null when there is no candidate, or the one drawn fails its own chance.
EntityProperties* pick(std::vector<EntityProperties*> candidates) {
    if (candidates.empty()) return nullptr;
    // A failed chance is final: no other candidate is tried, so rare entities leave slots empty
    // instead of giving way to common ones.
    EntityProperties* entity = takeAtRandom(candidates);
    return meetsChance(drawPercent(), entity->Verovatnoca) ? entity : nullptr;
}

/// Counts one appearance, unless the entity has had all that it may.
bool countAppearance(EntityProperties& entity) {
    // A maximum of 0 means no limit. With 2, the third call returns false and the count stays at
    // 2.
    if (entity.maxBrojPojavljivanja != 0 && entity.brojPojavljivanja >= entity.maxBrojPojavljivanja) return false;
    ++entity.brojPojavljivanja;
    return true;
}

void drawSize(const EntityProperties& entity) {
    if (!entity.DozvoljenoSkaliranje) return;
    // Starts from `originalScale`, so the sizes of a reused entity do not multiply up. An original
    // 0.5 gives something between 0.5 and 1.
    entity.object().setLocalScale(Vec3(randomFloat(entity.originalScale.x, 2 * entity.originalScale.x)));
}

void putToUse(EntityProperties& entity) {
    entity.slobodanEntitet = false;
    entity.trenutnoJeAktivan = false;
    restoreAll(entity.object());
}

void resetEnemyHealth(const Object& enemy, int type) {
    if (type >= entity_type::kFirstLifeless && type <= entity_type::kBarrel) return;
    for (const Object* part : enemy.children()) {
        if (const Ref<Object> body = part->tryChild("[Enemy] - Tarrix")) body->get<EnemyHealth>().ResetujBabuna();
    }
}

/// One draw decides for all the slots, which are then visited one a step.
Routine visitSlots(std::vector<Ref<SlotProperties>> slots, std::function<void(const SlotProperties&)> fill) {
    const int draw = drawPercent();
    // The routine holds its own copies of the list and the callback, as both have to last across
    // the pauses.
    for (const auto& slot : slots) {
        if (meetsChance(draw, slot->Verovatnoca)) fill(*slot);
        co_await seconds(kSlotInterval);
    }
}

}  // namespace

Routine LevelFactory::DodavanjeNeprijatelja(Ref<LevelPrefabProperties> piece) {
    // Must come first, as it writes the chance that `fillEnemySlot` tests for each slot with a
    // draw of its own.
    postaviInicijalnuTezinu(*piece);
    for (const auto& slot : piece->enemiesSlots) {
        fillEnemySlot(*slot);
        // Once the last slot has been tried, an enemy due in this piece can no longer be placed.
        // `endForcing` follows every slot, because a forced state holds for one slot only.
        if (slot == piece->enemiesSlots.back()) giveUpMissedEnemies();
        endForcing(enemyKinds());
        co_await seconds(kSlotInterval);
    }
}

Routine LevelFactory::DodavanjeEnvironment(Ref<LevelPrefabProperties> piece) {
    return visitSlots(piece->environmentsSlots, std::bind_front(&LevelFactory::fillEnvironmentSlot, this));
}

Routine LevelFactory::DodavanjeNovcica(Ref<LevelPrefabProperties> piece) {
    return visitSlots(piece->coinsSlots, std::bind_front(&LevelFactory::fillCoinSlot, this));
}

Routine LevelFactory::DodavanjeSpecial(Ref<LevelPrefabProperties> piece) {
    if (piece->specialSlots.empty()) co_return;
    Routine filling = visitSlots(piece->specialSlots, [this](const SlotProperties& slot) {
        fillSpecialSlot(slot);
        endForcing(diamondKinds());
    });
    co_await std::move(filling);
    co_await seconds(kFirstPieceDelay);
    // `onStart` asked for the exclusions. The exchange lifts them once, after the first piece that
    // has special slots, and later pieces skip this.
    if (std::exchange(prviPrefab, false)) KorigujVerovatnocuZbogMisije(MissionQuota::State::Normal, 0);
}

void LevelFactory::fillEnemySlot(const SlotProperties& slot) {
    const bool passes = meetsChance(drawPercent(), slot.Verovatnoca);
    if (pools.enemyPool->childCount() == 0) return;
    // The quotas are asked even when the slot fails its chance, so an enemy that is due can still
    // get in.
    const bool forced = passes ? forceEnemyIntoPassingSlot(slot) : forceEnemyIntoFailingSlot(slot);
    if (forced || !passes) return;

    Entities candidates = candidatesFor(slot, *pools.enemyPool);
    std::erase_if(candidates, [&](const EntityProperties* enemy) { return isExcluded(enemyKinds(), *enemy); });
    // A copy is considered only when nothing in the pool fits. If there are candidates and the one
    // drawn fails in `pick`, the slot stays empty.
    if (!candidates.empty()) {
        if (EntityProperties* enemy = pick(candidates)) placeEnemy(*enemy, slot);
    } else if (std::vector<int> types = slot.availableEntities; !types.empty()) {
        copyEnemy(takeAtRandom(types), slot);
    }
}

void LevelFactory::fillEnvironmentSlot(const SlotProperties& slot) {
    EntityProperties* decoration = pick(candidatesFor(slot, *pools.environmentPool));
    if (!decoration) return;

    // A draw that falls exactly between two quarters leaves the slot empty.
    const int angle = randomInt(0, 4 * kQuarterTurn);
    if (angle != 0 && angle % kQuarterTurn == 0) return;
    drawSize(*decoration);
    // Rounds down to a quarter: a draw of 200 turns by 180, and one below 90 does not turn at all.
    // Draws of 90, 180 and 270 have already left the slot empty.
    place(*decoration, slot, static_cast<float>(angle - angle % kQuarterTurn));
}

void LevelFactory::fillCoinSlot(const SlotProperties& slot) {
    EntityProperties* coins = pick(candidatesFor(slot, *pools.coinsPool));
    if (coins && countAppearance(*coins)) place(*coins, slot);
}

void LevelFactory::fillSpecialSlot(const SlotProperties& slot) {
    if (forceDiamond(slot)) return;

    Entities candidates = candidatesFor(slot, *pools.specialPool);
    std::erase_if(candidates, [&](const EntityProperties* special) {
        return isExcluded(diamondKinds(), *special) || withholdsPowerUp(*special);
    });
    EntityProperties* special = pick(candidates);
    if (!special || !countAppearance(*special)) return;
    drawSize(*special);
    place(*special, slot);
}

bool LevelFactory::withholdsPowerUp(const EntityProperties& special) const {
    const std::pair<std::string_view, bool> powerUps[] = {
        {"Magnet", magnetCollected}, {"DoubleCoins", doubleCoinsCollected}, {"Shield", shieldCollected}};
    return std::ranges::any_of(powerUps, [&](const auto& powerUp) {
        const auto [name, collected] = powerUp;
        // Matched by a part of the object's name, so renaming a power-up lifts the rule. Before
        // the second piece all three are held back, collected or not.
        return contains(special.object().name(), name) && (collected || brojacPrefaba < kFirstPieceWithPowerUps);
    });
}

Vec3 LevelFactory::spotOf(const SlotProperties& slot) const {
    const Vec3 position = slot.object().position();
    if (!NormalEnv) return position;
    const std::optional<Hit3D> ground = raycast({position, -kUp});
    return ground ? ground->point : position;
}

void LevelFactory::place(EntityProperties& entity, const SlotProperties& slot, float turn) const {
    entity.object().setPosition(spotOf(slot));
    // The turn, in degrees about the vertical, is added to the slot's own: 30 and 180 give 210.
    // The entity's previous rotation is replaced.
    entity.object().setRotation(fromEuler(toEuler(slot.object().rotation()) + turn * kUp));
    putToUse(entity);
}

void LevelFactory::placeEnemy(EntityProperties& enemy, const SlotProperties& slot) const {
    resetEnemyHealth(enemy.object(), enemy.Type);
    place(enemy, slot);
}

void LevelFactory::copyEnemy(int type, const SlotProperties& slot) const {
    // Types count from 1, so type 3 uses the template at index 2, and `at` throws for a type
    // without one. The slot gives only the position; no turn is applied.
    Object& copy = copyObject(*enemiesForInstantiate.at(type - 1), spotOf(slot));
    copy.setParent(pools.enemyPool);
    resetEnemyHealth(copy, type);
    auto& enemy = copy.get<EntityProperties>();
    enemy.instanciran = true;
    putToUse(enemy);
}

}  // namespace runner
