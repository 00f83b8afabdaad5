#include "physics_hero/screens/stage_complete_control.h"

#include "physics_hero/screens/own_scenes.h"

namespace roller {

void StageConpleteControl::describe(Type<StageConpleteControl>& type) {
    type.field("End", &StageConpleteControl::End);
    type.field("LevelToGoNext", &StageConpleteControl::LevelToGoNext);
    type.field("Anim", &StageConpleteControl::Anim);
}

void StageConpleteControl::onUpdate() {
    counter += deltaTime();
    if (counter > End && Anim) Anim->setInt("Action", 1);
    // Asked for in every frame, the load still happens once.
    if (counter > End + kLeaveAfter) loadOwnScene(LevelToGoNext);
}

}  // namespace roller
