/*
 * Places the rig of the played mission record during creation, then in `onStart` hides the scene's
 * backdrop if that record named a course. `flat` carries this choice from the first step to the
 * second.
 */
#include "level/rig_placer.h"

#include "level/missions/mission_manager.h"

namespace level {

void RigPlacer::describe(Type<RigPlacer>& type) {
    constexpr int kBeforeOtherBehaviours = -500;  // They look for the hero and the camera.
    type.order(kBeforeOtherBehaviours);
    type.field("scenery", &RigPlacer::scenery);
    type.field("backdrop", &RigPlacer::backdrop);
}

void RigPlacer::onCreate() {
    const MissionTemplate& record = MissionManager::playedRecord();
    PrefabParameters parameters{{"scenery", scenery}};
    if (!record.course.empty()) {
        parameters["course"] = record.course;
        parameters["island"] = record.island;
    }
    placePrefab("rigs/" + record.hero, {}, parameters);
    // Has to be set before `onStart` reads it.
    flat = record.course.empty();
}

void RigPlacer::onStart() {
    if (backdrop && !flat) backdrop->setActive(false);
}

}  // namespace level
