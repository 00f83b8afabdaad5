/*
 * Finds which colliders touch and tells the behaviours on both objects when a contact begins,
 * lasts or ends. Solid contacts are read from Bullet's manifolds; trigger contacts come from
 * separate overlap tests and sweeps along the way a body has moved. Both kinds are collected under
 * a key made of the two serials, and report() compares them with contacts_, the record of earlier
 * reports. The search for triggers reads that record too, so findContacts() has to run before
 * report() updates it. Epochs stored with a contact show whether it was broken off in between.
 */
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/physics3d/bullet.h"
#include "platform/physics3d/world3d.h"

namespace platform {
namespace {

/// Bullet keeps points a little apart; these still touch.
constexpr float kTouching = 0.01f;

/// Whether the subject may have a trigger contact with what that Bullet object holds.
bool mayMeet(const Collider3D& subject, const btCollisionObject* volume, const Rules3D& rules) {
    // A first, coarse choice. A body's volume stands for solid parts with layers of their own, so
    // it is kept for any trigger from outside the body, and meets() judges the part that was hit.
    if (const Body3D* body = bodyOf(volume)) return subject.isTrigger() && body != subject.attachedBody();
    // What is not a body is taken for a collider's own volume, so its user pointer must hold a
    // Collider3D.
    const Collider3D& other = *static_cast<const Collider3D*>(volume->getUserPointer());
    return (subject.isTrigger() || other.isTrigger()) && &other.object() != &subject.object() &&
           rules.layers.meet(subject.object().layer(), other.object().layer());
}

bool meets(const Collider3D& subject, const Collider3D* other, const Rules3D& rules) {
    // The collider may be null when no part was found. Two colliders without a body have equal
    // null bodies, so that case is let through before the comparison, which is meant for parts of
    // one body.
    return other && other != &subject && (!other->attachedBody() || other->attachedBody() != subject.attachedBody()) &&
           (subject.isTrigger() || other->isTrigger()) &&
           rules.layers.meet(subject.object().layer(), other->object().layer());
}

/// Collects the colliders that a shape overlaps, where at least one of the two is a trigger.
struct TriggerOverlaps : btCollisionWorld::ContactResultCallback {
    TriggerOverlaps(const Collider3D& subject, const Rules3D& rules) : subject(subject), rules(rules) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return mayMeet(subject, volumeOf(proxy), rules); }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        if (point.getDistance() > 0) return 0;
        // The probe carries the subject as its user pointer, which tells the two sides apart in
        // whichever order Bullet passes them.
        const bool mineFirst = a->getCollisionObject()->getUserPointer() == &subject;
        Collider3D* other =
            mineFirst ? colliderAt(b->getCollisionObject(), indexB) : colliderAt(a->getCollisionObject(), indexA);
        if (meets(subject, other, rules)) others.push_back(other);
        return 0;
    }

    const Collider3D& subject;
    const Rules3D& rules;
    std::vector<Collider3D*> others;
};

/// Collects every collider that a moving shape meets on its way, with when it met it, where at least one of the
/// two is a trigger.
struct TriggerSweep : btCollisionWorld::ConvexResultCallback {
    TriggerSweep(const Collider3D& subject, const Rules3D& rules) : subject(subject), rules(rules) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return mayMeet(subject, volumeOf(proxy), rules); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool /*normalInWorldSpace*/) override {
        const int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider3D* other = colliderAt(result.m_hitCollisionObject, part);
        // One collider can be reported more than once; the caller keeps its earliest time.
        if (meets(subject, other, rules)) met.emplace_back(other, result.m_hitFraction);
        return m_closestHitFraction;  // Left at 1, so that every collider on the way is reported.
    }

    const Collider3D& subject;
    const Rules3D& rules;
    std::vector<std::pair<Collider3D*, float>> met;
};

// The same key for either order of the pair: serials 7 and 3 give (3, 7) both ways.
std::pair<uint64_t, uint64_t> keyOf(const Collider3D& a, const Collider3D& b) {
    return {std::min(a.serial(), b.serial()), std::max(a.serial(), b.serial())};
}

/// Calls `callback(behaviour, other, side)` on both objects; `side` is 1 for the older collider and -1 for the
/// younger.
template <class Callback>
void notifyBoth(Collider3D& older, Collider3D& younger, Callback callback) {
    if (older.object().active()) {
        notifyBehaviours(older.object(), [&](Behaviour& behaviour) { callback(behaviour, younger, 1.0f); });
    }
    // Asked after the older object's callbacks have run, since they may have switched this object
    // off.
    if (younger.object().active()) {
        notifyBehaviours(younger.object(), [&](Behaviour& behaviour) { callback(behaviour, older, -1.0f); });
    }
}

}  // namespace

