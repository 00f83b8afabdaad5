#pragma once

#include "level/common.h"
#include "level/missions/mission_kind.h"

/// What this layer needs of the layers above it. A behaviour inherits one of these beside `Behaviour` and, where the
/// interface has a `current`, sets that to itself when it is created. Each of them may be absent from a scene.
namespace level {

enum class PowerUp { DoubleCoins, Magnet, Shield };

/// Whichever hero plays the level.
class Hero {
public:
    static inline Ref<Hero> current;

    virtual ~Hero() = default;

    /// From now on, and again after a revive, reports its distance to `MissionManager::DistanceEvent`.
    virtual void startMeasuringDistance() = 0;

    /// The level is won: nothing may move or hurt the hero any more.
    virtual void stopOnWin() = 0;

    /// Dead, and waiting for the level to end: a goal or a pickup that it still reaches counts for nothing.
    virtual bool fallen() const { return false; }

    /// The player has paid to go on. Only a hero that asks for the keep-playing offer needs this.
    virtual void revive() {}

    /// Does what picking that power-up up does.
    virtual void applyPowerUp(PowerUp /*powerUp*/) {}
};

/// What builds a level while it is played. It calls `MissionManager::setLevelMissions` itself when it starts.
class LevelAssembly {
public:
    static inline Ref<LevelAssembly> current;

    virtual ~LevelAssembly() = default;

    /// From 1 to 16.
    virtual void setDifficulty(int difficulty) = 0;

    /// Sets both the quota and the quota step of a kind that has them, in pieces of terrain per placement.
    virtual void setQuota(MissionKind kind, float quota) = 0;

    /// Puts the kind's placement state back to 0, now that its mission is done.
    virtual void resetPlacement(MissionKind kind) = 0;
};

struct TutorialTriggers {
    /// "Collider placed": the tutorial screens can be tapped away.
    static inline bool postavljenCollider = false;
};

/// The outfit shop of the running scene.
class OutfitShop {
public:
    static inline Ref<OutfitShop> current;

    virtual ~OutfitShop() = default;

    virtual void OcistiMajmuna() = 0;                ///< Undresses the figure.
    virtual void ObuciMajmunaNaStartu() = 0;         ///< Dresses the figure in the stored outfit.
    virtual void SviItemiInvetory() = 0;             ///< Rebuilds the lists of owned items.
    virtual void PobrisiSveOtkljucanoIzShopa() = 0;  ///< Empties the lists of locked items.
    virtual void RefresujImenaItema() = 0;           ///< Reads the items' names again.

    /// Switches on the hat, shirt and backpack lists.
    virtual void showCustomiseTabs() = 0;

    /// Sets the three worn indices, where -1 is none, and nothing else.
    virtual void setWornIndices(int hat, int shirt, int backpack) = 0;
    virtual Color shirtColor(int shirt) const = 0;
};

/// What makes an enemy and replaces it after its death.
struct EnemySpawner {
    virtual ~EnemySpawner() = default;

    bool HasSpawned = false;  ///< An enemy of its making is alive.
    float counter = 0;        ///< Seconds towards the next one.
};

}  // namespace level
