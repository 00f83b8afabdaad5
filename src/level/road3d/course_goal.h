#pragma once

#include "level/common.h"

namespace level {

/// The end of a 3D course: a trigger across the road that wins the level when the hero reaches it, as the runner's
/// finish line does. Its size is its box collider's.
class CourseGoal : public Behaviour {
public:
    static void describe(Type<CourseGoal>& type);

private:
    void onTriggerEnter3D(Collider3D& other) override;

    bool reached = false;
};

/// Whether the collider belongs to the living hero, the object tagged "Player": its own or its body's.
bool isHero(const Collider3D& collider);

}  // namespace level
