#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "level/neighbours.h"
#include "runner/assembly/mission_quota.h"
#include "runner/assembly/pools.h"

namespace runner {

/// Assembles the level while the hero runs: lays pooled terrain pieces end to end, and fills their slots with pooled
/// entities, at random and by the quotas of the level's missions.
class LevelFactory : public Behaviour, public LevelAssembly {
public:
    static void describe(Type<LevelFactory>& type);

    static inline Ref<LevelFactory> instance;
    static inline int level = 1;             ///< Counted over all worlds.
    static inline Ref<Object> GranicaDesno;  ///< The right border of the chain.
    static inline bool trebaFinish = false;  ///< "The finish is due": no further piece is laid.

    /// Lays one more piece, and fills the next one of the queue.
    void Reposition();

    /// "Place the finish": ends the chain's growth and the return of collected things.
    void PostaviFinish();

    /// "Difficulty": derives it from the level and the tour.
    void Tezina();

    /// "Set the first difficulty": draws one chance for all the enemy slots of a piece.
    void postaviInicijalnuTezinu(const LevelPrefabProperties& piece);

    /// "Can be attached": whether the last piece's follower list names that terrain type.
    bool mozeDaSeNakaci(int tipTerena) const;

    /// Like a `Reposition` run, but fills the piece that it has just laid.
    Routine RepositionCoroutine();

    // "Adding" enemies, decoration, coins and specials to a piece, a slot at a time.
    Routine DodavanjeNeprijatelja(Ref<LevelPrefabProperties> piece);
    Routine DodavanjeEnvironment(Ref<LevelPrefabProperties> piece);
    Routine DodavanjeNovcica(Ref<LevelPrefabProperties> piece);
    Routine DodavanjeSpecial(Ref<LevelPrefabProperties> piece);

    /// "Correct the chance for the mission": sets the state of kind `tip` (1 to 7 in the order of `kinds`, 0 for all)
    /// if its mission is active. Only a kind whose target is 1 can be excluded.
    void KorigujVerovatnocuZbogMisije(MissionQuota::State value, int tip);

    /// "Count the special ones": adds the active enemy and diamond missions to the two counts below.
    void izbrojPosebne();

    // "Check whether it takes part in a mission": whether that kind is being forced. Enemies are numbered 3 to 6 here.
    bool proveriDaLiNeprijateljUcestvujeUMisiji(int type) const;
    bool proveriDaLiDijamantUcestvujeUMisiji(int type) const;

    void setDifficulty(int difficulty) override { overallDifficulty = difficulty; }
    void setQuota(MissionKind kind, float quota) override;
    void resetPlacement(MissionKind kind) override;

    int overallDifficulty = 0;
    int brojacPrefaba = 0;             ///< The ordinal of the piece being filled, from 1.
    int brojPosebnihNeprijatelja = 0;  ///< See `izbrojPosebne`.
    int brojPosebnihDijamanata = 0;

    // A power-up that the hero has collected is not offered again.
    bool magnetCollected = false;
    bool doubleCoinsCollected = false;
    bool shieldCollected = false;

private:
    using Entities = std::vector<EntityProperties*>;

    static constexpr size_t kEnemyKindCount = 4;

    void onCreate() override;
    void onStart() override;

    // The chain, in level_factory.cpp.
    void layStartPieces();
    void layFinish();
    void attach(Object& piece);
    void lay(LevelPrefabProperties& piece);
    Ref<LevelPrefabProperties> chooseNextPiece();
    Ref<LevelPrefabProperties> takeFromQueue();
    Routine RepositionAndFillStuffCoroutine();
    Routine extendChain(bool throughQueue);
    void readChanceRange();

    // Slots, in filling.cpp.
    void fillEnemySlot(const SlotProperties& slot);
    void fillEnvironmentSlot(const SlotProperties& slot);
    void fillCoinSlot(const SlotProperties& slot);
    void fillSpecialSlot(const SlotProperties& slot);
    bool withholdsPowerUp(const EntityProperties& special) const;
    Vec3 spotOf(const SlotProperties& slot) const;
    void place(EntityProperties& entity, const SlotProperties& slot, float turn = 0) const;
    void placeEnemy(EntityProperties& enemy, const SlotProperties& slot) const;
    void copyEnemy(int type, const SlotProperties& slot) const;

