/*
 * Steers a ground robot through three moods, running one handler in each physics step. Each
 * handler picks a Target, passes a direction to the EnemyMotor, which does the moving, and turns
 * the visible model by itself. Distance to the hero and the step counters decide the next mood,
 * and every change of mood zeroes those counters.
 */
#include "physics_hero/enemies/tarrix_control.h"

#include "physics_hero/enemies/enemy_motor.h"

namespace roller {

void TarrixControl::describe(Type<TarrixControl>& type) {
    type.field("Anim", &TarrixControl::Anim);
    type.field("DustParticles", &TarrixControl::DustParticles);
    type.field("WanderDistance", &TarrixControl::WanderDistance);
    type.field("WanterStillAmmount", &TarrixControl::WanterStillAmmount);
    type.field("WanderMoveAmmount", &TarrixControl::WanderMoveAmmount);
    type.field("WanderCalmness", &TarrixControl::WanderCalmness);
    type.field("PlayerNoticeDistance", &TarrixControl::PlayerNoticeDistance);
    type.field("PlayerLoseDistance", &TarrixControl::PlayerLoseDistance);
    type.field("NoticeReactionTime", &TarrixControl::NoticeReactionTime);
    type.field("skinRotationSpeed", &TarrixControl::skinRotationSpeed);
}

void TarrixControl::onCreate() {
    Physics = object().get<EnemyMotor>();
    Player = tryFindTagged("Player");
    Target = InitialPosition = object().position();
}

void TarrixControl::onFixedUpdate() {
    if (!Player) Player = tryFindTagged("Player");
    // Without a hero the robot does nothing at all, not even wander.
    if (!Player) return;
    switch (Action) {
        case kWander:
            return wander();
        case kNotice:
            return notice();
        case kRun:
            return run();
        default:
            return;
    }
}

void TarrixControl::setAction(int n) {
    ChangeAction(n);
    if (Anim) Anim->setInt("Action", n == kNotice ? 1 : 0);
}

// Turns only the model, because the body's own rotation is the frame in which the motor splits its
// velocity. Height is dropped so that a hero above or below does not tilt the model.
void TarrixControl::turnModel(Vec3 towards, float rate) const {
    const Vec3 flat{towards.x, 0, towards.z};
    if (!Anim || glm::dot(flat, flat) < 1e-10f) return;
    Object& model = Anim->object();
    const Quat look = lookRotation(flat, object().rotation() * kUp);
    model.setRotation(glm::normalize(lerp(model.rotation(), look, deltaTime() * rate)));
}

void TarrixControl::wander() {
    ++MoveTime;
    ++RandomTime;
    if (Anim) Anim->setFloat("GroundSpeed", Physics->b_normalSpeed);
    if (MoveTime > 0) {
        const Vec3 offset = Target - object().position();
        Physics->HandleGroundControl(1, normalized(offset));
        turnModel(offset, skinRotationSpeed);
    }
    // MoveTime runs from negative (standing) to positive (walking). With WanderMoveAmmount 3 and
    // WanterStillAmmount 2 it walks at 1, 2, 3 and 4, drops to -2, then stands at -1 and 0.
    if (MoveTime > WanderMoveAmmount) MoveTime = -WanterStillAmmount;
    if (RandomTime > WanderCalmness) {
        // The height takes part in the limit, so a robot standing high is drawn back towards its start.
        Vec3 step{randomFloat(-WanderDistance, WanderDistance), object().position().y,
                  randomFloat(-WanderDistance, WanderDistance)};
        if (glm::length(step) > WanderDistance) step = normalized(step) * WanderDistance;
        Target = InitialPosition + step;
        RandomTime = 0;
    }
    distanceToPlayer = glm::distance(Player->position(), object().position());
    if (distanceToPlayer < PlayerNoticeDistance) setAction(kNotice);
}

void TarrixControl::notice() {
    // The motor gets no input here, so it brakes while the robot turns. With NoticeReactionTime
    // 30, the run is chosen on the 31st step.
    ++MoveTime;
    Target = Player->position();
    turnModel(Target - object().position(), kNoticeTurnRate);
    if (MoveTime > NoticeReactionTime) setAction(kRun);
}

void TarrixControl::run() {
    if (Anim) Anim->setFloat("GroundSpeed", Physics->b_normalSpeed);
    if (DustParticles) DustParticles->emit(1);
    Target = Player->position();
    const Vec3 toHero = Target - object().position();
    Physics->HandleGroundControl(1, normalized(toHero));
    turnModel(toHero, skinRotationSpeed);
    distanceToPlayer = glm::length(toHero);
    // The animator's Action is already 0 from the start of the run, so only the mood and counters
    // change. Target keeps the hero's last position, and the robot heads there until
    // WanderCalmness runs out. A PlayerLoseDistance above PlayerNoticeDistance keeps it from
    // noticing the hero again at once.
    if (distanceToPlayer > PlayerLoseDistance) ChangeAction(kWander);
}

}  // namespace roller
