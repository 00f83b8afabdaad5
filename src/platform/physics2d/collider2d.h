#pragma once

#include <vector>

#include "platform/physics2d/body2d.h"

class b2Fixture;

namespace platform {

class ShapeBuilder;

/// A shape in the xy plane. It belongs to the nearest `Body2D` at or above its object, or stands still without one.
/// Its contacts are reported to the behaviours of its own object only.
class Collider2D : public Component {
public:
    static void describe(Type<Collider2D>& type);

    /// A trigger stops nothing. Switching ends the collider's contacts and begins them anew as the other kind.
    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool isTrigger);

    /// Two surfaces rub with the geometric mean of their frictions.
    void setFriction(float friction);

    /// The world box around the shape, whether the collider is enabled or not.
    Bounds bounds() const { return localBounds().transformed(object().matrix()); }

protected:
    Vec2 offset_{0};

private:
    friend class World2D;

    virtual Bounds localBounds() const = 0;
    virtual void build(ShapeBuilder& shapes) const = 0;

    void onCreate() override { watchPlacement(); }
    void onEnable() override { markStale(); }
    void onDisable() override;
    void onPlacementChanged() override { markStale(); }
    void markStale();
    void rebuild();

    bool isTrigger_ = false;
    float friction_ = 0.4f;

    bool stale_ = false;  ///< Queued for `World2D::sync`.
    bool moved_ = false;  ///< Queued for the next search for trigger contacts.
    int epoch_ = 0;       ///< Rises whenever the collider's contacts are broken off.

    // What the fixtures were made for.
    Body2D* body_ = nullptr;
    glm::mat3x2 frame_{0};  ///< From the object's space to that of `host_`.
    Layer layer_;

    b2Body* host_ = nullptr;  ///< That of `body_`, or the collider's own static one.
    std::vector<b2Fixture*> fixtures_;
};

class BoxCollider2D : public Collider2D {
public:
    static void describe(Type<BoxCollider2D>& type);

private:
    Bounds localBounds() const override { return Bounds::around({offset_, 0}, {size_, 0}); }
    void build(ShapeBuilder& shapes) const override;

    Vec2 size_{1};
};

/// Stays round under an uneven scale, of which it takes the larger factor.
class CircleCollider2D : public Collider2D {
public:
    static void describe(Type<CircleCollider2D>& type);

private:
    Bounds localBounds() const override { return Bounds::around({offset_, 0}, {2 * radius_, 2 * radius_, 0}); }
    void build(ShapeBuilder& shapes) const override;

    float radius_ = 0.5f;
};

/// Upright, with round ends that slide over seams and corners.
class CapsuleCollider2D : public Collider2D {
public:
    static void describe(Type<CapsuleCollider2D>& type);

private:
    Bounds localBounds() const override { return Bounds::around({offset_, 0}, {size_, 0}); }
    void build(ShapeBuilder& shapes) const override;

    Vec2 size_{1, 2};
};

/// A line of ground, listed from left to right and solid from above.
class GroundCollider2D : public Collider2D {
public:
    static void describe(Type<GroundCollider2D>& type);

    std::vector<Vec2> worldPoints() const;

private:
    void onCreate() override;
    Bounds localBounds() const override;
    void build(ShapeBuilder& shapes) const override;

    std::vector<Vec2> points_;
};

/// A contact between two solid colliders, as one of them sees it.
struct Collision2D {
    Collider2D& collider;  ///< The other one.
    Vec2 normal{0};        ///< Away from the other collider; zero when the contact ends.

    Object& object() const { return collider.object(); }
};

}  // namespace platform
