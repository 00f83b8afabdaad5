#pragma once

#include <string_view>
#include <vector>

#include "kelvane/core/spline/bezier_path.h"
#include "kelvane/stage/set_objects/oriskel_object.h"

namespace kelvane {

enum class EnemyType {
    Active,   ///< Looks for the hero every frame.
    Passive,  ///< Never looks; its target stays none.
};

enum class EnemyMovementType { None, Waypoint, Bezier };

/// What every enemy of the fast hero's stages shares, as a set object: a ground ray, a view cone that spots the hero, a
/// route of waypoints, its own state machine for its kind to fill, and the strike: the hero knocks it away, it flies
/// for a second and bursts into its broken parts, and the hero gains ring energy. Its object carries the tag "Enemy", a
/// collider, a body, an `EnemyHealth` (which counts the kill) and a child tagged "Target" for the hero's homing.
///
/// A kind replaces `startStep` and `frameStep` and calls these first. States follow the machine's rule: an arrow to
/// a state is `changeState`, with the enemy's own object hearing NAME + "Start" and "End".
class Enemy : public OriskelObject, public IDamageable {
public:
    using State = StateMachine::State;

    static void describe(Type<Enemy>& type);

    /// The strike: from the hero, a knock-away and a burst a second later; from anything else, a burst at once.
    void TakeDamage(Object& sender) final;

    /// One frame along the route: on to the next point within 1 of the current one, turning towards it.
    void SimpleWaypointMovement();

    /// Places the broken parts and the explosion and rewards the hero; the enemy itself stays.
    void Explode();
    /// Stops counting as alive and bursts after `delay` seconds of game time.
    void Explode(float delay);

    Ref<Collider3D> collider;
    Ref<Body3D> rigidbody;
    StateMachine stateMachine;
    Ref<Object> target;  ///< The hero seen this frame.
    Hit3D groundInfo;
    Vec3 lastTargetPosition{0};
    bool isAlive = false;
    EnemyType enemyType = EnemyType::Active;
    bool isChainDestroy = false;  ///< A knocked-away enemy flies at the next one behind it.
    bool isFlyMovement = false;
    bool isGrounded = false;
    bool isInstantDestroy = false;  ///< A strike bursts it at once.
    bool isPlayerChase = false;
    bool isTargetLook = false;
    EnemyMovementType movementType = EnemyMovementType::None;
    Ref<Object> waypoint;         ///< Its children mark the route.
    std::vector<Vec3> waypoints;  ///< Their world positions when the enemy started.
    int waypointIndex = 0;
    float movementVelocity = 5;         ///< Units a second along the route.
    float attackMovementVelocity = 10;  ///< Units a second of an attack run.
    Ref<BezierPath> spline;
    float viewRange = 10;  ///< Sight, and the reach of the chain search.
    float viewAngle = 45;  ///< Full opening of the view cone, in degrees.
    std::vector<Ref<Object>> breakParts;
    Ref<Object> explosion;
    EventList onTakeDamage;  ///< Raised first on every strike.
    float groundSearchDistance = 0;

protected:
    virtual void startStep();
    virtual void frameStep();

    State state(std::string_view name) { return State(*this, name); }
    bool changeState(std::string_view name, float delay = 0) { return stateMachine.ChangeState(state(name), delay); }
    bool inState(std::string_view name) const { return stateMachine.currentStateName() == name; }

    Vec3 forward() const { return object().rotation() * kForward; }
    Vec3 up() const { return object().rotation() * kUp; }
    Vec3 right() const { return object().rotation() * kRight; }
    float distanceTo(Vec3 point) const { return glm::length(point - object().position()); }
    /// Turns towards looking at `point`, with its own up kept as up, by `factor` times the frame's time.
    void face(Vec3 point, float factor);
    /// The route point it heads for.
    Vec3 routePoint() const { return waypoints.at(static_cast<size_t>(waypointIndex)); }

private:
    void onStart() final { startStep(); }
    void onUpdate() final { frameStep(); }
    void onDestroy() override;

    Routine knockedAway();
};

/// Every active object with that tag, for the enemies' searches.
std::vector<Ref<Object>> taggedObjects(std::string_view tag);

}  // namespace kelvane
