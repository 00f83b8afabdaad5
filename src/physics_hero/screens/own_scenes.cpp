#include "physics_hero/screens/own_scenes.h"

#include <array>

namespace roller {
namespace {

/// The screens, then the stages in the order that the stage select lists them.
const std::array<std::string, 7> kOwnScenes{"LogoScreen",  "CharacterSelect", "StageSelect", "Palm Cove",
                                            "Vine Valley", "Sunset Ruins",    "Frost Ridge"};

}  // namespace

const std::string& ownSceneName(int index) {
    if (index < 0 || index >= static_cast<int>(kOwnScenes.size())) fail("the rolling hero has no scene {}", index);
    return kOwnScenes[index];
}

std::shared_ptr<const SceneLoad> loadOwnScene(int index, LoadMode mode) {
    return scenes().loadAsync(ownSceneName(index), mode);
}

}  // namespace roller
