#include "physics_hero/screens/own_scenes.h"

#include <algorithm>
#include <array>

namespace roller {
namespace {

/// The screens, then the stages in the order that the stage select lists them.
const std::array<std::string, 7> kOwnScenes{"LogoScreen",  "CharacterSelect", "StageSelect", "Palm Cove",
                                            "Vine Valley", "Sunset Ruins",    "Frost Ridge"};
constexpr int kFirstStage = 3;

}  // namespace

const std::string& ownSceneName(int index) {
    if (index < 0 || index >= static_cast<int>(kOwnScenes.size())) fail("the rolling hero has no scene {}", index);
    return kOwnScenes[index];
}

bool isOwnStage(std::string_view name) {
    return std::find(kOwnScenes.begin() + kFirstStage, kOwnScenes.end(), name) != kOwnScenes.end();
}

std::shared_ptr<const SceneLoad> loadOwnScene(int index, LoadMode mode) {
    return scenes().loadAsync(ownSceneName(index), mode);
}

}  // namespace roller
