#pragma once

#include <vector>

#include "physics_hero/common.h"

namespace roller {

/// Where a stage puts its hero: the one chosen on the character select, found by name among `Heroes`, or else
/// `PlayerObject`. The choice is used once.
class SpawnCharacter : public Behaviour {
public:
    static void describe(Type<SpawnCharacter>& type);

    Ref<Object> PlayerObject;         ///< Template of the hero used when none was chosen.
    std::vector<Ref<Object>> Heroes;  ///< Templates named as the character select names its heroes.

    /// What the placed hero's rig is called, wherever its template came from.
    static constexpr std::string_view kPlacedName = "Rig";

private:
    void onCreate() override;
    Ref<Object> chosen() const;
};

}  // namespace roller
