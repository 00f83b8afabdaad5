#pragma once

#include "platform/scene/type.h"

class b2Body;

namespace platform {

/// Moves its object in x and y under gravity, forces and contacts; it never turns it. The colliders of the object and
/// of its descendants are its shape. Setting the object's position carries the body there without a sweep.
class Body2D : public Component {
public:
    static void describe(Type<Body2D>& type);

    /// A continuous force for the length of the next step. Forces add up, and a kinematic body ignores them.
    void addForce(Vec2 force) { force_ += force; }

    /// A kinematic body moves by its velocity alone. Becoming kinematic stops it.
    bool kinematic() const { return kinematic_; }
    void setKinematic(bool kinematic);

    Vec2 velocity{0};  ///< Units a second; a step caps it at 100.
    float mass = 1;
    float drag = 0;  ///< Each step divides the velocity by 1 + drag x step.
    float gravityScale = 1;
    bool interpolate = true;  ///< Outside the fixed steps, the object stands between its last two stepped positions.

private:
    friend class World2D;

    void onEnable() override;
    void onDisable() override;

    /// Takes over a position that somebody else has given the object.
    void followObject();
    void show(Vec2 position);
    void beforeStep();
    void afterStep();

    bool kinematic_ = false;
    Vec2 force_{0};
    Vec2 previous_{0};  ///< Where the last step started.
    Vec2 current_{0};
    Vec2 shown_{0};  ///< Where the object was last put or seen.
    b2Body* native_ = nullptr;
};

}  // namespace platform
