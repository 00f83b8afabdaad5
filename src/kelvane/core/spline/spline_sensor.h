#pragma once

#include "kelvane/core/spline/bezier_path.h"

namespace kelvane {

/// A trigger under the hero that tells which rail or path it is inside: while it stays in contact with a collider
/// whose object has a path, and holds none, it takes that path; when any contact ends, it forgets it, and takes a
/// remaining one at the next contact update.
class SplineSensor : public Behaviour {
public:
    Ref<BezierPath> bezierPath;

private:
    void onTriggerStay3D(Collider3D& other) override;
    void onTriggerExit3D(Collider3D& other) override;
};

}  // namespace kelvane
