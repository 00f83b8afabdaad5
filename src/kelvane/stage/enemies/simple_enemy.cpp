/*
 * Drives the plainer robots. SimpleEnemy and EnemyZumbraLite share one pattern: idle, move if a
 * movement type is set, attack while the hero is in sight, and back to idle. The first attacks by
 * running into the hero and then rests; the second aims for a fixed time, and leaving the aim
 * starts the clip that fires. EnemyBeetle and Rotor add little to the base's sensing. Darter has
 * no state machine and sets its position, rotation and body directly each frame.
 */
#include "kelvane/stage/enemies/simple_enemy.h"

namespace kelvane {

namespace {

constexpr float kAimLift = 0.5f;      ///< A shot aims this far up the hero.
constexpr float kWatchTurnRate = 10;  ///< The beetle's turn, times the frame's time.
constexpr float kDiveTurnRate = 10;
constexpr float kNoseAlongSpeed = 5;  ///< Faster than this, the flyer points where it flies.

/// Looks at a point at its own height.
void lookLevelAt(Object& object, Vec3 point) {
    // Height is taken out of the direction, so a hero on a ledge doesn't tip the robot: from
    // height 1 towards a point at height 3 it still looks level.
    object.setRotation(lookRotation(Vec3(point.x, object.position().y, point.z) - object.position()));
}

}  // namespace

void SimpleEnemy::describe(Type<SimpleEnemy>& type) {
    Enemy::describe(type);
    type.operation("StateIdle", &SimpleEnemy::StateIdle);
    type.operation("StateIdleStart", &SimpleEnemy::StateIdleStart);
    type.operation("StateMove", &SimpleEnemy::StateMove);
    type.operation("StateAttack", &SimpleEnemy::StateAttack);
    type.operation("StateAttackStart", &SimpleEnemy::StateAttackStart);
    type.operation("StateAttackEnd", &SimpleEnemy::StateAttackEnd);
    type.operation("StateAttackSuccess", &SimpleEnemy::StateAttackSuccess);
    type.operation("StateAttackSuccessStart", &SimpleEnemy::StateAttackSuccessStart);
    type.operation("PlayDamageAnimation", &SimpleEnemy::PlayDamageAnimation);
}

void SimpleEnemy::startStep() {
    Enemy::startStep();
    animator = object().tryGet<Animator>();
    stateMachine.Initialize(*this, state("StateIdle"));
}

void SimpleEnemy::frameStep() {
    Enemy::frameStep();
    stateMachine.OnUpdate();
}

void SimpleEnemy::StateIdle() {
    if (movementType != EnemyMovementType::None) changeState("StateMove");
    if (target) changeState("StateAttack");
}

void SimpleEnemy::StateMove() {
    if (movementType == EnemyMovementType::Waypoint) SimpleWaypointMovement();
    if (target) changeState("StateAttack");
}

void SimpleEnemy::StateAttack() {
    if (!target) {
        changeState("StateIdle");
        return;
    }
    lookLevelAt(object(), target->position());
    // Runs along the heading just set, so the turn has to come first.
    rigidbody->velocity = forward() * attackMovementVelocity;
}

void SimpleEnemy::StateAttackSuccess() {
    // Stands the robot upright on every frame of the rest. A hero in sight is ignored until
    // StateIdle looks again.
    object().setRotation(fromToRotation(up(), kUp) * object().rotation());
    changeState("StateIdle", kRestTime);
}

void SimpleEnemy::setAttacking(bool attacking) {
    if (animator) animator->setBool("IsAttacking", attacking);
}

void SimpleEnemy::PlayDamageAnimation() {
    if (animator) animator->setTrigger("Damage");
}

void SimpleEnemy::onCollisionEnter3D(const Collision3D& collision) {
    // A struck robot flies on harmless, and keeps the knock that it was given.
    if (!isAlive || collision.object().tag() != "Player") return;
    if (const Ref<IDamageable> hero = collision.object().tryGet<IDamageable>()) hero->TakeDamage(object());
    // Asked for in whatever state the bump finds the robot, so a hero who runs into an idle one
    // also brings on the rest.
    changeState("StateAttackSuccess");
}

void EnemyZumbraLite::describe(Type<EnemyZumbraLite>& type) {
    Enemy::describe(type);
    type.field("shotPosition", &EnemyZumbraLite::shotPosition);
    type.field("shot", &EnemyZumbraLite::shot);
    type.field("shotVelocity", &EnemyZumbraLite::shotVelocity);
    type.operation("StateIdle", &EnemyZumbraLite::StateIdle);
    type.operation("StateMove", &EnemyZumbraLite::StateMove);
    type.operation("StateAttack", &EnemyZumbraLite::StateAttack);
    type.operation("StateAttackStart", &EnemyZumbraLite::StateAttackStart);
    type.operation("StateAttackEnd", &EnemyZumbraLite::StateAttackEnd);
    type.operation("Shot", &EnemyZumbraLite::Shot);
}

void EnemyZumbraLite::startStep() {
    Enemy::startStep();
    stateMachine.Initialize(*this, state("StateIdle"));
}

void EnemyZumbraLite::frameStep() {
    Enemy::frameStep();
    stateMachine.OnUpdate();
}

void EnemyZumbraLite::StateIdle() {
    if (movementType != EnemyMovementType::None) changeState("StateMove");
    if (target) changeState("StateAttack");
}

void EnemyZumbraLite::StateMove() {
    if (movementType == EnemyMovementType::Waypoint) SimpleWaypointMovement();
    if (target) changeState("StateAttack");
}

void EnemyZumbraLite::StateAttack() {
    // Aiming begun at 10 seconds lasts through 12; losing the hero ends it sooner.
    if (target && gameTime() <= stateMachine.lastStateTime() + kAimTime) {
        lookLevelAt(object(), target->position());
    } else {
        changeState("StateIdle");
    }
}

void EnemyZumbraLite::StateAttackEnd() {
    // Tells a finished aim from a lost hero: with no target left, the attack clip isn't triggered.
    if (!target) return;
    if (const Ref<Animator> animator = object().tryGet<Animator>()) animator->setTrigger("Attack");
}

void EnemyZumbraLite::Shot() {
    // The clip fires on even when the hero has left the view: there is nothing to aim at then.
    if (!target || !shot || !shotPosition) return;
    // The copy is placed first, as the aim is measured from where it stands. The lift follows the
    // hero's own up, so it also holds for a hero on a slope.
    Object& fired = copyObject(*shot, shotPosition->position());
    const Vec3 aim = target->position() + (target->rotation() * kUp) * kAimLift;
    fired.setRotation(lookRotation(aim - fired.position()));
}

void EnemyBeetle::describe(Type<EnemyBeetle>& type) {
    Enemy::describe(type);
    type.field("bullet", &EnemyBeetle::bullet);
    type.field("gun", &EnemyBeetle::gun);
}

void EnemyBeetle::frameStep() {
    Enemy::frameStep();
    // Turns gradually with the frame's time, where lookLevelAt would snap.
    if (isTargetLook && target) face(target->position(), kWatchTurnRate);
}

void Rotor::describe(Type<Rotor>& type) {
    Enemy::describe(type);
    type.operation("Empty", &Rotor::Empty);
}

void Rotor::startStep() {
    Enemy::startStep();
    // Gives the machine a state to call that does nothing.
    stateMachine.Initialize(*this, state("Empty"));
}

void Rotor::frameStep() {
    Enemy::frameStep();
    stateMachine.OnUpdate();
}

void Darter::describe(Type<Darter>& type) {
    type.field("attackPlayer", &Darter::attackPlayer);
}

void Darter::onUpdate() {
    pos = object().position();
    const Vec3 ahead = object().rotation() * kForward;
    // An obstacle takes precedence over hover and dive: the body is stopped and pos keeps its
    // height.
    if (raycast({object().position(), ahead}, kLookAhead)) {
        rigidbody->velocity = Vec3(0);
    } else if (!attackPlayer) {
        // A triangle wave between 3 and 3.2 that repeats every 0.4 seconds: at 0.1 seconds
        // pingPong gives 0.1 of 0.2, half the swing, so 3.1. This is a world height, whatever the
        // ground below does.
        pos.y = kHoverHeight + kHoverSwing * pingPong(gameTime(), kHoverPeriod / 2) / (kHoverPeriod / 2);
    } else {
        // A frame of 0.02 seconds blends a fifth of the way to straight down; the clamp stops a
        // frame longer than 0.1 seconds from passing it.
        object().setRotation(lookRotation(lerp(ahead, -kUp, clamp01(kDiveTurnRate * deltaTime()))));
        rigidbody->useGravity = true;
    }
    // Overrides the dive's turn once the flyer is fast, and the threshold keeps a zero velocity
    // from being normalized.
    if (glm::length(rigidbody->velocity) > kNoseAlongSpeed) {
        object().setRotation(lookRotation(normalized(rigidbody->velocity)));
    }
    // In a dive pos still holds the position read at the top, so the fall itself is left to the
    // body.
    object().setPosition(pos);
}

}  // namespace kelvane
