/*
 * Reads a material from one to three parts between commas.
 */
#include "platform/physics3d/material3d.h"

#include "platform/core/error.h"
#include "platform/scene/fields.h"

namespace platform {

void parseValue(std::string_view text, PhysicsMaterial& material) {
    const std::vector<std::string_view> parts = splitList(text, ',');
    if (parts.empty() || parts.size() > 3) fail("\"{}\" is not a name, a friction and a bounce", text);
    // Replacing the whole struct first means "Ice, 0.02" ends with a bounce of 0, whatever it held
    // before.
    material = {.name = std::string(trim(parts[0]))};
    if (parts.size() > 1) parseValue(parts[1], material.friction);
    if (parts.size() > 2) parseValue(parts[2], material.bounce);
}

}  // namespace platform
