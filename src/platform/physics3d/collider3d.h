#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/physics3d/material3d.h"
#include "platform/scene/type.h"

class btCollisionObject;
class btCollisionShape;

namespace platform {

class Body3D;

/// A volume that rays hit, bodies stand on and triggers meet. It belongs to the nearest `Body3D` at or above its
/// object, or stands still without one, and follows its object. It is absent while disabled or scaled to nothing.
/// Its contacts are reported to the behaviours of its own object only.
class Collider3D : public Component {
public:
    static void describe(Type<Collider3D>& type);

    Collider3D();
    ~Collider3D() override;

    /// A trigger stops nothing. Switching ends the collider's contacts and begins them anew as the other kind.
    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool isTrigger);

    const PhysicsMaterial& material() const { return material_; }
    void setMaterial(const PhysicsMaterial& material);

    /// The body that moves it, as of the last step or cast.
    Body3D* attachedBody() const { return body_; }

    Vec3 center() const { return center_; }
    void setCenter(Vec3 center);

    /// The world box around the collider, whether it is enabled or not.
    Bounds bounds() const { return localBounds().transformed(object().matrix()); }

protected:
    /// Where a line enters the shape, in multiples of `direction`. Everything is in the object's own space.
    struct Entry {
        float distance = 0;
        Vec3 normal{0};
    };

    /// A subclass calls this when its shape has changed.
    void reshape();

    /// Bullet's shape as last made, scaled and around `center_`; null while the collider is absent.
    const btCollisionShape* madeShape() const { return shape_.get(); }
    Vec3 madeScale() const { return madeScale_; }

    Vec3 center_{0};

private:
    friend class World3D;

    virtual Bounds localBounds() const = 0;

    /// Exact, unlike Bullet's iterative casts: buttons lie only hundredths of a unit in front of their panels.
    /// Nothing when the line starts inside.
    virtual std::optional<Entry> intersect(Vec3 origin, Vec3 direction) const = 0;

    /// The shape at that scale, around `center_`, which Bullet sees at the object's rotation.
    virtual std::shared_ptr<btCollisionShape> makeShape(Vec3 scale) const = 0;

    void onCreate() override { watchPlacement(); }
    void onEnable() override { markStale(); }
    void onDisable() override;
    void onPlacementChanged() override { markStale(); }
    void markStale();

    bool isTrigger_ = false;
    PhysicsMaterial material_;

    bool stale_ = false;  ///< Queued for `World3D::sync`.
    bool moved_ = false;  ///< Queued for the next search for trigger contacts.
    int epoch_ = 0;       ///< Rises whenever the collider's contacts are broken off.
    Vec3 madeScale_{0};   ///< What `shape_` was made for.
    std::shared_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> volume_;  ///< Its own, unless it is a solid part of a body.
    Body3D* body_ = nullptr;
    Mat4 frame_{1};  ///< From the shape's space to that of its body's object.
    Layer layer_;
};

/// A box; a very thin one is still seen by every cast and trigger.
class BoxCollider : public Collider3D {
public:
    static void describe(Type<BoxCollider>& type);

    Vec3 size() const { return size_; }
    void setSize(Vec3 size);

private:
    Bounds localBounds() const override { return Bounds::around(center_, glm::abs(size_)); }
    std::optional<Entry> intersect(Vec3 origin, Vec3 direction) const override;
    std::shared_ptr<btCollisionShape> makeShape(Vec3 scale) const override;

    Vec3 size_{1};
};

/// Stays round under an uneven scale, of which it takes the largest factor.
class SphereCollider : public Collider3D {
public:
    static void describe(Type<SphereCollider>& type);

    float radius() const { return radius_; }
    void setRadius(float radius);

private:
    Bounds localBounds() const override { return Bounds::around(center_, Vec3(2 * radius_)); }
    std::optional<Entry> intersect(Vec3 origin, Vec3 direction) const override;
    std::shared_ptr<btCollisionShape> makeShape(Vec3 scale) const override;

    float radius_ = 0.5f;
};

/// A cylinder with round ends along one of the object's axes, 0 for x, 1 for y (the default) or 2 for z. Its height
/// includes the ends.
class CapsuleCollider : public Collider3D {
public:
    static void describe(Type<CapsuleCollider>& type);

    float radius() const { return radius_; }
    float height() const { return height_; }
    void setSize(float radius, float height);

private:
    Bounds localBounds() const override;
    std::optional<Entry> intersect(Vec3 origin, Vec3 direction) const override;
    std::shared_ptr<btCollisionShape> makeShape(Vec3 scale) const override;

    float radius_ = 0.5f;
    float height_ = 2;
    int direction_ = 1;
};

/// A contact point between two solid colliders, as one of them sees it.
struct ContactPoint3D {
    Vec3 point{0};
    Vec3 normal{0};  ///< From the other collider towards this one.
    float separation = 0;
};

/// A contact between two solid colliders, as one of them sees it.
struct Collision3D {
    Collider3D& collider;                  ///< The other one.
    std::vector<ContactPoint3D> contacts;  ///< Empty when the contact ends.
    Vec3 relativeVelocity{0};  ///< How fast the other came at this one, before the step that brought them together.

    Object& object() const { return collider.object(); }
    Body3D* body() const { return collider.attachedBody(); }
};

}  // namespace platform
