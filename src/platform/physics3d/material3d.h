#pragma once

#include <string>
#include <string_view>

namespace platform {

/// How a surface rubs and bounces. Behaviours tell grounds apart by the name: "Ice" exactly, or any "Stone".
/// In a scene: "Ice, 0.02, 0", the name then friction and bounce, both optional.
struct PhysicsMaterial {
    std::string name;
    float friction = 0.6f;  ///< Two surfaces rub with the geometric mean of their frictions.
    float bounce = 0;       ///< Share of the speed kept in a bounce; two surfaces take the larger.

    bool named(std::string_view exactly) const { return name == exactly; }
    bool nameContains(std::string_view part) const { return name.find(part) != std::string::npos; }
};

void parseValue(std::string_view text, PhysicsMaterial& material);

}  // namespace platform