// Fails once either collider is gone or its epoch has risen. A contact noted at epoch 4 stays
// broken when its collider is disabled, which makes it 5, and enabled again.
bool World3D::intact(const Contact& contact) {
    return contact.older && contact.younger && contact.older->epoch_ == contact.olderEpoch &&
           contact.younger->epoch_ == contact.youngerEpoch;
}

World3D::Contact& World3D::note(Contacts& contacts, Collider3D& a, Collider3D& b) {
    Collider3D& older = a.serial() < b.serial() ? a : b;
    Collider3D& younger = a.serial() < b.serial() ? b : a;
    const Contact contact{older, younger, older.epoch_, younger.epoch_, a.isTrigger() || b.isTrigger()};
    // An entry that exists is left as it is and returned, so further points or times are added to
    // one contact per pair.
    return contacts.try_emplace(keyOf(a, b), contact).first->second;
}

World3D::Contacts World3D::findContacts() {
    Contacts found;
    findSolidContacts(found);

    // Only what has moved can gain or lose a trigger contact, so resting rings cost nothing.
    for (const auto& [key, contact] : contacts_) {
        // Contacts between unmoved colliders are carried over without a test. This must come
        // before the loop below clears the moved_ flags, or contacts of moved colliders would be
        // carried over as well.
        if (contact.trigger && intact(contact) && !contact.older->moved_ && !contact.younger->moved_) {
            found.emplace(key, contact);
        }
    }
    for (const Ref<Collider3D>& collider : moved_) {
        if (!collider) continue;
        collider->moved_ = false;
        // A collider needs its own volume or a body to be searched for. If both sides have moved,
        // both searches find the pair, and note() merges them.
        if (collider->live() && (collider->volume_ || collider->body_)) findTriggerContacts(*collider, found);
    }
    moved_.clear();
    return found;
}

void World3D::findSolidContacts(Contacts& found) const {
    btDispatcher& dispatcher = bullet_->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        // A body is one Bullet object, so points of one manifold can belong to different pairs of
        // colliders. Hence the colliders are looked up point by point, through the index of the
        // part.
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            if (point.getDistance() > kTouching) continue;
            Collider3D* first = colliderAt(manifold.getBody0(), point.m_index0);
            Collider3D* second = colliderAt(manifold.getBody1(), point.m_index1);
            if (!first || !second || first == second) continue;
            Contact& contact = note(found, *first, *second);
            // Bullet's normal points from the second towards the first.
            const float side = contact.older.get() == first ? 1.0f : -1.0f;
            // Stores the point midway between both surfaces and the normal as the older collider
            // sees it; report() turns it round for the younger.
            contact.points.push_back({fromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) / 2),
                                      fromBullet(point.m_normalWorldOnB) * side, point.getDistance()});
            // The velocities from the start of the step are taken because the solver has changed
            // the present ones in answer to the impact. A collider without a body counts as still.
            contact.olderVelocity = contact.older->body_ ? contact.older->body_->velocityBefore_ : Vec3(0);
            contact.youngerVelocity = contact.younger->body_ ? contact.younger->body_->velocityBefore_ : Vec3(0);
        }
    }
}

