#pragma once

#include "kelvane/core/spline/bezier_path.h"
#include "kelvane/stage/set_objects/oriskel_object.h"

namespace kelvane {

class StruggleEndCollision;

/// The start of a stretch where the hero is pushed slowly along `bezierPath`, as against a gale, until it reaches the
/// paired end volume, which this one arms.
class StruggleStartCollision : public OriskelObject {
public:
    static void describe(Type<StruggleStartCollision>& type);

    void StateStruggle();
    void StateStruggleStart() {}
    void StateStruggleEnd() {}

    Ref<StruggleEndCollision> struggleEndCollision;
    Ref<BezierPath> bezierPath;
    float velocity = 10;

protected:
    void onTriggerEnter3D(Collider3D& other) override;
};

/// The end of the stretch: while armed it lets the hero fall free, and disarms itself.
class StruggleEndCollision : public OriskelObject {
public:
    static void describe(Type<StruggleEndCollision>& type) { OriskelObject::describe(type); }

protected:
    void onTriggerEnter3D(Collider3D& other) override;
};

}  // namespace kelvane
