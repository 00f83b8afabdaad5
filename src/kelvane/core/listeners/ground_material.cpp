/*
 * Reads one ground from a scene's text, cutting it at each '|' and passing the clip names to the
 * parser for sounds.
 */
#include "kelvane/core/listeners/ground_material.h"

namespace kelvane {

void parseValue(std::string_view text, GroundMaterial& value) {
    const std::vector<std::string_view> parts = splitList(text, '|');
    if (parts.size() != 5) fail("a ground needs a label, a material, footsteps, a landing and a brake: \"{}\"", text);
    // Assigning a fresh value also empties the footstep list, so parsing into a used ground
    // doesn't add to its old clips.
    value = GroundMaterial{.Name = std::string(parts[0]), .physicMaterial = std::string(parts[1])};
    for (const std::string_view step : splitWords(parts[2])) parseValue(step, value.footstep.emplace_back());
    parseValue(parts[3], value.land);
    parseValue(parts[4], value.brake);
}

}  // namespace kelvane
