#pragma once

#include "level/neighbours.h"

namespace level {

/// An enemy's hit points. Its death frees its spawner and, once a life, counts for the score and the missions.
class EnemyHealth : public Behaviour {
public:
    static void describe(Type<EnemyHealth>& type);

    void DealDamage(int Damage);

    /// "Reset the baboon": brings a dead enemy back for reuse, with the hit points it was left with.
    void ResetujBabuna();

    // What the kill counts as: the first of these that is set.
    bool robot_walk = false;
    bool robot_fly = false;
    bool robot_roll = false;
    bool barrel = false;

    bool count = false;  ///< The kill of this life has been counted.
    int MaxHealth = 1;
    int HP = 0;
    Ref<EnemySpawner> SpawnReference;

private:
    void onCreate() override { HP = MaxHealth; }
    std::optional<MissionKind> kind() const;
};

}  // namespace level
