/*
 * Keeps Bullet's world matched to the scene's bodies and colliders. Changes are only queued or
 * flagged; sync then follows moved objects, places each queued collider and rebuilds the bodies
 * whose parts changed, in that order. A solid collider under a live body becomes part of that
 * body's shape, while a trigger, or a collider without a body, gets a static volume of its own.
 * Bullet holds bare pointers to shapes, so withdraw comes before a shape is replaced.
 */
#include "platform/physics3d/world3d.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <btBulletDynamicsCommon.h>

#include "platform/physics3d/bullet.h"
#include "platform/physics3d/fixed_joint.h"

namespace platform {
namespace {

constexpr float kSmallestScale = 1e-6f;
constexpr int kTriggerGroup = 64;  ///< Triggers make no pairs in the broad phase; they are searched for.

Body3D* nearestBody(const Object& object) {
    // Starts at the object itself and climbs; a body that is not live is passed over for one
    // further up.
    for (const Object* at = &object; at; at = at->parent().get()) {
        if (const Ref<Body3D> body = at->tryGet<Body3D>(); body && body->live()) return body.get();
    }
    return nullptr;
}

/// Far from the origin, rounding alone shifts a child against its body.
bool nearlySame(const Mat4& a, const Mat4& b) {
    constexpr float kRounding = 2e-3f;
    float change = 0;
    // Sums how far the three axes and the position differ: a shift of 0.001 alone counts as the
    // same, one of 0.003 does not.
    for (int column = 0; column < 4; ++column) change += glm::length(a[column] - b[column]);
    return change < kRounding;
}

/// Surfaces rub and bounce by the rules of their materials.
void combine(btManifoldPoint& point, const Collider3D* first, const Collider3D* second) {
    // Without a collider on both sides, the point keeps the values Bullet gave it.
    if (!first || !second) return;
    // Frictions of 0.6 and 0.02 give about 0.11.
    point.m_combinedFriction = std::sqrt(first->material().friction * second->material().friction);
    point.m_combinedRestitution = std::max(first->material().bounce, second->material().bounce);
}

/// Bodies slide over the inner edges of meshes.
bool adjustContact(btManifoldPoint& point, const btCollisionObjectWrapper* a, int partA, int indexA,
                   const btCollisionObjectWrapper* b, int partB, int indexB) {
    // Bullet corrects a contact only when the first object passed is the mesh triangle, and the
    // mesh may be on either side, hence two calls.
    btAdjustInternalEdgeContacts(point, a, b, partA, indexA);
    btAdjustInternalEdgeContacts(point, b, a, partB, indexB);
    combine(point, colliderAt(a->getCollisionObject(), indexA), colliderAt(b->getCollisionObject(), indexB));
    return true;
}

}  // namespace

World3D::Bullet::Bullet(const Rules3D& rules) : filter(rules) {
    // Once set, this callback decides which pairs are made, in place of Bullet's own test of group
    // and mask.
    world.getPairCache()->setOverlapFilterCallback(&filter);
    world.getDispatchInfo().m_allowedCcdPenetration = 0.001f;
    world.setGravity({0, 0, 0});  // Each body takes its own share every step.
    // Bullet now refreshes the boxes of active objects only, so sync and standAlone update the
    // boxes of those they move.
    world.setForceUpdateAllAabbs(false);
    // One global hook for the whole process. Bullet calls it only for objects flagged
    // CF_CUSTOM_MATERIAL_CALLBACK, as add and standAlone flag theirs.
    gContactAddedCallback = adjustContact;
}

World3D::World3D() : bullet_(std::make_unique<Bullet>(rules_)) {}

World3D::~World3D() = default;

void World3D::setRules(const Rules3D& rules) {
    rules_ = rules;
    // Pairs that the old matrix allowed and the new one forbids are dropped.
    struct Shunned : btOverlapCallback {
        explicit Shunned(const LayerFilter& filter) : filter(filter) {}
        bool processOverlap(btBroadphasePair& pair) override {
            // True tells the pair cache to remove the pair.
            return !filter.needBroadphaseCollision(pair.m_pProxy0, pair.m_pProxy1);
        }
        const LayerFilter& filter;
    } shunned(bullet_->filter);
    bullet_->world.getPairCache()->processAllOverlappingPairs(&shunned, &bullet_->dispatcher);
}

void World3D::sceneUnloaded() {
    rules_ = {};
}

void World3D::add(Body3D& body) {
    // Has no shape yet and is not in Bullet's world; rebuild gives it a shape before adding it.
    body.native_ = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1, nullptr, nullptr));
    body.native_->setUserPointer(&body);
    body.native_->setUserIndex(kBodyVolume);
    body.native_->setCollisionFlags(body.native_->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    body.native_->setSleepingThresholds(0.05f, 0.05f);
    body.shapeStale_ = true;
    bodies_.push_back(&body);
    // Colliders below may have stood alone or belonged to a body further up, so their nearest body
    // has to be found again.
    body.object().forTree([](Object& part) { part.forEach<Collider3D>(std::mem_fn(&Collider3D::markStale)); });
}

