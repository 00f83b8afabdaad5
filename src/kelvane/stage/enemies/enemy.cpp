/*
 * Common behaviour for enemies: ground and target sensing, route following, and being hit and
 * destroyed. startStep must run before the others, since it finds the collider and body and copies
 * the route. Each frame, frameStep refreshes the ground and target for the states of derived
 * classes to use. A hit enters through TakeDamage, which either bursts the enemy at once or knocks
 * it away and leaves the rest to the knockedAway routine; both ways end in Explode.
 */
#include "kelvane/stage/enemies/enemy.h"

#include "kelvane/core/event_manager.h"
#include "kelvane/core/hero/extension_methods.h"
#include "level/enemy_health.h"

namespace kelvane {

namespace {

constexpr float kGroundRayMargin = 0.1f;
constexpr float kWaypointReach = 1;     ///< How near a route point counts as reached.
constexpr float kRouteTurnRate = 10;    ///< Of the turn towards the route point, times the frame's time.
constexpr float kKnockSpeed = 20;       ///< Units a second of a knocked-away enemy.
constexpr float kKnockFlightTime = 1;   ///< Seconds of flight before it bursts.
constexpr float kRingEnergyReward = 2;  ///< The hero's frame keeps the sum at most 100.

}  // namespace

std::vector<Ref<Object>> taggedObjects(std::string_view tag) {
    std::vector<Ref<Object>> found;
    for (Object* object : findAllTagged(tag)) found.emplace_back(*object);
    return found;
}

void Enemy::describe(Type<Enemy>& type) {
    OriskelObject::describe(type);
    type.field("enemyType", &Enemy::enemyType, {"Active", "Passive"});
    type.field("isChainDestroy", &Enemy::isChainDestroy);
    type.field("isFlyMovement", &Enemy::isFlyMovement);
    type.field("isInstantDestroy", &Enemy::isInstantDestroy);
    type.field("isPlayerChase", &Enemy::isPlayerChase);
    type.field("isTargetLook", &Enemy::isTargetLook);
    type.field("movementType", &Enemy::movementType, {"None", "Waypoint", "Bezier"});
    type.field("waypoint", &Enemy::waypoint);
    type.field("waypointIndex", &Enemy::waypointIndex);
    type.field("movementVelocity", &Enemy::movementVelocity);
    type.field("attackMovementVelocity", &Enemy::attackMovementVelocity);
    type.field("spline", &Enemy::spline);
    type.field("viewRange", &Enemy::viewRange);
    type.field("viewAngle", &Enemy::viewAngle);
    type.field("breakParts", &Enemy::breakParts);
    type.field("explosion", &Enemy::explosion);
    type.field("onTakeDamage", &Enemy::onTakeDamage);
    // Explode is overloaded, so the cast is needed to pick the form without a delay.
    type.operation("Explode", static_cast<void (Enemy::*)()>(&Enemy::Explode));
}

void Enemy::startStep() {
    collider = object().get<Collider3D>();
    rigidbody = object().get<Body3D>();
    // The ground ray starts at the collider's centre, so it must cover half the height before it
    // leaves the body. A collider 2 units high gives 1 + 0.1 = 1.1.
    groundSearchDistance = collider->bounds().extents().y + kGroundRayMargin;
    if (waypoint) {
        waypoints.clear();
        // Positions are copied once, so the route stays put even if the markers move later, for
        // example as children of a moving object.
        for (const Object* marker : waypoint->children()) waypoints.push_back(marker->position());
    }
    isAlive = true;
}

void Enemy::frameStep() {
    const std::optional<Hit3D> ground = raycast({collider->bounds().center(), normalized(-up())}, groundSearchDistance);
    isGrounded = ground.has_value();
    // Off the ground, a default Hit3D replaces the old hit, so check isGrounded before using
    // groundInfo.
    groundInfo = ground.value_or(Hit3D{});
    // Passive enemies stop here, so they sense the ground but never look for the hero.
    if (enemyType != EnemyType::Active) return;
    target = ExtensionMethods::Closest(object().position(), taggedObjects("Player"), 0, viewRange, true, forward(),
                                       viewAngle);
    // Updated only while a target is found, so it keeps the last place the target was seen.
    if (target) lastTargetPosition = target->position();
}

void Enemy::SimpleWaypointMovement() {
    if (distanceTo(routePoint()) < kWaypointReach) {
        // Three points run 0, 1, 2, 0. The cast to int matters for an empty route: size minus one
        // is then -1 and the index stays 0, where unsigned arithmetic would wrap to a huge number.
        waypointIndex = waypointIndex < static_cast<int>(waypoints.size()) - 1 ? waypointIndex + 1 : 0;
    }
    // routePoint is asked again because the index may just have changed.
    const Vec3 heading = normalized(routePoint() - object().position());
    // At 0.016 seconds a frame this covers 0.16 of the remaining turn. The velocity below ignores
    // the facing, so the enemy heads straight for the point while still turning.
    object().setRotation(lerp(object().rotation(), lookRotation(heading), kRouteTurnRate * deltaTime()));
    rigidbody->velocity = heading * movementVelocity;
}

void Enemy::face(Vec3 point, float factor) {
    object().setRotation(
        lerp(object().rotation(), lookRotation(point - object().position(), up()), factor * deltaTime()));
}

void Enemy::TakeDamage(Object& sender) {
    onTakeDamage.raise();
    if (isInstantDestroy || sender.tag() != "Player") {
        get<EnemyHealth>().DealDamage(1);
        EventManager::UpdateTargetObjects();
        Explode();
        return;
    }
    // Height is left out so that the enemy turns upright towards the hero, however far above it
    // the strike comes from.
    const Vec3 toHero =
        normalized(Vec3(sender.position().x - object().position().x, 0, sender.position().z - object().position().z));
    object().setRotation(lookRotation(toHero));
    const Ref<Object> next =
        ExtensionMethods::Closest(object().position(), taggedObjects("Enemy"), 0, viewRange, true, -toHero, viewAngle);
    // With the hero along +z and no chain target, up minus toHero is (0, 1, -1), so the enemy
    // flies up and back at 45 degrees, about 14.1 units a second each way. With a chain target,
    // the direction to it takes the place of the backward part.
    const Vec3 knock = isChainDestroy && next ? normalized(normalized(next->position() - object().position()) + kUp)
                                              : normalized(kUp - toHero);
    rigidbody->velocity = knock * kKnockSpeed;
    // Pausing keeps a movement state such as SimpleWaypointMovement from overwriting the knock's
    // velocity on the next frame.
    stateMachine.Pause();
    isAlive = false;
    // The wreck flies on and still collides, but it is no longer a mark for the hero's homing: a hero chaining
    // strikes over a pit would otherwise follow it up and away from the road.
    for (Object* child : object().children()) {
        if (child->tag() == "Target") child->setActive(false);
    }
    // This must follow the switching off above, so that the refresh finds the marks already
    // inactive.
    EventManager::UpdateTargetObjects();
    startRoutine(knockedAway());
}

Routine Enemy::knockedAway() {
    co_await seconds(kKnockFlightTime);
    // The blow switches the object off; this step still runs to its end.
    get<EnemyHealth>().DealDamage(1);
    EventManager::UpdateTargetObjects();
    Explode();
}

void Enemy::Explode() {
    for (const Ref<Object>& part : breakParts) {
        if (part) copyObject(*part, object().position(), object().rotation());
    }
    if (explosion) copyObject(*explosion, object().position(), object().rotation());
    // The reward belongs to the burst itself, so it is paid whoever caused it, provided a hero
    // exists.
    if (Player::instance) Player::instance->ringEnergy += kRingEnergyReward;
}

void Enemy::Explode(float delay) {
    // The enemy counts as dead at once, while the parts, the explosion and the reward wait for the
    // delay.
    isAlive = false;
    callLater(delay, [this] { Explode(); });
}

void Enemy::onDestroy() {
    EventManager::UpdateTargetObjects();
}

}  // namespace kelvane
