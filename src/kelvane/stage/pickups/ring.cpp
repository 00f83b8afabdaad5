/*
 * Takes a ring through waiting, being drawn in, being taken and coming back. The hero's touch pays
 * out, ends any pull and queues two timed calls, one to hide the ring and one to restore it, with
 * taken_ barring a second payment in between. The magnet's touch only starts the pull, which
 * onUpdate carries out.
 */
#include "kelvane/stage/pickups/ring.h"

#include "kelvane/core/event_manager.h"
#include "kelvane/core/game_manager.h"
#include "level/manager/level_manager.h"
#include "level/missions/mission_manager.h"

namespace kelvane {

void countRings(Player& hero, int amount) {
    if (GameManager::instance) {
        EventManager::UpdateRingAmount(amount);
    } else {
        // Without a manager the count is changed directly, so the event that tells listeners of it
        // is raised here by hand.
        hero.rings() += amount;
        EventManager::OnRingAmountChanged.raise();
    }
}

void Ring::describe(Type<Ring>& type) {
    type.field("InitDisp", &Ring::InitDisp);
    type.field("IsReset", &Ring::IsReset);
    type.field("IsRingLineDashTarget", &Ring::IsRingLineDashTarget);
    type.field("ResetTime", &Ring::ResetTime);
    type.field("TreasureSearchHideType", &Ring::TreasureSearchHideType);
    type.field("maxSpeed", &Ring::maxSpeed);
    type.field("magneticForce", &Ring::magneticForce);
    type.field("getRing", &Ring::getRing);
    type.field("ringLineDash", &Ring::ringLineDash);
    type.field("model", &Ring::model);
    type.field("speed", &Ring::speed);
    type.operation("DisableModel", &Ring::DisableModel);
    type.operation("WaitAndTurnOff", &Ring::WaitAndTurnOff);
}

void Ring::onStart() {
    // Not at creation: a chain makes its rings where they go and only then hangs them under itself.
    home_ = object().localPosition();
}

void Ring::onEnable() {
    // Marker and tag follow the flag as it stands at this moment; code that changes the flag
    // later, as markRingLine does, must apply both again.
    if (ringLineDash) ringLineDash->setActive(IsRingLineDashTarget);
    object().setTag(IsRingLineDashTarget ? "RingLineDashRing" : "Untagged");
}

void Ring::onTriggerEnter3D(Collider3D& other) {
    Object& touching = other.object();
    if (touching.tag() == "Player") {
        const Ref<Player> hero = touching.tryGet<Player>();
        if (!hero || taken_) return;
        taken_ = true;
        hero->ringEnergy += kEnergy;
        if (getRing) copyObject(*getRing, object().position()).setActive(true);
        // Raised before the event, so the missions hear a total that includes this ring: 10 if
        // there were 9.
        Manage::coinsCollected += 1;
        MissionManager::CoinEvent(Manage::coinsCollected);
        Manage::addPoints(kPoints);
        // A ring drawn to the hero stops following and comes back where it was placed.
        folowPlayer = false;
        itemCollision = {};
        callLater(0, &Ring::DisableModel);
        // The object stays alive for this call; in the meantime only its collider and model parts
        // are switched off.
        callLater(kReturnTime, &Ring::WaitAndTurnOff);
        countRings(*hero, 1);
    } else if (!folowPlayer && !IsRingLineDashTarget && !taken_ && touching.name() == "ItemCollision") {
        // Rings of a dash line are not drawn in, so the line keeps its shape, and neither is a
        // ring already taken.
        itemCollision = touching;
        folowPlayer = true;
    }
}

void Ring::onUpdate() {
    if (!folowPlayer || !itemCollision) return;
    // With the defaults the speed starts at 30 and gains 50 a second, reaching the limit of 100
    // after 1.4 s of pull.
    speed = moveTowards(speed, maxSpeed, magneticForce * deltaTime());
    // Half a unit along the magnet's own up axis, so the goal tilts with it.
    const Vec3 goal = itemCollision->position() + 0.5f * (itemCollision->rotation() * kUp);
    object().setPosition(moveTowards(object().position(), goal, speed * deltaTime()));
}

void Ring::DisableModel() {
    if (const Ref<Collider3D> collider = object().tryGet<Collider3D>()) collider->setEnabled(false);
    // A taken ring of a ring line is no longer a mark for the hero's dash along the line.
    object().setTag("Untagged");
    for (const Ref<Object>& part : model) {
        if (part) part->setActive(false);
    }
    // The pull may have carried the ring away. Its home is a local position, so under a parent
    // that has moved it returns to its place in the chain.
    object().setLocalPosition(home_);
}

void Ring::WaitAndTurnOff() {
    if (const Ref<Collider3D> collider = object().tryGet<Collider3D>()) collider->setEnabled(true);
    object().setTag(IsRingLineDashTarget ? "RingLineDashRing" : "Untagged");
    for (const Ref<Object>& part : model) {
        if (part) part->setActive(true);
    }
    // Cleared once collider, tag and model are back; from here a touch pays again.
    taken_ = false;
}

}  // namespace kelvane