    // Quotas, in mission_quotas.cpp. Those that return a flag tell whether they filled the slot.
    bool forceEnemyIntoFailingSlot(const SlotProperties& slot);
    bool forceEnemyIntoPassingSlot(const SlotProperties& slot);
    bool forcePooledEnemy(MissionQuota& kind, EntityProperties& enemy, const SlotProperties& slot, bool slotTaken);
    bool forceEnemyCopy(MissionQuota& kind, const SlotProperties& slot);
    bool forceDiamond(const SlotProperties& slot);
    bool forceDiamondCopy(MissionQuota& kind, const SlotProperties& slot);
    bool needsCopy(const MissionQuota& kind) const;
    void giveUpMissedEnemies();
    static void countForced(MissionQuota& kind, MissionQuota::Pooled pooled);
    static void endForcing(std::span<MissionQuota* const> group);
    static void setState(MissionQuota& kind, MissionQuota::State value);
    static bool isExcluded(std::span<MissionQuota* const> group, const EntityProperties& entity);
    std::span<MissionQuota* const> enemyKinds() const { return std::span(kinds).first(kEnemyKindCount); }
    std::span<MissionQuota* const> diamondKinds() const { return std::span(kinds).subspan(kEnemyKindCount); }

    bool NormalEnv = false;  ///< Entities stand on the 3D ground below their slot.
    Ref<Object> terrainPool;
    int terenaUPocetku = 0;                           ///< The number of pieces laid at the start.
    std::vector<Ref<LevelPrefabProperties>> teren;    ///< The pieces that those are drawn from.
    std::vector<Ref<Object>> enemiesForInstantiate;   ///< Templates, by type from 1.
    std::vector<Ref<Object>> specialsForInstantiate;  ///< Templates of the red, blue and green diamond.

    EntityPools pools;
    int tour = 1;
    int dg = 0;  ///< The lower bound of an enemy slot's chance.
    int gg = 0;  ///< Its upper bound, which is excluded.

    std::vector<int> TereniKojiMoguDaDodju;                  ///< The terrain types that may come next.
    std::vector<Ref<LevelPrefabProperties>> prefaboviUIgri;  ///< The fill queue: every piece laid.
    size_t aktivniPrefabUIgri = 0;                           ///< The next of them to fill.

    /// The play time at which the previous piece was laid. A scene starts it at the length of its opening, which would
    /// otherwise count as dawdling.
    float vremeTriggeraPoslednjegPrefaba = 0;

    MissionQuota leteciBabuni{MissionKind::RobotFly, entity_type::kFlyingBaboon};
    MissionQuota leteceGorile{MissionKind::FlyGorilla, entity_type::kFlyingGorilla};
    MissionQuota boomerangBabuni{MissionKind::RobotRoll, entity_type::kBoomerangBaboon};
    MissionQuota kopljeGorile{MissionKind::SpearGorilla, entity_type::kSpearGorilla};
    MissionQuota plaviDijamant{MissionKind::BlueDiamonds, entity_type::kBlueDiamond};
    MissionQuota crveniDijamant{MissionKind::RedDiamonds, entity_type::kRedDiamond};
    MissionQuota zeleniDijamant{MissionKind::GreenDiamonds, entity_type::kGreenDiamond};
    const std::array<MissionQuota*, 7> kinds{&leteciBabuni,  &leteceGorile,   &boomerangBabuni, &kopljeGorile,
                                             &plaviDijamant, &crveniDijamant, &zeleniDijamant};
    bool prviPrefab = true;  ///< The first piece is still being filled.
};

/// Removes one item, drawn uniformly, from a list that is not empty.
template <class Item>
Item takeAtRandom(std::vector<Item>& items) {
    const auto drawn = items.begin() + randomInt(0, static_cast<int>(items.size()));
    Item item = *drawn;
    items.erase(drawn);
    return item;
}

}  // namespace runner
