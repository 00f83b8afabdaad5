#pragma once

#include <limits>
#include <memory>
#include <optional>

#include "platform/scene/type.h"

class btCollisionObject;
class btCollisionShape;

namespace platform {

/// A volume that rays hit and triggers meet. It follows its object, and is absent while disabled or scaled to nothing.
class Collider3D : public Component {
public:
    static void describe(Type<Collider3D>& type);

    Collider3D();
    ~Collider3D() override;

    bool isTrigger() const { return isTrigger_; }

    /// The world box around the collider, whether it is enabled or not.
    Bounds bounds() const { return localBounds().transformed(object().matrix()); }

protected:
    /// Where a line enters the shape, in multiples of `direction`. Everything is in the object's own space.
    struct Entry {
        float distance = 0;
        Vec3 normal{0};
    };

    /// A subclass calls this when its shape has changed.
    void markStale();

private:
    friend class World3D;

    virtual Bounds localBounds() const = 0;
    virtual std::optional<Entry> intersect(Vec3 origin, Vec3 direction) const = 0;

    /// The shape at that scale, around the centre of `localBounds`.
    virtual std::unique_ptr<btCollisionShape> makeShape(Vec3 scale) const = 0;

    void onCreate() override { watchPlacement(); }
    void onEnable() override { markStale(); }
    void onDisable() override;
    void onPlacementChanged() override { markStale(); }

    bool isTrigger_ = false;
    bool stale_ = false;  ///< Queued for `World3D::sync`.
    bool moved_ = false;  ///< Queued for the next search for trigger contacts.
    Vec3 worldSize_{0};   ///< What `shape_` was made for.
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> volume_;
};

class BoxCollider : public Collider3D {
public:
    static void describe(Type<BoxCollider>& type);

    Vec3 size() const { return size_; }
    Vec3 center() const { return center_; }
    void setSize(Vec3 size);
    void setCenter(Vec3 center);

private:
    Bounds localBounds() const override { return Bounds::around(center_, glm::abs(size_)); }
    std::optional<Entry> intersect(Vec3 origin, Vec3 direction) const override;
    std::unique_ptr<btCollisionShape> makeShape(Vec3 scale) const override;

    Vec3 size_{1};
    Vec3 center_{0};
};

struct Hit3D {
    Ref<Collider3D> collider;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;

    Object& object() const { return collider->object(); }
};

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

/// All but "IgnoreRaycast", the layer of boxes that only measure.
inline LayerMask pickableLayers() {
    return LayerMask::all().without(Layer("IgnoreRaycast"));
}

/// The nearest collider or trigger along the ray; of two equally near, the younger, which is also drawn in front.
/// A collider that the ray starts inside is ignored.
std::optional<Hit3D> raycast(const Ray& ray, float maxDistance = kUnlimited, LayerMask layers = pickableLayers());

}  // namespace platform
