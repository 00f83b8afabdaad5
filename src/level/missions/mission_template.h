#pragma once

#include "level/common.h"
#include "level/missions/mission_kind.h"

namespace level {

/// One level's record in the mission table.
struct MissionTemplate {
    /// By position: 13 targets, the three-star score, 15 descriptions. Throws for a record that lacks any of them.
    static MissionTemplate read(const XmlElement& record);

    int target(MissionKind kind) const;

    /// "The description in the right language": the chosen one. Empty for a code that has none.
    std::string IspisiDescriptionNaIspravnomJeziku() const;

    // Targets; 0 or less is no mission of that kind.
    int robot_walk = 0;
    int robot_fly = 0;
    int robot_roll = 0;
    int gorilla = 0;
    int fly_gorilla = 0;
    int koplje_gorilla = 0;  ///< Spear gorillas.
    int diamonds = 0;
    int coins = 0;
    int distance = 0;
    int barrels = 0;
    int red_diamonds = 0;
    int blue_diamonds = 0;
    int green_diamonds = 0;

    int points = 0;  ///< The three-star score.
    std::string level;
    std::string hero;    ///< Names the rig that plays the level.
    std::string course;  ///< The course that a 3D rig brings; empty for the runner.
    std::string island;  ///< Whose sky and colours the course takes: by default, the course's name.

    // One line for each mission.
    std::string description_en, description_us, description_es, description_ru, description_pt, description_pt_br,
        description_fr, description_tha, description_zh, description_tzh, description_ger, description_it,
        description_srb, description_tur, description_kor;
};

}  // namespace level
