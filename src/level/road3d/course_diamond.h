#pragma once

#include "level/common.h"
#include "level/missions/mission_kind.h"

namespace level {

/// A gem on a 3D course that turns slowly and bobs; the hero takes it by touch, for points and the diamond missions,
/// as the runner takes the diamonds of its track. Once taken it stays gone for the run.
class CourseDiamond : public Behaviour {
public:
    static void describe(Type<CourseDiamond>& type);

private:
    void onCreate() override;
    void onUpdate() override;
    void onTriggerEnter3D(Collider3D& other) override;

    std::string colour = "blue";  ///< red, blue or green: which coloured mission it also counts for.
    Ref<Object> gem;              ///< What turns and bobs; the trigger stays put.

    MissionKind kind = MissionKind::BlueDiamonds;
    float restHeight = 0;
    float phase = 0;  ///< Seconds; set from the position, so that a row of gems does not bob in step.
};

}  // namespace level
