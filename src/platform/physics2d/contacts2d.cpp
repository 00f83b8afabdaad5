/*
 * Finds which colliders touch after a step and tells their objects' behaviours what began, lasted
 * or ended. Solid contacts are read from Box2D's own list, while trigger contacts come from
 * sweeping each moved collider along its last step. `findContacts` gathers both kinds into one map
 * keyed by the pair's serials, and `report` compares that map with `contacts_`, the contacts
 * already announced. Each contact remembers both colliders' epochs, so one that was broken off in
 * between is recognised by a mismatch. Callbacks run last, when the search is over.
 */
#include <box2d/b2_time_of_impact.h>
#include <box2d/box2d.h>

#include <algorithm>

#include "platform/physics2d/world2d.h"

namespace platform {
namespace {

/// One convex part of a collider, with the way it came in the last step.
struct MovingPart {
    const b2Fixture& fixture;
    int child;
    Vec2 travel;

    const b2Transform& pose() const { return fixture.GetBody()->GetTransform(); }

    b2Sweep sweep() const {
        // The angles stay at zero, which holds because bodies are made with fixed rotation and
        // static hosts are placed at angle 0.
        return {.localCenter = {0, 0}, .c0 = pose().p - b2Vec2(travel.x, travel.y), .c = pose().p};
    }

    b2AABB sweptBox() const {
        b2AABB box;
        fixture.GetShape()->ComputeAABB(&box, pose(), child);
        // Stretches the box back to where the part started. With a travel of (3, -2) the lower x
        // drops by 3 and the upper y rises by 2; the other two sides stay.
        box.lowerBound -= b2Vec2(std::max(travel.x, 0.0f), std::max(travel.y, 0.0f));
        box.upperBound -= b2Vec2(std::min(travel.x, 0.0f), std::min(travel.y, 0.0f));
        return box;
    }
};

bool overlap(const MovingPart& a, const MovingPart& b) {
    return b2TestOverlap(a.fixture.GetShape(), a.child, b.fixture.GetShape(), b.child, a.pose(), b.pose());
}

/// When in the step the two first touched, from 0 to 1.
std::optional<float> firstTouch(const MovingPart& a, const MovingPart& b) {
    b2TOIInput input{.sweepA = a.sweep(), .sweepB = b.sweep(), .tMax = 1};
    input.proxyA.Set(a.fixture.GetShape(), a.child);
    input.proxyB.Set(b.fixture.GetShape(), b.child);
    b2TOIOutput output;
    b2TimeOfImpact(&output, &input);
    if (output.state == b2TOIOutput::e_touching || output.state == b2TOIOutput::e_overlapped) return output.t;
    // The sweep can end without a touch although the shapes overlap at the end of the step; that
    // still counts, at the latest time.
    if (overlap(a, b)) return 1;
    return {};
}

std::pair<uint64_t, uint64_t> keyOf(const Collider2D& a, const Collider2D& b) {
    // The same key comes out whichever way round the pair is given, so both colliders' searches
    // land on one entry.
    return {std::min(a.serial(), b.serial()), std::max(a.serial(), b.serial())};
}

/// Calls `callback(behaviour, other, side)` on both objects; `side` is -1 for the older collider and 1 for the younger.
template <class Callback>
void notifyBoth(Collider2D& older, Collider2D& younger, Callback callback) {
    if (older.object().active()) {
        notifyBehaviours(older.object(), [&](Behaviour& behaviour) { callback(behaviour, younger, -1.0f); });
    }
    // Tested only after the older side's callbacks have run, so an object that is inactive by then
    // hears nothing.
    if (younger.object().active()) {
        notifyBehaviours(younger.object(), [&](Behaviour& behaviour) { callback(behaviour, older, 1.0f); });
    }
}

}  // namespace

Vec2 World2D::travelOf(const Collider2D& collider) {
    // Without a body there is no travel, so a collider standing alone is tested only where it is
    // now.
    return collider.body_ ? collider.body_->current_ - collider.body_->previous_ : Vec2(0);
}

bool World2D::intact(const Contact& contact) {
    return contact.older && contact.younger && contact.older->epoch_ == contact.olderEpoch &&
           contact.younger->epoch_ == contact.youngerEpoch;
}

World2D::Contact& World2D::note(Contacts& contacts, Collider2D& a, Collider2D& b) {
    Collider2D& older = a.serial() < b.serial() ? a : b;
    Collider2D& younger = a.serial() < b.serial() ? b : a;
    const Contact contact{older, younger, older.epoch_, younger.epoch_, a.isTrigger() || b.isTrigger()};
    // An entry that is already there is kept, so several touching parts of one pair share a single
    // contact.
    return contacts.try_emplace(keyOf(a, b), contact).first->second;
}

World2D::Contacts World2D::findContacts() {
    Contacts found;
    for (b2Contact* solid = native_->GetContactList(); solid; solid = solid->GetNext()) {
        if (!solid->IsTouching()) continue;
        b2WorldManifold manifold;
        solid->GetWorldManifold(&manifold);
        Collider2D& first = colliderOf(*solid->GetFixtureA());
        Contact& contact = note(found, first, colliderOf(*solid->GetFixtureB()));
        // Box2D's normal points from fixture A to fixture B. It is flipped when A is the younger,
        // so that the stored one runs from older to younger.
        contact.normal = Vec2(manifold.normal.x, manifold.normal.y) * (contact.older.get() == &first ? 1.0f : -1.0f);
    }

    // Only what has moved can gain or lose a trigger contact, so resting coins cost nothing.
    for (const auto& [key, contact] : contacts_) {
        // This must run before the loop below clears the `moved_` flags, or the pairs of moved
        // colliders would be carried over unsearched.
        if (contact.trigger && intact(contact) && !contact.older->moved_ && !contact.younger->moved_) {
            found.emplace(key, contact);
        }
    }
    for (const Ref<Collider2D>& collider : moved_) {
        if (!collider) continue;
        collider->moved_ = false;
        findTriggerContacts(*collider, found);
    }
    moved_.clear();
    return found;
}

void World2D::findTriggerContacts(Collider2D& collider, Contacts& found) const {
    for (const b2Fixture* fixture : collider.fixtures_) {
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
            const MovingPart mine{*fixture, child, travelOf(collider)};
            query(mine.sweptBox(), [&](const b2FixtureProxy& part) {
                Collider2D& other = colliderOf(*part.fixture);
                // Two solid colliders are left to Box2D, whose contacts were noted already.
                if (!collider.isTrigger() && !other.isTrigger()) return;
                // The query also finds the collider's own fixtures; sharing its host rules them
                // out, along with the other colliders of the same body.
                if (other.host_ == collider.host_ || &other.object() == &collider.object()) return;
                if (!rules_.layers.meet(collider.layer_, other.layer_)) return;

                const MovingPart theirs{*part.fixture, part.childIndex, travelOf(other)};
                const auto known = contacts_.find(keyOf(collider, other));
                if (known != contacts_.end() && intact(known->second)) {
                    // A known contact lasts only while the shapes overlap at the end of the step.
                    // A sweep would also count the touch at its start and so hold on to a pair
                    // that has just parted.
                    if (overlap(mine, theirs)) note(found, collider, other);
                } else if (const std::optional<float> time = firstTouch(mine, theirs)) {
                    Contact& contact = note(found, collider, other);
                    // The earliest touch of any two parts dates the whole contact: parts touching
                    // at 0.7 and 0.3 give 0.3.
                    contact.time = std::min(contact.time, *time);
                }
            });
        }
    }
}

