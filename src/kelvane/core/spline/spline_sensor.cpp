/*
 * Holds the first path met and keeps it over later ones until a contact ends.
 */
#include "kelvane/core/spline/spline_sensor.h"

namespace kelvane {

void SplineSensor::onTriggerStay3D(Collider3D& other) {
    if (!bezierPath) bezierPath = other.object().tryGet<BezierPath>();
}

void SplineSensor::onTriggerExit3D(Collider3D& /*other*/) {
    bezierPath = nullptr;
}

}  // namespace kelvane
