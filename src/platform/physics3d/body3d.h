#pragma once

#include <memory>
#include <vector>

#include "platform/scene/type.h"

class btCollisionObject;
class btCompoundShape;
class btRigidBody;

namespace platform {

class Collider3D;

/// A choice of the three axes; in a scene "x, z", "all" or "" for none.
struct Axes {
    bool x = false, y = false, z = false;
};

void parseValue(std::string_view text, Axes& axes);

/// How `Body3D::addForce` takes its vector.
enum class ForceMode {
    Force,           ///< Newtons, over the next step.
    Acceleration,    ///< Units a second squared over the next step, whatever the mass.
    Impulse,         ///< A change of momentum at the next step.
    VelocityChange,  ///< A change of velocity at the next step, whatever the mass.
};

/// Moves and turns its object under gravity, forces and contacts. The solid colliders of the object and of its
/// descendants (down to the next body) are its shape. Setting the object's position or rotation carries the body
/// there at once, without a sweep; so does moving a parent.
class Body3D : public Component {
public:
    static void describe(Type<Body3D>& type);

    Body3D();
    ~Body3D() override;

    /// Queued until the next step; forces add up and last that step. A kinematic body ignores them.
    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);

    /// A push away from `origin` that falls from `force` at the origin to nothing at `radius` (everywhere the same
    /// when `radius` is 0). `upwards` lowers the origin by that much, which throws bodies up.
    void addExplosionForce(float force, Vec3 origin, float radius, float upwards = 0,
                           ForceMode mode = ForceMode::Force);

    /// A kinematic body moves by its velocity, or wherever it is put, and carries what stands on it. It ignores
    /// gravity, forces and contacts. Becoming kinematic stops it.
    bool kinematic() const { return kinematic_; }
    void setKinematic(bool kinematic);

    /// A sleeping body stands still at no cost until something touches it, or a force or a velocity wakes it.
    void sleep();
    void wakeUp();
    bool isSleeping() const;

    Vec3 velocity{0};         ///< Units a second; writing it acts at once and keeps queued forces.
    Vec3 angularVelocity{0};  ///< Radians a second about each world axis.
    float mass = 1;
    float drag = 0;  ///< Each step divides the velocity by 1 + drag x step.
    float angularDrag = 0.05f;
    bool useGravity = true;
    Axes freezeRotation;      ///< World axes about which contacts and forces never turn it.
    bool interpolate = true;  ///< Outside the fixed steps, the object stands between its last two stepped poses.

private:
    friend class World3D;
    friend Collider3D* colliderAt(const btCollisionObject* volume, int index);

    void onEnable() override;
    void onDisable() override;

    /// Takes over a pose that somebody else has given the object; tells whether there was one.
    bool followObject();
    void show(Vec3 position, Quat rotation);
    void configure();
    void beforeStep(Vec3 gravity);
    void substep(float progress);  ///< Before each of the parts of a step; `progress` is where that part ends.
    void afterStep();
    Mat4 pose() const { return composeMatrix(current_, currentTurn_, Vec3(1)) * offset_; }

    bool kinematic_ = false;
    bool sleepy_ = false;  ///< Asked to sleep before the next step.
    Vec3 force_{0};        ///< Newtons.
    Vec3 stepForce_{0};    ///< That of the running step.
    Vec3 velocityChange_{0};
    Vec3 velocityBefore_{0};  ///< At the start of the last step.
    Vec3 seenVelocity_{0};    ///< What the last step left, to tell a write from it.

    Vec3 previous_{0}, current_{0}, shown_{0};  ///< Positions: where the last step began and ended, and as last shown.
    Quat previousTurn_{kNoRotation}, currentTurn_{kNoRotation}, shownTurn_{kNoRotation};

    // The shape, rebuilt when a part changes.
    bool shapeStale_ = true;
    std::vector<Collider3D*> parts_;
    std::unique_ptr<btCompoundShape> compound_;
    Mat4 offset_{1};                          ///< The Bullet body's frame in the object's, without scale.
    bool placedByHand_ = false;               ///< A kinematic body was put somewhere since the last step.
    Mat4 kinematicFrom_{1}, kinematicTo_{1};  ///< Its Bullet poses at the start and the end of the running step.
    std::unique_ptr<btRigidBody> native_;
};

}  // namespace platform
