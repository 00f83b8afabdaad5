#pragma once

#include "level/common.h"

namespace level {

/// Lets a gameplay scene play any level: places the rig (hero, camera, terrain and pools) that the level's mission
/// record names, dressed in the scene's scenery. A 3D rig also gets the record's course, and brings its own sky in
/// place of the scene's flat backdrop, which is the runner's.
class RigPlacer : public Behaviour {
public:
    static void describe(Type<RigPlacer>& type);

private:
    void onCreate() override;
    void onStart() override;

    std::string scenery;
    Ref<Object> backdrop;
    bool flat = true;  ///< The rig is the runner's.
};

}  // namespace level
