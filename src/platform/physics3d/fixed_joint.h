#pragma once

#include <memory>

#include "platform/physics3d/body3d.h"

class btFixedConstraint;

namespace platform {

/// Holds the body of its object where it stands against `connectedBody`, or against the world when there is
/// none. A pull beyond `breakForce` breaks it for good; a new connection mends it.
class FixedJoint : public Component {
public:
    static void describe(Type<FixedJoint>& type);

    FixedJoint();
    ~FixedJoint() override;

    /// Takes effect at the next step, holding the two as they stand then.
    void connect(Ref<Body3D> other);
    void disconnect();

    bool isBroken() const;
    Ref<Body3D> connectedBody() const { return connectedBody_; }
    bool attached(const Body3D& body) const;

    float breakForce = kUnlimitedForce;  ///< Newtons.

    static constexpr float kUnlimitedForce = 3.4e38f;

private:
    friend class World3D;

    void onEnable() override;
    void onDisable() override;

    Ref<Body3D> connectedBody_;
    bool holding_ = true;
    bool broken_ = false;
    Body3D* heldBody_ = nullptr;  ///< The two that `native_` holds.
    Body3D* heldOther_ = nullptr;
    std::unique_ptr<btFixedConstraint> native_;
};

}  // namespace platform
