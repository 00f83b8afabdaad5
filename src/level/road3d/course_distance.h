#pragma once

#include "level/common.h"

namespace level {

/// The distance mission on a 3D course, for a rig whose hero does not measure its own run: one for every 4 units
/// that the main camera has come along x since play began, reported every frame. A level without a distance mission
/// ignores the reports.
class CourseDistance : public Behaviour {
public:
    static void describe(Type<CourseDistance>& type);

    static constexpr float kUnitsPerDistance = 4;

    /// Whole distance units for a camera that has come `travelled` units, cut toward zero.
    static float distanceFor(float travelled);

    float distance = 0;  ///< The latest report.

private:
    void onStart() override;
    void onUpdate() override;

    float startX = 0;
};

}  // namespace level