void World3D::remove(Body3D& body) {
    for (FixedJoint* joint : joints_) {
        // The constraint refers to the native body, so it goes first. The joint's flags stay, and
        // holdJoints can take hold again once its bodies are live.
        if (joint->attached(body)) release(*joint);
    }
    // Walks a copy, because withdraw erases from parts_. It also uses native_, which therefore
    // goes later.
    for (Collider3D* part : std::vector(body.parts_)) withdraw(*part);
    if (body.native_->isInWorld()) bullet_->world.removeRigidBody(body.native_.get());
    body.native_.reset();
    body.compound_.reset();
    std::erase(bodies_, &body);
    body.object().forTree([](Object& part) { part.forEach<Collider3D>(std::mem_fn(&Collider3D::markStale)); });
}

void World3D::queue(Collider3D& collider) {
    // The flag keeps a collider in the list once, however often it changes before the next sync.
    if (!std::exchange(collider.stale_, true)) stale_.emplace_back(collider);
}

void World3D::withdraw(Collider3D& collider) {
    if (collider.volume_) {
        if (collider.volume_->getBroadphaseHandle()) bullet_->world.removeCollisionObject(collider.volume_.get());
        collider.volume_.reset();
    }
    if (Body3D* body = std::exchange(collider.body_, nullptr)) {
        // A trigger names its body but is not among its parts, so the body's shape can stay.
        if (std::erase(body->parts_, &collider) == 0) return;
        // Bullet lets go of the part's shape before the shape goes.
        body->shapeStale_ = true;
        if (body->native_->isInWorld()) bullet_->world.removeRigidBody(body->native_.get());
        // An empty shape stands in until rebuild, so native_ never points at a freed one.
        body->native_->setCollisionShape(&bullet_->nothing);
        body->compound_.reset();
    }
}

void World3D::refreshMaterial(Collider3D& collider) {
    // Bullet keeps a point of contact from step to step, with the materials as they were when it was made.
    for (int i = 0; i < bullet_->dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold& manifold = *bullet_->dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            btManifoldPoint& point = manifold.getContactPoint(j);
            const Collider3D* first = colliderAt(manifold.getBody0(), point.m_index0);
            const Collider3D* second = colliderAt(manifold.getBody1(), point.m_index1);
            if (first == &collider || second == &collider) combine(point, first, second);
        }
    }
}

void World3D::sync() {
    for (Body3D* body : bodies_) {
        // Comes before placing, since place measures a part's frame from the body's current_ pose.
        if (body->followObject() && body->native_->isInWorld()) bullet_->world.updateSingleAabb(body->native_.get());
    }
    // Emptying the list first leaves anything queued during the loop for the next sync.
    for (const Ref<Collider3D>& collider : std::exchange(stale_, {})) {
        if (!collider) continue;
        collider->stale_ = false;
        if (collider->live()) place(*collider);
    }
    for (Body3D* body : bodies_) {
        // Runs last, so that a body with several changed parts is rebuilt once.
        if (body->shapeStale_) rebuild(*body);
    }
}

void World3D::place(Collider3D& collider) {
    const Object& object = collider.object();
    const Mat4& matrix = object.matrix();  // Reading the pose asks for word of its next change.
    // A mirrored object with a scale of -2 gets a shape of size 2.
    const Vec3 scale = glm::abs(object.scale());
    if (std::min({scale.x, scale.y, scale.z}) < kSmallestScale) return withdraw(collider);
    if (!collider.shape_ || collider.madeScale_ != scale) {
        withdraw(collider);
        collider.madeScale_ = scale;
        collider.shape_ = collider.makeShape(scale);
    }

    Body3D* body = nearestBody(object);
    // The shape already holds the scale, so the pose has none. The centre does take it: 1 from the
    // origin at a scale of 2 lies 2 away.
    const Mat4 pose = composeMatrix(transformPoint(matrix, collider.center_), object.rotation(), Vec3(1));
    Mat4 frame = pose;
    if (body) frame = glm::inverse(composeMatrix(body->current_, body->currentTurn_, Vec3(1))) * pose;
    const bool solidPart = body && !collider.isTrigger_;
    // A solid part must also keep its frame, which is built into the body's shape. A volume of its
    // own can simply be moved, so its pose is not compared.
    const bool inPlace = solidPart ? collider.body_ == body && !collider.volume_ && nearlySame(collider.frame_, frame)
                                   : collider.volume_ && collider.body_ == body;
    // A change of layer also takes the collider out, so that its pairs are made afresh.
    if (!inPlace || collider.layer_ != object.layer()) withdraw(collider);
    collider.frame_ = frame;
    collider.layer_ = object.layer();
    // Set after withdraw, which clears it.
    collider.body_ = body;
    if (solidPart) {
        if (std::ranges::find(body->parts_, &collider) == body->parts_.end()) {
            body->parts_.push_back(&collider);
            body->shapeStale_ = true;
        }
    } else {
        standAlone(collider);
    }
    if (!std::exchange(collider.moved_, true)) moved_.emplace_back(collider);
}

