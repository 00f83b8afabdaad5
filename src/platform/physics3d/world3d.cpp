#include "platform/physics3d/world3d.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace platform {
namespace {

constexpr float kLongestRay = 1e5f;
constexpr float kSmallestScale = 1e-6f;

btVector3 toBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

Collider3D& colliderOf(const btCollisionObject* volume) {
    return *static_cast<Collider3D*>(volume->getUserPointer());
}

Collider3D& colliderOf(const btBroadphaseProxy* proxy) {
    return colliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

btDefaultCollisionConstructionInfo smallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 64;
    return info;
}

/// Collects the colliders whose world boxes a ray crosses.
struct RayCandidates : btDbvt::ICollide {
    std::vector<Collider3D*> colliders;

    void Process(const btDbvtNode* leaf) override {
        colliders.push_back(&colliderOf(static_cast<const btBroadphaseProxy*>(leaf->data)));
    }
};

/// Collects the colliders that overlap `subject`, where at least one of the two is a trigger.
struct TriggerOverlaps : btCollisionWorld::ContactResultCallback {
    explicit TriggerOverlaps(const Collider3D& collider) : subject(collider) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Collider3D& other = colliderOf(proxy);
        return (subject.isTrigger() || other.isTrigger()) && &other.object() != &subject.object();
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        Collider3D& first = colliderOf(a->getCollisionObject());
        if (point.getDistance() <= 0)
            others.push_back(&first == &subject ? &colliderOf(b->getCollisionObject()) : &first);
        return 0;
    }

    const Collider3D& subject;
    std::vector<Collider3D*> others;
};

void notify(Collider3D& collider, Collider3D& other, void (Behaviour::*callback)(Collider3D&)) {
    if (!collider.object().active()) return;
    notifyBehaviours(collider.object(), [&](Behaviour& behaviour) { (behaviour.*callback)(other); });
}

}  // namespace

struct World3D::Bullet {
    btDefaultCollisionConfiguration configuration{smallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btNullPairCache noPairs;  ///< Contacts are searched around what moved, so the broad phase keeps no pairs.
    btDbvtBroadphase broadphase{&noPairs};
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
};

World3D::World3D() : bullet_(std::make_unique<Bullet>()) {
    bullet_->broadphase.m_deferedcollide = true;
}

World3D::~World3D() = default;

void World3D::queue(Collider3D& collider) {
    if (!std::exchange(collider.stale_, true)) stale_.emplace_back(collider);
}

void World3D::withdraw(Collider3D& collider) {
    if (!collider.volume_) return;
    bullet_->world.removeCollisionObject(collider.volume_.get());
    collider.volume_.reset();
    for (Contact& contact : contacts_) {
        if (contact.older.get() == &collider || contact.younger.get() == &collider) contact.broken = true;
    }
}

void World3D::sync() {
    for (const Ref<Collider3D>& collider : std::exchange(stale_, {})) {
        if (!collider) continue;
        collider->stale_ = false;
        if (collider->live()) place(*collider);
    }
}

void World3D::place(Collider3D& collider) {
    const Object& object = collider.object();
    const Bounds local = collider.localBounds();
    const Vec3 center = transformPoint(object.matrix(), local.center());
    const Vec3 scale = glm::abs(object.scale());
    if (std::min({scale.x, scale.y, scale.z}) < kSmallestScale) return withdraw(collider);

    if (!collider.shape_ || collider.worldSize_ != local.size() * scale) {
        collider.worldSize_ = local.size() * scale;
        collider.shape_ = collider.makeShape(scale);
    }
    const bool isNew = !collider.volume_;
    if (isNew) collider.volume_ = std::make_unique<btCollisionObject>();
    btCollisionObject& volume = *collider.volume_;
    const Quat rotation = object.rotation();
    volume.setUserPointer(&collider);
    volume.setCollisionShape(collider.shape_.get());
    volume.setWorldTransform(btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, toBullet(center)));
    if (isNew) bullet_->world.addCollisionObject(&volume);

