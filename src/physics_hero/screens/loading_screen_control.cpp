#include "physics_hero/screens/loading_screen_control.h"

#include "level/texts/text_effects.h"
#include "physics_hero/screens/own_scenes.h"

namespace roller {

void LoadingScreenControl::describe(Type<LoadingScreenControl>& type) {
    type.field("Anim", &LoadingScreenControl::Anim);
    type.field("LoadingStart", &LoadingScreenControl::LoadingStart);
    type.field("StageName1txt", &LoadingScreenControl::StageName1txt);
    type.field("StageName2txt", &LoadingScreenControl::StageName2txt);
}

void LoadingScreenControl::onStart() {
    LevelToLoad = StageToLoad;
    StageLoaded = false;  // A stage opened earlier may have left it raised.
    if (StageName1txt) setText(*StageName1txt, StageName1);
    if (StageName2txt) setText(*StageName2txt, StageName2);
}

void LoadingScreenControl::onFixedUpdate() {
    ++count;
    // Beside this screen, so that the screen lives on while the stage arrives; the stage is loaded once.
    if (count == LoadingStart) loadOwnScene(LevelToLoad, LoadMode::Added);
    if (!over) {
        if (!StageLoaded) return;
        over = true;
        StageLoaded = false;
    }
    ++endCount;
    if (endCount == kOutroStep && Anim) Anim->setInt("Action", 1);
    if (endCount == kLeaveStep) scenes().unload(scenes().sceneOf(object()));
}

}  // namespace roller
