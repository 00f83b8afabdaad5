/*
 * Moves the crab along its own right axis and takes it from spotting the hero to the attack. Each
 * frame the base senses, the route index is wrapped and the current state runs. The attack state
 * hands back to idle by itself, while the clip's events call SpawnMissile and then Shot. The
 * animator multiplies dotRight and velocity into a signed speed. Pindlop plays sounds, and
 * EnemyPindlopLite has a single empty state.
 */
#include "kelvane/stage/enemies/enemy_pindlop.h"

namespace kelvane {

namespace {

// At 2 units a second a frame of 1/60 second covers about 0.033, so the crab lands inside this
// reach; a higher speed needs a wider one.
constexpr float kRouteReach = 0.1f;  ///< Its route points lie on its right axis: it stops this near.
constexpr float kAttackReach = 3;

}  // namespace

void EnemyPindlop::describe(Type<EnemyPindlop>& type) {
    Enemy::describe(type);
    type.field("dotRight", &EnemyPindlop::dotRight);
    type.field("isWaitOnEnd", &EnemyPindlop::isWaitOnEnd);
    type.field("waitSeconds", &EnemyPindlop::waitSeconds);
    type.field("missilePointR", &EnemyPindlop::missilePointR);
    type.field("missilePointL", &EnemyPindlop::missilePointL);
    type.field("missile", &EnemyPindlop::missile);
    type.field("velocity", &EnemyPindlop::velocity);
    type.operation("StateIdle", &EnemyPindlop::StateIdle);
    type.operation("StateMove", &EnemyPindlop::StateMove);
    type.operation("StateMoveStart", &EnemyPindlop::StateMoveStart);
    type.operation("StateWait", &EnemyPindlop::StateWait);
    type.operation("StateWaitStart", &EnemyPindlop::StateWaitStart);
    type.operation("StateExcite", &EnemyPindlop::StateExcite);
    type.operation("StateExciteStart", &EnemyPindlop::StateExciteStart);
    type.operation("StateAlert", &EnemyPindlop::StateAlert);
    type.operation("StateSeek", &EnemyPindlop::StateSeek);
    type.operation("StateAttack", &EnemyPindlop::StateAttack);
    type.operation("StateAttackSuccess", &EnemyPindlop::StateAttackSuccess);
    type.operation("StateDamageStart", &EnemyPindlop::StateDamageStart);
    type.operation("HitPlayer", &EnemyPindlop::HitPlayer);
    type.operation("SpawnMissile", &EnemyPindlop::SpawnMissile);
    type.operation("Shot", &EnemyPindlop::Shot);
}

void EnemyPindlop::startStep() {
    Enemy::startStep();
    stateMachine.Initialize(*this, state("StateIdle"));
}

void EnemyPindlop::frameStep() {
    Enemy::frameStep();
    // Has to come before the update: StateMove leaves the index at the size after the last point,
    // where routePoint would throw.
    if (!waypoints.empty() && waypointIndex > static_cast<int>(waypoints.size()) - 1) waypointIndex = 0;
    stateMachine.OnUpdate();
}

void EnemyPindlop::StateIdle() {
    if (target) {
        changeState("StateExcite");
    } else if (movementType == EnemyMovementType::Waypoint) {
        changeState("StateMove");
    }
}

void EnemyPindlop::StateMove() {
    const Vec3 toPoint = normalized(routePoint() - object().position());
    dotRight = glm::dot(right(), toPoint);
    // Just the sign of dotRight picks the side, so the crab keeps full speed until it arrives:
    // -0.9 and -0.1 both give 2 to the left.
    rigidbody->velocity = (dotRight > 0 ? right() : -right()) * velocity;
    if (distanceTo(routePoint()) < kRouteReach) {
        // The wait comes at every route point, not just the last; without it the crab simply heads
        // for the next point.
        if (isWaitOnEnd) changeState("StateWait");
        ++waypointIndex;
    }
    if (target) changeState("StateExcite");
}

void EnemyPindlop::StateWait() {
    if (target) changeState("StateExcite");
    changeState("StateMove", waitSeconds);
}

void EnemyPindlop::StateAlert() {
    // A hero in sight at 3 units or more keeps the crab alert, with no new state asked for.
    if (!target) {
        changeState("StateSeek");
    } else if (distanceTo(target->position()) < kAttackReach) {
        changeState("StateAttack");
    }
}

void EnemyPindlop::SpawnMissile() {
    if (!missile) return;
    if (missilePointL) {
        // Placed at the rail's pose and then hung on it, so that the missile moves with the crab.
        // A new load replaces the handle, and Shot then reaches the new missile alone.
        missileL = copyObject(*missile, missilePointL->position(), missilePointL->rotation());
        missileL->setParent(missilePointL);
    }
    if (missilePointR) {
        missileR = copyObject(*missile, missilePointR->position(), missilePointR->rotation());
        missileR->setParent(missilePointR);
    }
}

void EnemyPindlop::Shot() {
    // A side has no missile when its rail or the template isn't set, or before the first load; it
    // is then skipped.
    if (missileL) missileL->trySend("Shot", true);
    if (missileR) missileR->trySend("Shot", true);
}

void EnemyPindlopAnimation::describe(Type<EnemyPindlopAnimation>& type) {
    type.field("animator", &EnemyPindlopAnimation::animator);
    type.field("enemyPindlop", &EnemyPindlopAnimation::enemyPindlop);
    type.operation("StateExciteStart", &EnemyPindlopAnimation::StateExciteStart);
    type.operation("StateSeekStart", &EnemyPindlopAnimation::StateSeekStart);
    type.operation("StateAttackStart", &EnemyPindlopAnimation::StateAttackStart);
    type.operation("StateAttackSuccessStart", &EnemyPindlopAnimation::StateAttackSuccessStart);
}

void EnemyPindlopAnimation::onStart() {
    animator = object().get<Animator>();
    enemyPindlop = object().get<EnemyPindlop>();
}

void EnemyPindlopAnimation::onUpdate() {
    // Negative means stepping left: speed 2 with dotRight -1 gives -2. Waiting or excited,
    // velocity is 0 and so is the product.
    animator->setFloat("Velocity", enemyPindlop->dotRight * enemyPindlop->velocity);
}

void Pindlop::describe(Type<Pindlop>& type) {
    Enemy::describe(type);
    type.field("footstep", &Pindlop::footstep);
    type.field("excite", &Pindlop::excite);
    type.field("perform1", &Pindlop::perform1);
    type.field("perform2", &Pindlop::perform2);
    type.field("seek", &Pindlop::seek);
    type.operation("Footstep", &Pindlop::Footstep);
    type.operation("Excite", &Pindlop::Excite);
    type.operation("Seek", &Pindlop::Seek);
    type.operation("Perform", &Pindlop::Perform);
}

void Pindlop::play(const SoundName& clip) {
    // Looked up at each call, as the empty start step fetches nothing; an object without a source
    // stays silent.
    const Ref<AudioSource> source = object().tryGet<AudioSource>();
    if (source && !clip.name.empty()) source->playOneShot(clip.name);
}

void EnemyPindlopLite::describe(Type<EnemyPindlopLite>& type) {
    Enemy::describe(type);
    type.operation("StateIdle", &EnemyPindlopLite::StateIdle);
}

void EnemyPindlopLite::startStep() {
    Enemy::startStep();
    stateMachine.Initialize(*this, state("StateIdle"));
}

}  // namespace kelvane
