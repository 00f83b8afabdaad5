/*
 * Turns the hero's touch into a reward that each item pays once. The handlers share a pattern:
 * refuse a taken item or anything but the hero, set taken_, then pay out, leave the effect and
 * destroy the item. SuperRing and RedMedal answer to triggers from the start, RingLost to solid
 * collisions and only after its routine has opened it.
 */
#include "kelvane/stage/pickups/items.h"

#include "kelvane/core/event_manager.h"
#include "kelvane/core/game_manager.h"
#include "kelvane/stage/pickups/ring.h"

namespace kelvane {

namespace {

/// The pick-up effect where the item was.
void leaveEffect(const Ref<Object>& effect, const Object& item) {
    // Switching the copy on lets the template itself be kept inactive.
    if (effect) copyObject(*effect, item.position()).setActive(true);
}

}  // namespace

void SuperRing::describe(Type<SuperRing>& type) {
    type.field("getSuperRing", &SuperRing::getSuperRing);
}

void SuperRing::onTriggerEnter3D(Collider3D& other) {
    if (taken_ || other.object().tag() != "Player") return;
    const Ref<Player> hero = other.object().tryGet<Player>();
    if (!hero) return;
    // Set before the payout, so another touch that arrives before the object is gone adds nothing.
    taken_ = true;
    hero->ringEnergy += kEnergy;
    leaveEffect(getSuperRing, object());
    object().destroy();
    countRings(*hero, kRings);
}

void RedMedal::describe(Type<RedMedal>& type) {
    type.field("MedalID", &RedMedal::MedalID);
    type.field("getSpecialRing", &RedMedal::getSpecialRing);
}

void RedMedal::onTriggerEnter3D(Collider3D& other) {
    if (taken_ || other.object().tag() != "Player") return;
    taken_ = true;
    leaveEffect(getSpecialRing, object());
    object().destroy();
    // The cast drops any fraction of the float: 2.0 is sent as 2.
    EventManager::UpdateRedStars(static_cast<int>(MedalID));
}

void RingLost::describe(Type<RingLost>& type) {
    type.field("timeToBeCollectible", &RingLost::timeToBeCollectible);
    type.field("getRing", &RingLost::getRing);
}

void RingLost::onStart() {
    startRoutine(becomeCollectible());
}

Routine RingLost::becomeCollectible() {
    // A touch during this wait is ignored and not remembered; the ring needs a new collision
    // afterwards.
    co_await seconds(timeToBeCollectible);
    canBeCollectible = true;
}

void RingLost::onCollisionEnter3D(const Collision3D& collision) {
    Object& touching = collision.object();
    if (taken_ || !canBeCollectible || touching.tag() != "Player") return;
    const Ref<Player> hero = touching.tryGet<Player>();
    if (!hero) return;
    taken_ = true;
    hero->rings() += 1;  // Straight into the count: no energy, no coin, no event.
    leaveEffect(getRing, object());
    object().destroy();
}

}  // namespace kelvane
