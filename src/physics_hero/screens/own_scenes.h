#pragma once

#include "physics_hero/common.h"

namespace roller {

/// The rolling hero's screens count their scenes from 0 among themselves: 0 is the title, where quitting a stage
/// returns, 1 follows the title, 2 is the stage select, where a finished stage leads, and 3 on are stages. Each
/// stands for a scene of the game's list past the runner's, so that no screen of this side leads into the runner's
/// menus or back to the boot scene.
const std::string& ownSceneName(int index);

/// Whether the scene of that name is one of the stages above.
bool isOwnStage(std::string_view name);

inline constexpr int kOwnTitle = 0;
inline constexpr int kOwnStageSelect = 2;

/// Loads one of the scenes above. Throws for an index outside them.
std::shared_ptr<const SceneLoad> loadOwnScene(int index, LoadMode mode = LoadMode::Single);

}  // namespace roller
