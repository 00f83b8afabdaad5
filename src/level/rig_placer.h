#pragma once

#include "level/common.h"

namespace level {

/// Lets a gameplay scene play any level: places the rig (hero, camera, terrain and pools) that the level's mission
/// record names, dressed in the scene's scenery. A 3D rig also gets the record's course.
class RigPlacer : public Behaviour {
public:
    static void describe(Type<RigPlacer>& type);

private:
    void onCreate() override;

    std::string scenery;
};

}  // namespace level
