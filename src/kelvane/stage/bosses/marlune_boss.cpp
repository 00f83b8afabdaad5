/*
 * Runs a boss as a state machine whose states are found by name: wait, follow the path, rise,
 * sink, swirl, then the path again, until its destruction sends it away. The capture states belong
 * to this object but run on the hero's own state machine, so the boss can change state while the
 * hero is still held. `working` gates the pull, and `throwing` switches the held hero from
 * circling to flying back. Whatever ends a capture has to restore the hero's gravity.
 */
#include "kelvane/stage/bosses/marlune_boss.h"

#include "kelvane/core/camera/main_camera.h"

namespace kelvane {

namespace {

constexpr float kLowOverSwirl = 1, kHighOverSwirl = 6;
constexpr float kTurnRate = 3;
constexpr float kPathOffset = 0.5f;
constexpr float kOrbitRate = 360;  ///< Degrees a second round the swirl's centre.
constexpr float kLiftToBoss = 3;   ///< Units a second towards the boss.

}  // namespace

void MarluneBoss::describe(Type<MarluneBoss>& type) {
    OriskelObject::describe(type);
    type.field("force", &MarluneBoss::force);
    type.field("waterSwirl", &MarluneBoss::waterSwirl);
    type.field("targetPos", &MarluneBoss::targetPos);
    type.field("path", &MarluneBoss::path);
    type.field("vel", &MarluneBoss::vel);
    type.field("attractForce", &MarluneBoss::attractForce);
    type.field("bomb", &MarluneBoss::bomb);
    type.field("bombOrigin", &MarluneBoss::bombOrigin);
    type.field("minBombTime", &MarluneBoss::minBombTime);
    type.field("maxBombTime", &MarluneBoss::maxBombTime);
    type.field("waterSwirlPos", &MarluneBoss::waterSwirlPos);
    type.field("animatorMarl", &MarluneBoss::animatorMarl);
    type.field("target", &MarluneBoss::target);
    type.field("helixStart", &MarluneBoss::helixStart);
    type.field("helixLoop", &MarluneBoss::helixLoop);
    type.field("helixSource", &MarluneBoss::helixSource);
    type.field("explosionPart", &MarluneBoss::explosionPart);
    type.field("letGo", &MarluneBoss::letGo);
    type.operation("StateWait", &MarluneBoss::StateWait);
    type.operation("StateMove", &MarluneBoss::StateMove);
    type.operation("StateMoveStart", &MarluneBoss::StateMoveStart);
    type.operation("StateWaterSwirlA", &MarluneBoss::StateWaterSwirlA);
    type.operation("StateWaterSwirlB", &MarluneBoss::StateWaterSwirlB);
    type.operation("StateWaterSwirlBStart", &MarluneBoss::StateWaterSwirlBStart);
    type.operation("StateWaterSwirl", &MarluneBoss::StateWaterSwirl);
    type.operation("StateWaterSwirlStart", &MarluneBoss::StateWaterSwirlStart);
    type.operation("StateWaterSwirlEnd", &MarluneBoss::StateWaterSwirlEnd);
    type.operation("StateRunAway", &MarluneBoss::StateRunAway);
    type.operation("StateWaterSwirlGetPlayer", &MarluneBoss::StateWaterSwirlGetPlayer);
    type.operation("StateWaterSwirlGetPlayerStart", &MarluneBoss::StateWaterSwirlGetPlayerStart);
    type.operation("StateWaterSwirlGetPlayerEnd", &MarluneBoss::StateWaterSwirlGetPlayerEnd);
    type.operation("OnBossDestroy", &MarluneBoss::OnBossDestroy);
}

void MarluneBoss::onStart() {
    rigidbody = object().get<Body3D>();
    if (waterSwirlPos) {
        // Both heights are fixed here, once: a whirlpool at height 10 gives a low point at 11 and
        // a high one at 16.
        waterSwirlPosA = waterSwirlPos->position() + kUp * kLowOverSwirl;
        waterSwirlPosB = waterSwirlPos->position() + kUp * kHighOverSwirl;
    }
    if (animatorMarl) animatorMarl->speed = 0;
    stateMachine.Initialize(*this, State(*this, "StateWait"));
}

void MarluneBoss::onUpdate() {
    // The state moves the boss first, so the particles below follow this frame's position; they
    // take its x and z but stay at the whirlpool's height.
    stateMachine.OnUpdate();
    if (waterSwirl && waterSwirlPos) {
        const Vec3 at = object().position();
        waterSwirl->object().setPosition({at.x, waterSwirlPos->position().y, at.z});
    }
}

void MarluneBoss::moveTowards(Vec3 point, float speed) {
    object().setPosition(platform::moveTowards(object().position(), point, speed * deltaTime()));
}

void MarluneBoss::showTarget(bool shown) {
    if (target) target->setActive(shown);
    // Called after the switch, so that it runs with the target's new state in place. Until a hero
    // has been met there is nobody to tell.
    if (player) player->UpdateTargets();
}

void MarluneBoss::StateMoveStart() {
    lastBombTime = gameTime();
    // The swirl's start sets this clock again: the path's 15 seconds and the swirl's 10 are both
    // counted from it.
    timeOnState = gameTime();
    showTarget(false);
}

void MarluneBoss::StateMove() {
    const float now = gameTime();
    // The calm is part of the path time: 2 of the 15 seconds pass without push or bombs, leaving
    // about 13.
    if (now - stateMachine.lastStateTime() > kCalmTime && path) {
        std::optional<BezierKnot> frame;
        float t = 0;
        path->PutOnPath(object(), PutOnPathMode::BinormalOnly, frame, t, attractForce, kPathOffset);
        if (frame) {
            object().setRotation(lookRotation(frame->tangent));
            rigidbody->addForce(frame->tangent * vel, ForceMode::VelocityChange);
        }
        // A new limit is drawn every frame, so gaps lean to the short end: with 3 and 6, no bomb
        // falls before 3 seconds and one surely does after 6.
        if (bomb && now > lastBombTime + randomFloat(minBombTime, maxBombTime)) {
            const Vec3 at = bombOrigin ? bombOrigin->position() : object().position();
            copyObject(*bomb, at, bombOrigin ? bombOrigin->rotation() : object().rotation());
            lastBombTime = now;
        }
    }
    // The step is the frame time, at most 1, so the animation takes about a second to fade from
    // full speed to a stop.
    if (animatorMarl) animatorMarl->speed = platform::moveTowards(animatorMarl->speed, 0, clamp01(deltaTime()));
    if (now > timeOnState + kPathTime) changeState("StateWaterSwirlA");
}

void MarluneBoss::StateWaterSwirlA() {
    moveTowards(waterSwirlPosB, kRiseSpeed);
    object().setRotation(
        lerp(object().rotation(), lookRotation(waterSwirlPosB - object().position()), kTurnRate * deltaTime()));
    // Arrival is a distance under kReach, not equality; the sink may therefore start up to half a
    // unit from the high point.
    if (glm::length(waterSwirlPosB - object().position()) < kReach) changeState("StateWaterSwirlB");
}

void MarluneBoss::StateWaterSwirlBStart() {
    // Shown before the check for a sound source, since the target must appear even on a silent
    // boss.
    showTarget(true);
    if (!helixSource) return;
    if (!helixLoop.name.empty()) {
        helixSource->setClip(helixLoop.name);
        helixSource->setLoop(true);
        // The loop waits for the length of the start sound, which is played over the same source
        // below, so one follows the other. With no start sound it begins at once.
        helixSource->playDelayed(helixStart.name.empty() ? 0 : service<Mixer>().clipLength(helixStart.name));
    }
    if (!helixStart.name.empty()) helixSource->playOneShot(helixStart.name);
}

void MarluneBoss::StateWaterSwirlB() {
    moveTowards(waterSwirlPosA, kSinkSpeed);
    if (waterSwirlPos) {
        object().setRotation(lerp(object().rotation(), waterSwirlPos->rotation(), kTurnRate * deltaTime()));
    }
    if (animatorMarl) animatorMarl->speed = platform::moveTowards(animatorMarl->speed, 1, clamp01(deltaTime()));
    // The position is set directly, so speed left over from the path's pushes would carry the boss
    // off its line.
    rigidbody->velocity = Vec3(0);
    if (glm::length(waterSwirlPosA - object().position()) < kReach) changeState("StateWaterSwirl");
}

void MarluneBoss::StateWaterSwirl() {
    moveTowards(waterSwirlPosB, kSinkSpeed);
    if (glm::length(waterSwirlPosB - object().position()) < kReach) {
        // The pull starts only here, at the top, and the target is hidden again. The climb of
        // about 5 units at 3 a second uses up roughly 1.5 of the swirl's 10 seconds.
        working = true;
        showTarget(false);
    }
    // The particles start half a second into the state, while the boss is still climbing; the
    // isPlaying check keeps them from being restarted every frame.
    if (waterSwirl && gameTime() - stateMachine.lastStateTime() > kSwirlWarmUp && !waterSwirl->isPlaying()) {
        waterSwirl->play();
    }
    rigidbody->velocity = Vec3(0);
    if (gameTime() > timeOnState + kSwirlTime) changeState("StateMove");
}

void MarluneBoss::StateWaterSwirlEnd() {
    if (waterSwirl) waterSwirl->stop();
    // Cleared so that onTriggerStay3D cannot pull or catch the hero again once he is let go.
    working = false;
    if (helixSource) helixSource->stop();
    throwBack();
}

// Asks the hero's own state machine instead of keeping a flag, so a capture ended by anything else
// is noticed here too.
bool MarluneBoss::holdsHero() const {
    return player && player->stateMachine.currentStateName() == "StateWaterSwirlGetPlayer";
}

void MarluneBoss::throwBack() {
    if (letGo && holdsHero()) {
        // Only marks the throw; StateWaterSwirlGetPlayer carries it out in the hero's frames,
        // whatever state the boss has moved on to.
        throwing = true;
    } else {
        release();
    }
}

void MarluneBoss::release() {
    // Cleared before the test, so that no throw stays pending when the hero has already left the
    // capture.
    throwing = false;
    if (!holdsHero()) return;
    player->stateMachine.ChangeState(player->state("StateFall"), object());
    // The capture's own end gives the weight back, but not once this boss is on its way out.
    player->rigidbody->useGravity = true;
}

void MarluneBoss::StateWaterSwirlGetPlayer() {
    if (!player) return;
    Object& hero = player->object();
    if (throwing && letGo) {
        // Straight back over the wall, weightless, then down onto the road.
        const Vec3 end = letGo->position() + kUp * kThrowOverLetGo;
        hero.setPosition(platform::moveTowards(hero.position(), end, kThrowSpeed * deltaTime()));
        // Zeroed every frame of the flight, so that physics adds nothing to the position set
        // above.
        player->rigidbody->velocity = Vec3(0);
        if (glm::length(end - hero.position()) < kReach) {
            // Down facing the fight, so that the way on is back towards the machine.
            const Vec3 towards = object().position() - hero.position();
            // Nearly above or below the boss there is no usable level direction, so the hero keeps
            // his rotation.
            if (glm::length(Vec2(towards.x, towards.z)) > kReach)
                hero.setRotation(lookRotation({towards.x, 0, towards.z}));
            if (MainCamera::instance) MainCamera::instance->GetBehind();
            release();
        }
        return;
    }
    if (!targetPos) return;
    // A full turn each second, or 6 degrees a frame at 60 frames a second. The same turn goes to
    // his place and his rotation, so he keeps the same side to the centre.
    const Quat orbit = angleAxis(kOrbitRate * deltaTime(), kUp);
    const Vec3 centre = targetPos->position();
    hero.setPosition(centre + orbit * (hero.position() - centre));
    hero.setRotation(orbit * hero.rotation());
    // Added after the orbit, this draws him off the circle towards a point one unit above the
    // boss.
    hero.setPosition(platform::moveTowards(hero.position(), object().position() + kUp, kLiftToBoss * deltaTime()));
}

void MarluneBoss::StateWaterSwirlGetPlayerStart() {
    if (!player) return;
    // The capture sets his position itself; gravity would pull against it every frame.
    player->rigidbody->useGravity = false;
    player->rigidbody->velocity = Vec3(0);
}

void MarluneBoss::StateWaterSwirlGetPlayerEnd() {
    // Reset here so that the next capture begins with circling, not with a throw.
    throwing = false;
    if (player) player->rigidbody->useGravity = true;
}

void MarluneBoss::OnBossDestroy() {
    if (explosionPart) explosionPart->setActive(false);
    // Has to come before the state change: leaving the swirl calls throwBack, which would start a
    // throw if the hero were still held.
    release();
    changeState("StateRunAway");
    showTarget(false);
}

void MarluneBoss::onTriggerEnter3D(Collider3D& other) {
    if (other.object().tag() != "Player") return;
    if (const Ref<Player> hero = other.object().tryGet<Player>()) player = hero;
    // Only a waiting boss is started, so a hero who leaves and returns does not restart the round.
    if (inState("StateWait")) changeState("StateMove");
}

void MarluneBoss::onTriggerStay3D(Collider3D& other) {
    if (!working || other.object().tag() != "Player" || !player || &other.object() != &player->object()) return;
    if (player->stateMachine.currentStateName() == "StateDie" || holdsHero()) return;
    Object& hero = player->object();
    // The distance to the boss decides between pull and catch, but the pull aims at `targetPos`.
    // With a force of 10 and a frame of 0.02 seconds, a fifth of the gap closes at each call.
    if (glm::length(hero.position() - object().position()) > kCaptureReach) {
        if (targetPos)
            hero.setPosition(hero.position() + (targetPos->position() - hero.position()) * force * deltaTime());
    } else {
        // The state is bound to this boss but handed to the hero's machine; that is what makes
        // holdsHero true.
        player->stateMachine.ChangeState(State(*this, "StateWaterSwirlGetPlayer"), object());
    }
}

void MarluneBoss::onTriggerExit3D(Collider3D& other) {
    if (!working || other.object().tag() != "Player" || !player) return;
    // Keeps a tenth of his speed as he leaves the pull: 20 becomes 2.
    player->velocity *= kHeroLetGoSlowdown;
}

void MarluneBoss::onCollisionEnter3D(const Collision3D& collision) {
    if (collision.object().tag() != "Player" || inState("StateRunAway")) return;
    const Ref<Player> hero = collision.object().tryGet<Player>();
    // An attacking hero is not knocked off, and a touch during the throw must not interrupt it.
    if (!hero || hero->isAttacking || throwing) return;
    player = hero;
    if (holdsHero()) {
        // Comes before the state change below; if that ends the swirl, its end calls throwBack
        // again, which merely sets the same flag or finds nobody held.
        throwBack();
    } else {
        hero->rigidbody->useGravity = true;
        hero->rigidbody->velocity = Vec3(0);
    }
    changeState("StateMove");
}

}  // namespace kelvane
