#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/core/service.h"
#include "platform/physics3d/body3d.h"
#include "platform/physics3d/casts3d.h"
#include "platform/physics3d/settings3d.h"

class btCollisionObject;
class btCollisionShape;

namespace platform {

class FixedJoint;

/// Keeps Bullet in step with the scene. Bullet solves the solid contacts; trigger contacts are searched here, with
/// a sweep of what moved, because Bullet would miss a thin gate that a fast body crosses within one step. For the
/// physics module only.
class World3D : public Service {
public:
    World3D();
    ~World3D() override;

    const Rules3D& rules() const { return rules_; }
    void setRules(const Rules3D& rules);

    void add(Body3D& body);
    void remove(Body3D& body);
    void add(FixedJoint& joint);
    void remove(FixedJoint& joint);
    void release(FixedJoint& joint);

    /// The collider is brought up to date before the next cast or step.
    void queue(Collider3D& collider);

    /// Takes the collider out of Bullet. Its contacts go on if it is back by the next step.
    void withdraw(Collider3D& collider);
    void refreshMaterial(Collider3D& collider);

    std::optional<Hit3D> raycast(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers);
    std::optional<Hit3D> sphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers,
                                    Triggers triggers);
    std::vector<Ref<Collider3D>> overlapSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers);

private:
    struct Bullet;

    struct Contact {
        Ref<Collider3D> older, younger;
        int olderEpoch = 0, youngerEpoch = 0;
        bool trigger = false;
        float time = 1;                      ///< When in the step it began, from 0 to 1.
        std::vector<ContactPoint3D> points;  ///< Normals towards the older collider.
        Vec3 olderVelocity{0}, youngerVelocity{0};
    };

    /// By the serials of the two colliders, which gives callbacks the same order in every run.
    using Contacts = std::map<std::pair<uint64_t, uint64_t>, Contact>;

    void beginFrame() override;
    void fixedStep() override;
    void beforeUpdate() override;
    void sceneUnloaded() override;

    void sync();
    void place(Collider3D& collider);
    void standAlone(Collider3D& collider);
    void rebuild(Body3D& body);
    void step();
    void holdJoints();

    /// The colliders in the world boxes of which `visit` may be interested, whole bodies split into their parts.
    std::vector<Collider3D*> collidersOf(const std::vector<const btCollisionObject*>& volumes) const;
    std::vector<Collider3D*> overlapping(const btCollisionShape& shape, Vec3 position, Quat rotation) const;

    static bool intact(const Contact& contact);
    static Contact& note(Contacts& contacts, Collider3D& a, Collider3D& b);
    Contacts findContacts();
    void findSolidContacts(Contacts& found) const;
    void findTriggerContacts(Collider3D& collider, Contacts& found) const;
    void report(Contacts found);

    Rules3D rules_;
    std::unique_ptr<Bullet> bullet_;
    std::vector<Body3D*> bodies_;
    std::vector<FixedJoint*> joints_;
    std::vector<Ref<Collider3D>> stale_;
    std::vector<Ref<Collider3D>> moved_;
    Contacts contacts_;
};

}  // namespace platform
