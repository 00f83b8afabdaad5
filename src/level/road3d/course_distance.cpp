/*
 * Measures from where the main camera stands in `onStart`, so a course may begin at any x.
 */
#include "level/road3d/course_distance.h"

#include "level/missions/mission_manager.h"

namespace level {

void CourseDistance::describe(Type<CourseDistance>& /*type*/) {}

float CourseDistance::distanceFor(float travelled) {
    // Both numbers are cut before the division: 11.9 units give 11 / 4 = 2.
    return static_cast<float>(static_cast<int>(travelled) / static_cast<int>(kUnitsPerDistance));
}

void CourseDistance::onStart() {
    startX = Camera::main().object().position().x;
}

void CourseDistance::onUpdate() {
    distance = distanceFor(Camera::main().object().position().x - startX);
    MissionManager::DistanceEvent(distance);
}

}  // namespace level