    // The exact box also holds a collider that an unevenly scaled parent shears.
    constexpr float kSlack = 0.01f;
    const Bounds box = collider.bounds();
    bullet_->broadphase.setAabb(volume.getBroadphaseHandle(), toBullet(box.min - kSlack), toBullet(box.max + kSlack),
                                &bullet_->dispatcher);
    if (!std::exchange(collider.moved_, true)) moved_.emplace_back(collider);
}

std::optional<Hit3D> World3D::raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    sync();
    const Vec3 direction = normalized(ray.direction);
    if (direction == Vec3(0) || maxDistance <= 0) return {};

    RayCandidates candidates;
    const Vec3 end = ray.origin + direction * std::min(maxDistance, kLongestRay);
    for (const btDbvt& tree : bullet_->broadphase.m_sets) {
        btDbvt::rayTest(tree.m_root, toBullet(ray.origin), toBullet(end), candidates);
    }
    std::ranges::sort(candidates.colliders, {}, &Collider3D::serial);

    // Rounding must not decide between colliders that lie in one plane.
    constexpr float kSameDistance = 1e-4f;
    std::optional<Hit3D> nearest;
    for (Collider3D* collider : candidates.colliders) {
        if (!layers.contains(collider->object().layer())) continue;
        const Mat4& toWorld = collider->object().matrix();
        const glm::mat3 toLocal = glm::inverse(glm::mat3(toWorld));
        const auto entry = collider->intersect(toLocal * (ray.origin - Vec3(toWorld[3])), toLocal * direction);
        if (!entry || entry->distance > (nearest ? nearest->distance + kSameDistance : maxDistance)) continue;
        nearest = Hit3D{collider, ray.origin + direction * entry->distance, normalized(entry->normal * toLocal),
                        entry->distance};
    }
    return nearest;
}

void World3D::findContacts(Collider3D& collider, std::vector<Contact>& found) const {
    TriggerOverlaps overlaps(collider);
    bullet_->world.contactTest(collider.volume_.get(), overlaps);
    std::ranges::sort(overlaps.others, {}, &Collider3D::serial);
    for (Collider3D* other : overlaps.others) {
        const Contact contact =
            collider.serial() < other->serial() ? Contact{collider, other} : Contact{other, collider};
        if (std::ranges::none_of(found, std::bind_front(&Contact::joins, contact))) found.push_back(contact);
    }
}

void World3D::fixedStep() {
    sync();
    std::vector<Contact> touching;
    for (const Ref<Collider3D>& collider : moved_) {
        if (collider && collider->volume_) findContacts(*collider, touching);
    }

    std::vector<Contact> ended;
    std::erase_if(contacts_, [&](const Contact& contact) {
        if (!contact.older || !contact.younger) return true;
        const bool retested = contact.older->moved_ || contact.younger->moved_;
        const bool lasts =
            !contact.broken && (!retested || std::erase_if(touching, std::bind_front(&Contact::joins, contact)) > 0);
        if (!lasts) ended.push_back(contact);
        return !lasts;
    });
    for (const Ref<Collider3D>& collider : std::exchange(moved_, {})) {
        if (collider) collider->moved_ = false;
    }

    for (const Contact& contact : ended) {
        if (contact.older && contact.younger) notify(*contact.older, *contact.younger, &Behaviour::onTriggerExit3D);
        if (contact.older && contact.younger) notify(*contact.younger, *contact.older, &Behaviour::onTriggerExit3D);
    }
    for (const Contact& contact : touching) {
        if (!contact.older || !contact.younger || !contact.older->volume_ || !contact.younger->volume_) continue;
        contacts_.push_back(contact);
        Collider3D& older = *contact.older;
        Collider3D& younger = *contact.younger;
        notify(older, younger, &Behaviour::onTriggerEnter3D);
        notify(younger, older, &Behaviour::onTriggerEnter3D);
    }
}

}  // namespace platform
