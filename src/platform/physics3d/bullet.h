#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/physics3d/body3d.h"
#include "platform/physics3d/collider3d.h"
#include "platform/physics3d/world3d.h"

/// Between the scene's types and Bullet's. For the physics module only.
namespace platform {

/// What a Bullet object's user pointer holds, by its user index.
inline constexpr int kColliderVolume = 1;
inline constexpr int kBodyVolume = 2;

inline btVector3 toBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btQuaternion toBullet(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

/// A pose without scale.
inline btTransform toBullet(const Mat4& pose) {
    btTransform transform;
    transform.setFromOpenGLMatrix(&pose[0][0]);
    return transform;
}

inline Vec3 fromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Quat fromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

inline Mat4 fromBullet(const btTransform& transform) {
    Mat4 pose;
    transform.getOpenGLMatrix(&pose[0][0]);
    return pose;
}

inline const btCollisionObject* volumeOf(const btBroadphaseProxy* proxy) {
    return static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

inline Body3D* bodyOf(const btCollisionObject* volume) {
    return volume->getUserIndex() == kBodyVolume ? static_cast<Body3D*>(volume->getUserPointer()) : nullptr;
}

/// The collider that a volume stands for; for a body, the part at that index of its compound shape.
Collider3D* colliderAt(const btCollisionObject* volume, int index);

/// The layer that decides a volume's pairs: that of the collider, or that of the body's object.
Layer layerOf(const btCollisionObject* volume);

/// Keeps pairs whose layers meet; triggers have none.
struct LayerFilter : btOverlapFilterCallback {
    explicit LayerFilter(const Rules3D& rules) : rules(rules) {}

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
            !(b->m_collisionFilterGroup & a->m_collisionFilterMask)) {
            return false;
        }
        return rules.layers.meet(layerOf(volumeOf(a)), layerOf(volumeOf(b)));
    }

    const Rules3D& rules;
};

/// Bullet sets aside room for 4096 contacts and as many pairs' algorithms, 4 MiB, where a course meets a few dozen at a
/// time; past the pools it takes from the heap.
inline btDefaultCollisionConstructionInfo smallerPools() {
    constexpr int kPooled = 256;
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPooled;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPooled;
    return info;
}

struct World3D::Bullet {
    explicit Bullet(const Rules3D& rules);

    btDefaultCollisionConfiguration configuration{smallerPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    LayerFilter filter;
    btSphereShape nothing{0.001f};
};

}  // namespace platform
