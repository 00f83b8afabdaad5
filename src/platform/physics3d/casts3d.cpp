/*
 * Answers rays, ball sweeps and ball overlaps against the Bullet world. The World3D members call
 * sync() first, so that queued collider changes count, then take candidates from Bullet and filter
 * them with seen(). A ray uses Bullet just for its broadphase trees and leaves the exact test to
 * the collider's own intersect(), while balls rely on Bullet's contact and sweep tests. Candidate
 * and overlap lists are sorted by serial and freed of duplicates, which gives a steady order,
 * oldest first. The free functions at the end pass their question on to the World3D service.
 */
#include "platform/physics3d/casts3d.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "platform/physics3d/bullet.h"
#include "platform/physics3d/world3d.h"

namespace platform {
namespace {

// Stands in for an unlimited distance wherever an end point is needed: infinity times a zero
// component of the direction would be NaN.
constexpr float kLongestRay = 1e5f;

/// Collects the Bullet objects whose world boxes a ray crosses.
struct RayCandidates : btDbvt::ICollide {
    std::vector<const btCollisionObject*> volumes;

    // Bullet calls this for the leaves whose boxes the segment crosses. The leaf's data is an
    // untyped pointer, in which btDbvtBroadphase keeps its proxy.
    void Process(const btDbvtNode* leaf) override {
        volumes.push_back(volumeOf(static_cast<const btBroadphaseProxy*>(leaf->data)));
    }
};

/// Collects every collider that a shape touches.
struct Touches : btCollisionWorld::ContactResultCallback {
    // Replaces Bullet's test of groups and masks, so that no pair is dropped here; seen() judges
    // the layers later.
    bool needsCollision(btBroadphaseProxy* /*proxy*/) const override { return true; }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        // Bullet also reports points where the shapes are merely close, with a positive distance.
        if (point.getDistance() > 0) return 0;
        // The probe can come as either side of the pair. The index that goes with the other side
        // picks the part if that side is a compound shape.
        const bool probeFirst = a->getCollisionObject() == probe;
        if (Collider3D* other = probeFirst ? colliderAt(b->getCollisionObject(), indexB)
                                           : colliderAt(a->getCollisionObject(), indexA)) {
            colliders.push_back(other);
        }
        return 0;
    }

    const btCollisionObject* probe = nullptr;
    std::vector<Collider3D*> colliders;
};

/// The nearest collider that a moving shape meets, of those that `counts` accepts.
struct NearestSweep : btCollisionWorld::ConvexResultCallback {
    explicit NearestSweep(std::function<bool(const Collider3D&)> counts) : counts(std::move(counts)) {}

    bool needsCollision(btBroadphaseProxy* /*proxy*/) const override { return true; }

    // Returning the old fraction for a refused hit leaves the sweep open to what lies behind it.
    // With a refused hit at 0.2 and an accepted one at 0.5, the result is 0.5, and hits beyond
    // that are dropped.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // For a compound shape Bullet passes the child's index as the triangle index; without
        // shape info there is no part to choose.
        const int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider3D* collider = colliderAt(result.m_hitCollisionObject, part);
        if (!collider || !counts(*collider) || result.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        nearest = collider;
        // Despite its name, Bullet fills this point in world space for a convex sweep; the normal
        // may be in either space, as the flag tells.
        point = fromBullet(result.m_hitPointLocal);
        normal = fromBullet(normalInWorldSpace ? result.m_hitNormalLocal
                                               : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                     result.m_hitNormalLocal);
        return result.m_hitFraction;
    }

    std::function<bool(const Collider3D&)> counts;
    Collider3D* nearest = nullptr;
    Vec3 point{0}, normal{0};
};

bool seen(const Collider3D& collider, LayerMask layers, Triggers triggers) {
    return collider.live() && layers.contains(collider.object().layer()) &&
           (triggers == Triggers::Hit || !collider.isTrigger());
}

}  // namespace

// A body's volume yields all its parts, even those far from the ray, so the caller must still test
// them one by one.
std::vector<Collider3D*> World3D::collidersOf(const std::vector<const btCollisionObject*>& volumes) const {
    std::vector<Collider3D*> colliders;
    for (const btCollisionObject* volume : volumes) {
        if (const Body3D* body = bodyOf(volume)) {
            colliders.insert(colliders.end(), body->parts_.begin(), body->parts_.end());
        } else if (volume->getUserIndex() == kColliderVolume) {
            colliders.push_back(static_cast<Collider3D*>(volume->getUserPointer()));
        }
    }
    // Unique drops equal neighbours only, hence the sort before it. The rising serials also let
    // raycast settle ties in favour of the younger.
    std::ranges::sort(colliders, {}, &Collider3D::serial);
    const auto [first, last] = std::ranges::unique(colliders);
    colliders.erase(first, last);
    return colliders;
}

