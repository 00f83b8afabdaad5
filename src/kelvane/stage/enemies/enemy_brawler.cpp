/*
 * Runs the fighter robot as named states, with the state machine updated once a frame. The base
 * step senses first, then the body is stood on the ground, and the current state reads the target,
 * ground flag and route index. States hand over by name through changeState, and the animation and
 * audio parts answer the Start and End calls of those names. The velocity field links walk, chase,
 * Footstep and the animator. Strikes travel through TakeDamage, from the fist to the hero and from
 * a knocked-away fighter to the enemy it meets.
 */
#include "kelvane/stage/enemies/enemy_brawler.h"

#include "kelvane/core/hero/vector_extension.h"

namespace kelvane {

namespace {

constexpr float kTurnRate = 5, kChaseTurnRate = 10;  ///< Of the turns, times the frame's time.
constexpr float kRouteReach = 1;
constexpr float kPunchReach = 3;  ///< Nearer than this, a squared-up fighter punches.
constexpr float kCatchReach = 2;  ///< A chase ends this near the hero's last place.
constexpr float kLookTime = 2;    ///< Before a chase.
constexpr float kPunchTime = 1;   ///< Before it looks again.
constexpr float kHopSpeed = 10;
constexpr float kStepSpeed = 0.4f;  ///< Each footstep starts the walk from here.

}  // namespace

// States are reached by these strings, so a name given to state or changeState has to match one
// registered here, Start and End hooks included.
void EnemyBrawler::describe(Type<EnemyBrawler>& type) {
    Enemy::describe(type);
    type.field("startRotation", &EnemyBrawler::startRotation);
    type.field("velocity", &EnemyBrawler::velocity);
    type.field("walkTurnDelay", &EnemyBrawler::walkTurnDelay);
    type.operation("StateIdle", &EnemyBrawler::StateIdle);
    type.operation("StateIdleStart", &EnemyBrawler::StateIdleStart);
    type.operation("StateWalk", &EnemyBrawler::StateWalk);
    type.operation("StateWalkTurn", &EnemyBrawler::StateWalkTurn);
    type.operation("StateWalkTurnEnd", &EnemyBrawler::StateWalkTurnEnd);
    type.operation("StateLook", &EnemyBrawler::StateLook);
    type.operation("StateThreat", &EnemyBrawler::StateThreat);
    type.operation("StateAttack", &EnemyBrawler::StateAttack);
    type.operation("StateSeek", &EnemyBrawler::StateSeek);
    type.operation("StateChase", &EnemyBrawler::StateChase);
    type.operation("StateChaseStart", &EnemyBrawler::StateChaseStart);
    type.operation("StateAttackSuccess", &EnemyBrawler::StateAttackSuccess);
    type.operation("WalkTurn", &EnemyBrawler::WalkTurn);
    type.operation("HitPlayer", &EnemyBrawler::HitPlayer);
    type.operation("Footstep", &EnemyBrawler::Footstep);
}

void EnemyBrawler::startStep() {
    Enemy::startStep();
    stateMachine.Initialize(*this, state("StateIdle"));
}

void EnemyBrawler::frameStep() {
    Enemy::frameStep();
    // The shortest turn from the robot's up to the ground normal, applied in world space, disturbs
    // the heading least. In the air the world's up is used, which levels the robot.
    object().setRotation(fromToRotation(up(), isGrounded ? groundInfo.normal : kUp) * object().rotation());
    // StateWalk can leave the index one past the end, where routePoint's at would throw. With
    // three points, index 3 becomes 0 before the state below runs. The cast keeps the comparison
    // signed.
    if (!waypoints.empty() && waypointIndex > static_cast<int>(waypoints.size()) - 1) waypointIndex = 0;
    stateMachine.OnUpdate();
}

void EnemyBrawler::StateIdle() {
    if (movementType == EnemyMovementType::Waypoint) changeState("StateWalk");
    if (target) changeState("StateLook");
}

void EnemyBrawler::StateWalk() {
    velocity = moveTowards(velocity, kWalkSpeed, kWalkAcceleration * deltaTime());
    face(routePoint(), kTurnRate);
    // Off the ground the body keeps its own motion, so walking doesn't cancel a hop or a fall.
    if (isGrounded) rigidbody->velocity = forward() * velocity;
    if (distanceTo(routePoint()) < kRouteReach) {
        changeState("StateWalkTurn");
        // Nothing after this may read routePoint in the same call, as the index can now equal the
        // size.
        ++waypointIndex;
    }
    if (target) changeState("StateIdle");
}

void EnemyBrawler::StateWalkTurn() {
    changeState("StateWalk", walkTurnDelay);
    // The turn waits for the clip's WalkTurn event, so it begins with the hop; StateWalkTurnEnd
    // clears the flag for the next point.
    if (startRotation && !waypoints.empty()) {
        if (waypointIndex > static_cast<int>(waypoints.size()) - 1) waypointIndex = 0;
        face(routePoint(), kTurnRate);
    }
}

void EnemyBrawler::StateLook() {
    if (isPlayerChase) {
        changeState("StateChase", kLookTime);
    } else {
        changeState("StateThreat");
    }
}

void EnemyBrawler::StateThreat() {
    if (!target) {
        changeState("StateSeek");
    } else if (distanceTo(target->position()) < kPunchReach) {
        changeState("StateAttack");
    }
}

void EnemyBrawler::StateAttack() {
    if (target) {
        changeState("StateLook", kPunchTime);
    } else {
        changeState("StateSeek");
    }
}

void EnemyBrawler::StateChase() {
    // Steers for the remembered place and not for the target, so the run goes on when the hero is
    // lost. It then has to come within 1 of the place, instead of 2 to punch.
    face(lastTargetPosition, kChaseTurnRate);
    const float reach = target ? kCatchReach : kRouteReach;
    if (distanceTo(lastTargetPosition) < reach) {
        // Zeroed before the body's velocity is set below, so a grounded robot stops in the frame
        // it arrives.
        velocity = 0;
        changeState(target ? "StateAttack" : "StateSeek");
    }
    if (isGrounded) rigidbody->velocity = forward() * velocity;
}

void EnemyBrawler::WalkTurn() {
    // Replaces the whole velocity, so the walk's forward speed ends as the hop begins.
    rigidbody->velocity = up() * kHopSpeed;
    startRotation = true;
}

void EnemyBrawler::Footstep() {
    // Gives the walk a pulse: from 0.4 the speed needs (2 - 0.4) / 2 = 0.8 seconds to reach
    // kWalkSpeed again. Without the test, a clip event during a chase would slow it.
    if (inState("StateWalk")) velocity = kStepSpeed;
}

void EnemyBrawler::onCollisionEnter3D(const Collision3D& collision) {
    Object& other = collision.object();
    // A living fighter can touch other enemies without harm; one that is already struck passes the
    // strike on.
    if (isAlive || other.tag() != "Enemy") return;
    if (const Ref<IDamageable> struck = other.tryGet<IDamageable>()) struck->TakeDamage(object());
    // Neither sender is the hero, so both strikes mean a burst at once and not another knock-away.
    TakeDamage(other);
}

void EnemyBrawlerAnimation::describe(Type<EnemyBrawlerAnimation>& type) {
    type.field("animator", &EnemyBrawlerAnimation::animator);
    type.field("enemyBrawler", &EnemyBrawlerAnimation::enemyBrawler);
    type.operation("StateSeekStart", &EnemyBrawlerAnimation::StateSeekStart);
    type.operation("StateLookStart", &EnemyBrawlerAnimation::StateLookStart);
    type.operation("StateWalkTurnStart", &EnemyBrawlerAnimation::StateWalkTurnStart);
    type.operation("StateThreatStart", &EnemyBrawlerAnimation::StateThreatStart);
    type.operation("StateThreatEnd", &EnemyBrawlerAnimation::StateThreatEnd);
    type.operation("StateAttackStart", &EnemyBrawlerAnimation::StateAttackStart);
    type.operation("StateAttackSuccessStart", &EnemyBrawlerAnimation::StateAttackSuccessStart);
    type.operation("TakeDamage", &EnemyBrawlerAnimation::TakeDamage);
}

void EnemyBrawlerAnimation::onStart() {
    animator = object().get<Animator>();
    enemyBrawler = object().get<EnemyBrawler>();
    animator->setBool("IsAlive", true);
}

void EnemyBrawlerAnimation::StateLookStart() {
    animator->setInt("LookID", randomInt(0, 2));
    animator->setTrigger("Look");
}

void EnemyBrawlerAnimation::TakeDamage() {
    animator->setBool("IsAlive", false);
    animator->setTrigger("Destroy");
}

void EnemyBrawlerAnimation::onCollisionEnter3D(const Collision3D& collision) {
    if (collision.object().tag() != "Player") return;
    animator->setInt("DirectionID",
                     static_cast<int>(VectorExtension::InverseDirection(object(), collision.object().position())));
}

void EnemyBrawlerAudio::describe(Type<EnemyBrawlerAudio>& type) {
    type.field("audioSource", &EnemyBrawlerAudio::audioSource);
    type.field("footstep", &EnemyBrawlerAudio::footstep);
    type.field("land", &EnemyBrawlerAudio::land);
    type.field("punch", &EnemyBrawlerAudio::punch);
    type.field("beep01", &EnemyBrawlerAudio::beep01);
    type.field("beep02", &EnemyBrawlerAudio::beep02);
    type.field("down", &EnemyBrawlerAudio::down);
    type.operation("StateSeekStart", &EnemyBrawlerAudio::StateSeekStart);
    type.operation("StateLookStart", &EnemyBrawlerAudio::StateLookStart);
    type.operation("TakeDamage", &EnemyBrawlerAudio::TakeDamage);
    type.operation("Footstep", &EnemyBrawlerAudio::Footstep);
    type.operation("Land", &EnemyBrawlerAudio::Land);
    type.operation("Punch", &EnemyBrawlerAudio::Punch);
}

void EnemyBrawlerAudio::play(const SoundName& clip) {
    if (audioSource && !clip.name.empty()) audioSource->playOneShot(clip.name);
}

void GorvathFighterHand::onTriggerEnter3D(Collider3D& other) {
    if (other.object().tag() != "Player" || !gorvathFighter) return;
    // The sender is the whole fighter and not the fist, so the hero is told which robot struck it.
    if (const Ref<IDamageable> hero = other.object().tryGet<IDamageable>()) hero->TakeDamage(*gorvathFighter);
}

}  // namespace kelvane
