/*
 * Places the enemies and diamonds that missions ask for when their quota falls due. A due kind
 * first looks for a free entity of its type in the pool; a copy is made only if that search met a
 * busy one. The search therefore has to run before the copy, which reads the mark it leaves. Each
 * placement moves the kind's quota on by one step and asks for the Forced state, which endForcing
 * later turns back to Normal.
 */
#include <algorithm>

#include "level/missions/mission_manager.h"
#include "runner/assembly/level_factory.h"
#include "runner/assembly/reusable.h"

namespace runner {

using State = MissionQuota::State;
using Pooled = MissionQuota::Pooled;
using Placement = MissionQuota::Placement;

void LevelFactory::setQuota(MissionKind mission, float quota) {
    for (MissionQuota* kind : kinds) {
        // Kvota is the running threshold and Kvota_locked the step added to it. Set to 2.5, Kvota
        // becomes 5 after one forced placement and 7.5 after the next.
        if (kind->mission == mission) kind->Kvota = kind->Kvota_locked = quota;
    }
}

void LevelFactory::resetPlacement(MissionKind mission) {
    for (MissionQuota* kind : kinds) {
        // Written directly, because setState would ignore a kind whose mission is inactive.
        if (kind->mission == mission) kind->state = State::Normal;
    }
}

// Kinds are numbered from 1 here and 0 means all of them: tip 3 reaches kinds[2], and a number
// beyond the list changes nothing.
void LevelFactory::KorigujVerovatnocuZbogMisije(State value, int tip) {
    for (int number = 1; number <= std::ssize(kinds); ++number) {
        if (tip == 0 || tip == number) setState(*kinds[number - 1], value);
    }
}

// A kind whose mission is inactive keeps its state. Excluded also needs the kind to be due in
// kLastForcedPiece, or the old state stays; Normal and Forced have no such condition.
void LevelFactory::setState(MissionQuota& kind, State value) {
    if (!MissionManager::isActive(kind.mission)) return;
    if (value != State::Excluded || kind.dueIn(MissionQuota::kLastForcedPiece)) kind.state = value;
}

bool LevelFactory::isExcluded(std::span<MissionQuota* const> group, const EntityProperties& entity) {
    return std::ranges::any_of(group, [&](const MissionQuota* kind) {
        return kind->entityType == entity.Type && kind->state == State::Excluded;
    });
}

void LevelFactory::countForced(MissionQuota& kind, Pooled pooled) {
    setState(kind, State::Forced);
    kind.Kvota += kind.Kvota_locked;
    kind.postoji_u_poolu = pooled;
    kind.postavljen_u_prefabu = Placement::Placed;
}

void LevelFactory::endForcing(std::span<MissionQuota* const> group) {
    for (MissionQuota* kind : group) {
        if (kind->state == State::Forced) setState(*kind, State::Normal);
    }
}

// AllBusy comes from a pool search that met a busy entity of this type. countForced overwrites it,
// so each copy needs a new search of that kind first.
bool LevelFactory::needsCopy(const MissionQuota& kind) const {
    return kind.postoji_u_poolu == Pooled::AllBusy && kind.dueIn(brojacPrefaba);
}

/// Each kind in turn tries the pool and then a copy.
bool LevelFactory::forceEnemyIntoFailingSlot(const SlotProperties& slot) {
    bool taken = false;
    for (MissionQuota* kind : enemyKinds()) {
        if (kind->state != State::Normal) continue;
        // The loop goes on after a placement, because leteciBabuni may still join a slot that is
        // taken.
        for (EntityProperties* enemy : entitiesOf(*pools.enemyPool))
            taken |= forcePooledEnemy(*kind, *enemy, slot, taken);
        taken = taken || forceEnemyCopy(*kind, slot);
    }
    return taken;
}

/// All kinds try the pool before any is copied.
bool LevelFactory::forceEnemyIntoPassingSlot(const SlotProperties& slot) {
    bool taken = false;
    for (EntityProperties* enemy : entitiesOf(*pools.enemyPool)) {
        if (isExcluded(enemyKinds(), *enemy)) continue;
        for (MissionQuota* kind : enemyKinds()) taken |= forcePooledEnemy(*kind, *enemy, slot, taken);
    }
    return taken || std::ranges::any_of(enemyKinds(), [&](MissionQuota* kind) { return forceEnemyCopy(*kind, slot); });
}

bool LevelFactory::forcePooledEnemy(MissionQuota& kind, EntityProperties& enemy, const SlotProperties& slot,
                                    bool slotTaken) {
    if (enemy.Type != kind.entityType || !kind.dueIn(brojacPrefaba)) return false;
    if (slotTaken && &kind != &leteciBabuni) return false;  // A flying baboon will share a slot.

    // Marked as missed before the slot and the pool are tested, so that a refusal by either is
    // remembered for giveUpMissedEnemies. A success turns the mark into Placed.
    kind.postavljen_u_prefabu = Placement::Missed;
    if (!slot.accepts(enemy.Type)) return false;
    if (!enemy.slobodanEntitet) {
        kind.postoji_u_poolu = Pooled::AllBusy;
        return false;
    }
    countForced(kind, Pooled::Used);
    ++enemy.brojPojavljivanja;
    placeEnemy(enemy, slot);
    return true;
}

bool LevelFactory::forceEnemyCopy(MissionQuota& kind, const SlotProperties& slot) {
    if (!needsCopy(kind)) return false;
    countForced(kind, Pooled::Unknown);
    copyEnemy(kind.entityType, slot);
    return true;
}

// A due enemy that found no place forgoes this turn: with a step of 4, a Kvota of 8 becomes 12.
// Its state is not touched.
void LevelFactory::giveUpMissedEnemies() {
    for (MissionQuota* kind : enemyKinds()) {
        if (kind->postavljen_u_prefabu == Placement::Missed && kind->dueIn(brojacPrefaba)) {
            kind->Kvota += kind->Kvota_locked;
        }
    }
}

bool LevelFactory::forceDiamond(const SlotProperties& slot) {
    for (EntityProperties* special : entitiesOf(*pools.specialPool)) {
        for (MissionQuota* kind : diamondKinds()) {
            if (special->Type != kind->entityType || kind->state != State::Normal) continue;
            if (!kind->dueIn(brojacPrefaba)) continue;
            if (kind == &plaviDijamant && !slot.accepts(special->Type)) continue;  // Red and green go anywhere.

            if (!special->slobodanEntitet) {
                // The search goes on, since a later entity of the same type may be free;
                // countForced then replaces this mark.
                kind->postoji_u_poolu = Pooled::AllBusy;
                continue;
            }
            countForced(*kind, Pooled::Used);
            ++special->brojPojavljivanja;
            place(*special, slot);
            return true;
        }
    }
    return std::ranges::any_of(diamondKinds(), [&](MissionQuota* kind) { return forceDiamondCopy(*kind, slot); });
}

/// The copy stays outside the pool and is never released.
bool LevelFactory::forceDiamondCopy(MissionQuota& kind, const SlotProperties& slot) {
    if (!needsCopy(kind) || kind.state != State::Normal) return false;
    countForced(kind, Pooled::Unknown);
    const Vec3 position = &kind == &zeleniDijamant ? slot.object().position() : spotOf(slot);
    // The originals must be listed in type order: types 5, 6 and 7 give the indices 0, 1 and 2.
    const Object& original = *specialsForInstantiate.at(kind.entityType - entity_type::kRedDiamond);
    restoreAll(copyObject(original, position, slot.object().rotation()));
    return true;
}

void LevelFactory::izbrojPosebne() {
    const auto isActive = [](const MissionQuota* kind) { return MissionManager::isActive(kind->mission); };
    brojPosebnihNeprijatelja += static_cast<int>(std::ranges::count_if(enemyKinds(), isActive));
    brojPosebnihDijamanata += static_cast<int>(std::ranges::count_if(diamondKinds(), isActive));
}

bool LevelFactory::proveriDaLiNeprijateljUcestvujeUMisiji(int type) const {
    constexpr int kFirstNumber = 3;
    const MissionQuota* numbered[] = {&leteciBabuni, &boomerangBabuni, &leteceGorile, &kopljeGorile};
    // Types 3 to 6 select the kinds in array order, so 4 gives index 1, boomerangBabuni. Other
    // values return false before the array is read.
    const int index = type - kFirstNumber;
    return index >= 0 && index < std::ssize(numbered) && numbered[index]->state == State::Forced;
}

bool LevelFactory::proveriDaLiDijamantUcestvujeUMisiji(int type) const {
    return std::ranges::any_of(diamondKinds(), [&](const MissionQuota* kind) {
        return kind->entityType == type && kind->state == State::Forced;
    });
}

}  // namespace runner
