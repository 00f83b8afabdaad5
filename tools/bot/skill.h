#pragma once

#include <string_view>

namespace bot {

/// How much of the track a player attends to. Whatever it overlooks it still gets by chance, and it overlooks no
/// danger.
struct Skill {
    std::string_view name;
    float targets;   ///< The share of the track on which it goes for what the missions count.
    float treasure;  ///< The share on which it also goes for everything else that scores.
};

inline constexpr Skill kSkills[] = {{"good", 1, 1}, {"middling", 0.85f, 0.5f}, {"weak", 0.85f, 0}};

/// How the bot plays from now on.
inline Skill skill = kSkills[0];

}  // namespace bot