void World3D::standAlone(Collider3D& collider) {
    const bool isNew = !collider.volume_;
    if (isNew) {
        collider.volume_ = std::make_unique<btCollisionObject>();
        collider.volume_->setUserPointer(&collider);
        collider.volume_->setUserIndex(kColliderVolume);
        collider.volume_->setCollisionShape(collider.shape_.get());
        collider.volume_->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                            btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    }
    const Mat4 pose = composeMatrix(transformPoint(collider.object().matrix(), collider.center_),
                                    collider.object().rotation(), Vec3(1));
    collider.volume_->setWorldTransform(toBullet(pose));
    collider.volume_->setInterpolationWorldTransform(toBullet(pose));
    if (isNew) {
        const int group = collider.isTrigger_ ? kTriggerGroup : btBroadphaseProxy::StaticFilter;
        // Static volumes leave out the static bit and so ask for no pairs with each other.
        const int mask = collider.isTrigger_ ? 0 : btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
        bullet_->world.addCollisionObject(collider.volume_.get(), group, mask);
        // Bullet leaves the boxes of resting objects alone; this one is kept here.
        collider.volume_->forceActivationState(ISLAND_SLEEPING);
    }

    // The exact box also holds a collider that an unevenly scaled parent shears.
    constexpr float kSlack = 0.01f;
    const Bounds box = collider.bounds();
    // The broad phase handle exists only once the volume has been added to the world.
    bullet_->broadphase.setAabb(collider.volume_->getBroadphaseHandle(), toBullet(box.min - kSlack),
                                toBullet(box.max + kSlack), &bullet_->dispatcher);
}

void World3D::rebuild(Body3D& body) {
    body.shapeStale_ = false;
    btRigidBody& native = *body.native_;
    if (native.isInWorld()) bullet_->world.removeRigidBody(&native);
    // A fixed order makes the compound independent of the order in which colliders were queued,
    // and colliderAt looks parts up by it.
    std::ranges::sort(body.parts_, {}, &Collider3D::serial);

    btCollisionShape* shape = nullptr;
    body.offset_ = Mat4(1);
    // Sweeping is off until a shape has been measured; a body without parts returns before that.
    native.setCcdMotionThreshold(0);
    if (body.parts_.empty()) {
        // A body without a shape still falls, and meets nothing.
        shape = &bullet_->nothing;
        body.compound_.reset();
    } else if (body.parts_.size() == 1) {
        // One part alone keeps its own shape, so that a mesh keeps what it knows of its inner edges.
        shape = body.parts_[0]->shape_.get();
        // The native body then sits where the part is: a body at x = 10 with a part 2 along x puts
        // it at x = 12.
        body.offset_ = body.parts_[0]->frame_;
        body.compound_.reset();
    } else {
        body.compound_ = std::make_unique<btCompoundShape>(false, static_cast<int>(body.parts_.size()));
        for (Collider3D* part : body.parts_) body.compound_->addChildShape(toBullet(part->frame_), part->shape_.get());
        shape = body.compound_.get();
    }
    native.setCollisionShape(shape);
    native.setWorldTransform(toBullet(composeMatrix(body.current_, body.currentTurn_, Vec3(1)) * body.offset_));
    native.setInterpolationWorldTransform(native.getWorldTransform());
    // Precedes adding, because addRigidBody picks the group from the body's static and kinematic
    // flags.
    body.configure();
    if (body.parts_.empty()) return bullet_->world.addRigidBody(&native, 0, 0);
    bullet_->world.addRigidBody(&native);

    // A fast body sweeps ahead with a ball a little smaller than its thinnest side, so that it stops at a thin
    // wall instead of passing it within one step.
    btVector3 low, high;
    // Measured without the body's turn, so that the size does not depend on how it lies.
    shape->getAabb(btTransform::getIdentity(), low, high);
    const btVector3 size = high - low;
    const float thinnest = size[size.minAxis()];
    // A thinnest side of 1 sweeps once a step moves the body more than 0.25, with a ball 0.8
    // across.
    native.setCcdMotionThreshold(thinnest / 4);
    native.setCcdSweptSphereRadius(thinnest * 0.4f);
}

}  // namespace platform
