#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/common.h"

namespace kelvane {

/// The hero's feet on one kind of ground: it stands for every ground whose physics material's name contains
/// `physicMaterial`. In a scene: "Grass | Grass | step_1 step_2 step_3 | landing | brake", the label, the material's
/// name, the footstep clips, the landing clip and the braking clip.
struct GroundMaterial {
    std::string Name;
    std::string physicMaterial;
    std::vector<SoundName> footstep;
    SoundName land;
    SoundName brake;
};

void parseValue(std::string_view text, GroundMaterial& value);

}  // namespace kelvane
