#include "physics_hero/screens/own_scenes.h"

#include <array>

namespace roller {
namespace {

/// The stages are the hero's practice course until its own courses are built.
const std::array<std::string, 4> kOwnScenes{"LogoScreen", "CharacterSelect", "StageSelect", "roller_sandbox"};

}  // namespace

const std::string& ownSceneName(int index) {
    if (index < 0 || index >= static_cast<int>(kOwnScenes.size())) fail("the rolling hero has no scene {}", index);
    return kOwnScenes[index];
}

std::shared_ptr<const SceneLoad> loadOwnScene(int index, LoadMode mode) {
    return scenes().loadAsync(ownSceneName(index), mode);
}

}  // namespace roller