void World2D::report(Contacts found) {
    std::vector<Contact> ended, lasting, begun;
    for (auto known = contacts_.begin(); known != contacts_.end();) {
        // A broken contact is not erased from `found`, so if the pair still touches it lands in
        // both `ended` and `begun`. A collider switched to a trigger thus gets an exit of the old
        // kind, then an enter of the new.
        const bool lasts = intact(known->second) && found.erase(known->first) > 0;
        (lasts ? lasting : ended).push_back(known->second);
        known = lasts ? std::next(known) : contacts_.erase(known);
    }
    for (const auto& [key, contact] : found) begun.push_back(contact);
    // Contacts with equal times keep the map's order by serial. Solid ones keep the default time
    // of 1, so triggers touched earlier in the step go first.
    std::ranges::stable_sort(begun, {}, &Contact::time);

    // Any callback can switch or remove any collider, so each contact is checked again when its turn comes.
    for (const Contact& contact : ended) {
        // The epochs are not compared here, since a break may be the very reason for the exit;
        // both colliders need only exist.
        if (!contact.older || !contact.younger) continue;
        notifyBoth(*contact.older, *contact.younger, [&](Behaviour& behaviour, Collider2D& other, float) {
            contact.trigger ? behaviour.onTriggerExit(other) : behaviour.onCollisionExit({other});
        });
    }
    for (const Contact& contact : begun) {
        if (!intact(contact)) continue;
        // Recorded only when its turn comes, so a contact broken by an earlier callback is never
        // entered and owes no exit.
        contacts_.emplace(keyOf(*contact.older, *contact.younger), contact);
        notifyBoth(*contact.older, *contact.younger, [&](Behaviour& behaviour, Collider2D& other, float side) {
            contact.trigger ? behaviour.onTriggerEnter(other)
                            : behaviour.onCollisionEnter({other, contact.normal * side});
        });
    }
    for (const Contact& contact : lasting) {
        // Solid contacts have no callback for staying.
        if (!contact.trigger || !intact(contact)) continue;
        notifyBoth(*contact.older, *contact.younger,
                   [](Behaviour& behaviour, Collider2D& other, float) { behaviour.onTriggerStay(other); });
    }
}

}  // namespace platform