void World3D::findTriggerContacts(Collider3D& collider, Contacts& found) const {
    const Object& object = collider.object();
    const Vec3 end = transformPoint(object.matrix(), collider.center_);
    // Only a body gives a way to follow; a collider without one is tested just where it stands.
    const Vec3 travel = collider.body_ ? collider.body_->current_ - collider.body_->previous_ : Vec3(0);

    // The shape is tried at every point of its way, at most half its own thinnest side apart, so that it meets every
    // gate, however thin, that it crossed within the step.
    btVector3 low, high;
    collider.shape_->getAabb(btTransform::getIdentity(), low, high);
    // A ball of radius 0.5 is 1 wide, so its spacing is 0.5; a travel of 2.2 then takes 5 tries,
    // at times 0.2, 0.4 and so on to 1. The floor keeps a very thin shape from asking for a huge
    // number.
    const float spacing = std::max((high - low)[(high - low).minAxis()] / 2, 1e-3f);
    constexpr int kMostTries = 256;
    // At least one try, so that a shape that did not travel is tested at its end. Past 256 the
    // tries lie farther apart than the spacing.
    const int tries = std::clamp(static_cast<int>(std::ceil(glm::length(travel) / spacing)), 1, kMostTries);
    const auto meet = [&](Collider3D& other, float time, bool atEnd) {
        const auto known = contacts_.find(keyOf(collider, other));
        const bool lasting = known != contacts_.end() && intact(known->second);
        if (lasting && !atEnd) return;  // Only where it ends up decides whether a known contact lasts.
        Contact& contact = note(found, collider, other);
        // Keeps the earliest meeting for a new contact, by which report() orders the events: a
        // gate touched at tries 2 and 3 of 5 has time 0.4.
        if (!lasting) contact.time = std::min(contact.time, time);
    };
    // A stand-alone object that is not added to the world. Its user pointer and index make it pass
    // for the collider's own volume in the callbacks.
    btCollisionObject probe;
    probe.setCollisionShape(collider.shape_.get());
    probe.setUserPointer(&collider);
    probe.setUserIndex(kColliderVolume);
    for (int i = 1; i <= tries; ++i) {
        const float time = static_cast<float>(i) / static_cast<float>(tries);
        // Goes back from the end, so the last try lies exactly there. The rotation is the final
        // one for the whole way.
        probe.setWorldTransform(toBullet(composeMatrix(end - travel * (1 - time), object.rotation(), Vec3(1))));
        TriggerOverlaps overlaps(collider, rules_);
        bullet_->world.contactTest(&probe, overlaps);
        for (Collider3D* other : overlaps.others) meet(*other, time, i == tries);
    }

    // Between those points a small ring may slip by the shape's round side.
    if (travel == Vec3(0) || !collider.shape_->isConvex()) return;
    TriggerSweep sweep(collider, rules_);
    const Quat turn = object.rotation();
    bullet_->world.convexSweepTest(static_cast<const btConvexShape*>(collider.shape_.get()),
                                   toBullet(composeMatrix(end - travel, turn, Vec3(1))),
                                   toBullet(composeMatrix(end, turn, Vec3(1))), sweep);
    // These hits are not at the end, so they can begin a contact but not prolong a known one.
    for (const auto& [other, time] : sweep.met) meet(*other, time, false);
}

// Takes its argument by value because it uses it up: matches are removed, and what is left over is
// new.
void World3D::report(Contacts found) {
    std::vector<Contact> ended, lasting, begun;
    for (auto known = contacts_.begin(); known != contacts_.end();) {
        const auto now = found.find(known->first);
        // A contact that was broken off but found again is not lasting. It goes to `ended`, and
        // its new entry stays in `found`, so both sides get an exit and then an enter.
        const bool lasts = intact(known->second) && now != found.end();
        if (lasts) {
            // Just the points are renewed. The velocities stay those of the step that began the
            // contact, so later callbacks still see the speed of the impact.
            known->second.points = std::move(now->second.points);
            found.erase(now);
        }
        (lasts ? lasting : ended).push_back(known->second);
        known = lasts ? std::next(known) : contacts_.erase(known);
    }
    for (const auto& [key, contact] : found) begun.push_back(contact);
    // Enter events follow the order along the way; equal times keep the order in which `found`
    // held them.
    std::ranges::stable_sort(begun, {}, &Contact::time);

    const auto collision = [](const Contact& contact, Collider3D& other, float side) {
        // The difference is the younger's approach as the older sees it, and `side` flips it. If
        // the older stands still and the younger falls at (0, -3, 0), the older sees that and the
        // younger sees (0, 3, 0).
        Collision3D seen{other, contact.points, (contact.youngerVelocity - contact.olderVelocity) * side};
        for (ContactPoint3D& point : seen.contacts) point.normal *= side;
        return seen;
    };

    // Any callback can switch or remove any collider, so each contact is checked again when its turn comes.
    for (const Contact& contact : ended) {
        // Checks just that both still exist, not intact(), because a risen epoch is one of the
        // reasons for ending.
        if (!contact.older || !contact.younger) continue;
        notifyBoth(*contact.older, *contact.younger, [&](Behaviour& behaviour, Collider3D& other, float) {
            contact.trigger ? behaviour.onTriggerExit3D(other) : behaviour.onCollisionExit3D(Collision3D{other});
        });
    }
    for (const Contact& contact : begun) {
        // A contact broken by an earlier callback is neither recorded nor announced, so no exit
        // will follow for an enter that was not sent.
        if (!intact(contact)) continue;
        contacts_.emplace(keyOf(*contact.older, *contact.younger), contact);
        notifyBoth(*contact.older, *contact.younger, [&](Behaviour& behaviour, Collider3D& other, float side) {
            contact.trigger ? behaviour.onTriggerEnter3D(other)
                            : behaviour.onCollisionEnter3D(collision(contact, other, side));
        });
    }
    for (const Contact& contact : lasting) {
        // A contact broken during this report gets no stay. It remains in contacts_, and the next
        // report sends its exit if both colliders still exist.
        if (!intact(contact)) continue;
        notifyBoth(*contact.older, *contact.younger, [&](Behaviour& behaviour, Collider3D& other, float side) {
            contact.trigger ? behaviour.onTriggerStay3D(other)
                            : behaviour.onCollisionStay3D(collision(contact, other, side));
        });
    }
}

}  // namespace platform
