/*
 * Keeps one controller alive across scenes and loads screens and stages by their index among the
 * hero's own scenes. The first controller created becomes `Instance`; a later one destroys its
 * object, though its `onCreate` still goes on to ask for the stage select and deactivate the hero.
 */
#include "physics_hero/screens/scene_controller.h"

#include "physics_hero/motor/player_motor.h"
#include "physics_hero/screens/loading_screen_control.h"
#include "physics_hero/screens/own_scenes.h"

namespace roller {
namespace {

constexpr std::string_view kLoadingScreen = "Stage Loading";

}  // namespace

void SceneController::describe(Type<SceneController>& type) {
    type.operation("LoadGameplay", &SceneController::LoadGameplay);
    type.operation("LoadStageLoading", &SceneController::LoadStageLoading);
    type.operation("LoadStage", &SceneController::LoadStage);
}

void SceneController::onCreate() {
    if (Instance) {
        object().destroy();
    } else {
        object().persist();
        Instance = Ref<SceneController>(this);
    }
    LoadGameplay();
    if (const Ref<Object> hero = tryFindTagged("Player")) {
        Player = hero->tryGet<PlayerMotor>();
        hero->setActive(false);
    }
}

void SceneController::LoadGameplay() {
    // Asked for from the stage select itself, it would open it again in every frame.
    if (scenes().currentName() == ownSceneName(kOwnStageSelect)) return;
    loadOwnScene(kOwnStageSelect);
}

void SceneController::LoadStageLoading(int index) {
    // Set before the load, as the loading screen copies it in its `onStart`.
    LoadingScreenControl::StageToLoad = index;
    scenes().load(kLoadingScreen, LoadMode::Added);
}

void SceneController::LoadStage(int index) {
    // With 3 loaded last, asking for 4 unloads Palm Cove before Vine Valley is added.
    if (LastLoadedLevel >= 0) scenes().unload(ownSceneName(LastLoadedLevel));
    loadOwnScene(index, LoadMode::Added);
    LastLoadedLevel = index;
}

}  // namespace roller