// Tests a temporary object that is not added to the world. The const_cast is there because
// Bullet's setter wants a mutable pointer. Layers and triggers are left to the caller.
std::vector<Collider3D*> World3D::overlapping(const btCollisionShape& shape, Vec3 position, Quat rotation) const {
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
    probe.setWorldTransform(toBullet(composeMatrix(position, rotation, Vec3(1))));
    Touches touches;
    touches.probe = &probe;
    bullet_->world.contactTest(&probe, touches);
    std::vector<Collider3D*>& found = touches.colliders;
    std::ranges::sort(found, {}, &Collider3D::serial);
    const auto [first, last] = std::ranges::unique(found);
    found.erase(first, last);
    return found;
}

std::optional<Hit3D> World3D::raycast(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers) {
    sync();
    const Vec3 direction = normalized(ray.direction);
    if (direction == Vec3(0) || maxDistance <= 0) return {};

    RayCandidates candidates;
    const Vec3 end = ray.origin + direction * std::min(maxDistance, kLongestRay);
    // Bullet's broadphase keeps recently moved objects in one tree and settled ones in the other,
    // so both must be asked.
    for (const btDbvt& tree : bullet_->broadphase.m_sets) {
        btDbvt::rayTest(tree.m_root, toBullet(ray.origin), toBullet(end), candidates);
    }

    // Rounding must not decide between colliders that lie in one plane.
    constexpr float kSameDistance = 1e-4f;
    std::optional<Hit3D> nearest;
    for (Collider3D* collider : collidersOf(candidates.volumes)) {
        if (!seen(*collider, layers, triggers)) continue;
        const Mat4& toWorld = collider->object().matrix();
        const glm::mat3 toLocal = glm::inverse(glm::mat3(toWorld));
        // The local direction is not normalized again, which keeps the distance in world units. At
        // scale 2, a surface 10 units away is 5 away locally, the direction has length 0.5, and 5
        // / 0.5 is 10 again.
        const auto entry = collider->intersect(toLocal * (ray.origin - Vec3(toWorld[3])), toLocal * direction);
        // Candidates come oldest first, so a younger one may lie up to kSameDistance behind and
        // still win: after a hit at 2, one at 2.00005 replaces it, one at 2.001 does not.
        if (!entry || entry->distance > (nearest ? nearest->distance + kSameDistance : maxDistance)) continue;
        // Multiplying from the left applies the transposed inverse, which keeps the normal at
        // right angles to its surface under an uneven scale.
        nearest = Hit3D{collider, ray.origin + direction * entry->distance, normalized(entry->normal * toLocal),
                        entry->distance};
    }
    return nearest;
}

std::optional<Hit3D> World3D::sphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers,
                                         Triggers triggers) {
    sync();
    const Vec3 direction = normalized(ray.direction);
    if (direction == Vec3(0) || maxDistance <= 0 || radius <= 0) return {};
    const float length = std::min(maxDistance, kLongestRay);
    const btSphereShape ball(radius);
    // What the ball touches at its start is gathered beforehand and refused during the sweep, so
    // the result is something that it came to on its way.
    const std::vector<Collider3D*> inside = overlapping(ball, ray.origin, kNoRotation);

    NearestSweep sweep([&](const Collider3D& collider) {
        return seen(collider, layers, triggers) && std::ranges::find(inside, &collider) == inside.end();
    });
    const btTransform from(btQuaternion::getIdentity(), toBullet(ray.origin));
    const btTransform to(btQuaternion::getIdentity(), toBullet(ray.origin + direction * length));
    bullet_->world.convexSweepTest(&ball, from, to, sweep, 0);
    if (!sweep.nearest) return {};
    // The fraction refers to the clamped length, not to maxDistance: 0.25 of a length of 10 is a
    // distance of 2.5.
    return Hit3D{sweep.nearest, sweep.point, normalized(sweep.normal), sweep.m_closestHitFraction * length};
}

std::vector<Ref<Collider3D>> World3D::overlapSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
    sync();
    std::vector<Ref<Collider3D>> found;
    if (radius <= 0) return found;
    for (Collider3D* collider : overlapping(btSphereShape(radius), center, kNoRotation)) {
        if (seen(*collider, layers, triggers)) found.emplace_back(collider);
    }
    return found;
}

std::optional<Hit3D> raycast(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers) {
    return service<World3D>().raycast(ray, maxDistance, layers, triggers);
}

// Two equal points are a miss, which also avoids dividing by zero. From (0, 0, 0) to (0, 3, 4) the
// ray has direction (0, 0.6, 0.8) and length 5.
std::optional<Hit3D> linecast(Vec3 from, Vec3 to, LayerMask layers, Triggers triggers) {
    const float length = glm::distance(from, to);
    if (length == 0) return {};
    return service<World3D>().raycast({from, (to - from) / length}, length, layers, triggers);
}

std::optional<Hit3D> sphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers, Triggers triggers) {
    return service<World3D>().sphereCast(ray, radius, maxDistance, layers, triggers);
}

std::vector<Ref<Collider3D>> overlapSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
    return service<World3D>().overlapSphere(center, radius, layers, triggers);
}

}  // namespace platform
