/*
 * Shows the hero's condition through objects, particles and a trail. State messages switch things
 * on and off at the moment of change, while onUpdate copies what must follow the hero
 * continuously: bubbles, boost, dust, trail direction and the stomp particles. The two sides meet
 * in the stomp flag, which the stomp messages set and the frame reads. Both balls and the hurt
 * blink compete for the body's visibility, so whatever brings the body back goes through showBody.
 * References may be empty, and an effect that is not assigned is skipped.
 */
#include "kelvane/core/listeners/player_effects.h"

#include "kelvane/core/hero/player.h"

namespace kelvane {

void PlayerEffects::describe(Type<PlayerEffects>& type) {
    type.field("grindSparks", &PlayerEffects::grindSparks);
    type.field("spinBall", &PlayerEffects::spinBall);
    type.field("boost", &PlayerEffects::boost);
    type.field("tubeTrail", &PlayerEffects::tubeTrail);
    type.field("stompLand", &PlayerEffects::stompLand);
    type.field("dashBall", &PlayerEffects::dashBall);
    type.field("playerMesh", &PlayerEffects::playerMesh);
    type.field("smoke", &PlayerEffects::smoke);
    type.field("landing", &PlayerEffects::landing);
    type.field("boostWave", &PlayerEffects::boostWave);
    type.field("waterRun", &PlayerEffects::waterRun);
    type.field("stone", &PlayerEffects::stone);
    type.field("dirt", &PlayerEffects::dirt);
    type.field("grass", &PlayerEffects::grass);
    type.field("metal", &PlayerEffects::metal);
    type.field("snow", &PlayerEffects::snow);
    type.field("dashBallSizeFast", &PlayerEffects::dashBallSizeFast);
    type.field("s1", &PlayerEffects::s1);
    type.field("s2", &PlayerEffects::s2);
    type.field("gemAnimator", &PlayerEffects::gemAnimator);
    type.field("underwaterBubble", &PlayerEffects::underwaterBubble);
    type.field("snowBoard", &PlayerEffects::snowBoard);
    type.field("damageTakeBlinkInterval", &PlayerEffects::damageTakeBlinkInterval);
    type.operation("Land", &PlayerEffects::Land);
    type.operation("StateBoostStart", &PlayerEffects::StateBoostStart);
    // An air boost raises the same wave as a boost on the ground.
    type.operation("StateAirboostStart", &PlayerEffects::StateBoostStart);
    type.operation("StateBallStart", &PlayerEffects::StateBallStart);
    type.operation("StateBallEnd", &PlayerEffects::StateBallEnd);
    type.operation("StateGrindStart", &PlayerEffects::StateGrindStart);
    type.operation("StateSnowBoardGrindStart", &PlayerEffects::StateGrindStart);
    type.operation("StateGrindEnd", &PlayerEffects::StateGrindEnd);
    type.operation("StateSnowBoardGrindEnd", &PlayerEffects::StateGrindEnd);
    type.operation("StateHomingStart", &PlayerEffects::StateHomingStart);
    type.operation("StateHomingEnd", &PlayerEffects::StateHomingEnd);
    type.operation("StateStompStart", &PlayerEffects::StateStompStart);
    type.operation("StateStompEnd", &PlayerEffects::StateStompEnd);
    type.operation("StateDashPanelStart", &PlayerEffects::StateDashPanelStart);
    type.operation("StateDashPanelEnd", &PlayerEffects::StateDashPanelEnd);
    // The charge dash shares the dash panel's ball, so the end of either one hides it.
    type.operation("StateChargeDashStart", &PlayerEffects::StateDashPanelStart);
    type.operation("StateChargeDashEnd", &PlayerEffects::StateDashPanelEnd);
    type.operation("StateSnowBoardStart", &PlayerEffects::StateSnowBoardStart);
    type.operation("StateSnowBoardEnd", &PlayerEffects::StateSnowBoardEnd);
    type.operation("StateChangeToSuperZandorStart", &PlayerEffects::StateChangeToSuperZandorStart);
    type.operation("StateHurtStart", &PlayerEffects::StateHurtStart);
    type.operation("GrindDamage", &PlayerEffects::StateHurtStart);
}

void PlayerEffects::onCreate() {
    player = object().tryGet<Player>();
}

void PlayerEffects::onStart() {
    // Looked up a second time, so a Player added after onCreate is still found. Without one, the
    // frame update does nothing.
    player = object().tryGet<Player>();
    if (s1) s1->stop();
    if (s2) s2->stop();
    setActive(grindSparks, false);
}

void PlayerEffects::onUpdate() {
    if (!player) return;
    setActive(underwaterBubble, player->underwater);
    updateDust();
    if (dashBall) dashBall->setLocalScale(dashBallSizeFast);
    // Follows the flag each frame, so no boost end message is needed to hide it.
    setActive(boost, player->isBoosting);
    const Vec3 velocity = player->rigidbody ? player->rigidbody->velocity : Vec3(0);
    // A direction needs a speed: normalizing a zero vector has no meaning. At a speed of 1 or
    // less, or without a rigidbody, the trail keeps its last rotation.
    if (tubeTrail && length(velocity) > 1) tubeTrail->object().setRotation(lookRotation(normalize(velocity)));
    // The flag alone governs s1 and s2. Starting or stopping them elsewhere would be overruled on
    // the next frame.
    if (stomp) {
        playParticles(s1);
        playParticles(s2);
    } else {
        if (s1) {
            s1->stop();
            s1->clear();
        }
        if (s2) s2->stop();
    }
}

void PlayerEffects::updateDust() {
    if (!smoke) return;
    const bool grounded = player->IsGrounded();
    // The ground is asked for only while he stands on it. In the air the empty hit has no
    // collider, which leads to the stone image below.
    const Hit3D ground = grounded ? player->GetGroundInformation() : Hit3D{};
    // A material with an empty name counts as no material. The pointer refers to the collider's
    // own material, so it must not be kept beyond this call.
    const PhysicsMaterial* material =
        ground.collider && !ground.collider->material().name.empty() ? &ground.collider->material() : nullptr;
    // The first match wins, so a ground called "GrassDirt" gives grass. A named ground that
    // matches none of them, such as "Wood", keeps the image of the ground before it.
    if (!material) {
        smoke->image = stone;
    } else if (material->nameContains("Stone")) {
        smoke->image = stone;
    } else if (material->nameContains("Grass")) {
        smoke->image = grass;
    } else if (material->nameContains("Dirt")) {
        smoke->image = dirt;
    } else if (material->nameContains("Metal")) {
        smoke->image = metal;
    } else if (material->nameContains("Snow")) {
        smoke->image = snow;
    }
    // Air and water stop the dust. Dry ground with a named material starts it if it is not already
    // running, and ground without one leaves it as it was.
    if (!grounded || player->underwater) {
        smoke->stop();
    } else if (material && !material->named("Water") && !smoke->isPlaying()) {
        smoke->play();
    }
}

void PlayerEffects::Land() {
    if (player && !player->underwater) playParticles(landing);
}

void PlayerEffects::onCollisionStay3D(const Collision3D& collision) {
    // This is called again and again while the contact lasts; the isPlaying test keeps the spray
    // from being restarted each time.
    if (waterRun && collision.object().tag() == "Water" && !waterRun->isPlaying()) waterRun->play();
}

void PlayerEffects::onCollisionExit3D(const Collision3D& collision) {
    // If he still touches another piece of water, the next stay call starts the spray again.
    if (waterRun && collision.object().tag() == "Water") waterRun->stop();
}

void PlayerEffects::emitTrail(bool on) {
    if (!tubeTrail) return;
    // Clears only when going from off to on, so the new trail is not joined to where the last one
    // ended. A second call while it is on keeps what is drawn.
    if (on && !tubeTrail->enabled()) tubeTrail->clear();
    tubeTrail->setEnabled(on);
}

void PlayerEffects::StateStompStart() {
    emitTrail(true);
    stomp = true;
}

void PlayerEffects::StateStompEnd() {
    emitTrail(false);
    stomp = false;
    if (stompLand) {
        if (const Ref<Particles> burst = stompLand->tryGet<Particles>()) burst->play();
    }
}

void PlayerEffects::StateBallStart() {
    setActive(spinBall, true);
    setActive(playerMesh, false);
}

void PlayerEffects::StateBallEnd() {
    // The ball must be hidden before showBody runs, because showBody looks at which balls are
    // active. If the dash ball is still out, the body stays hidden until StateDashPanelEnd.
    setActive(spinBall, false);
    showBody();
}

void PlayerEffects::StateDashPanelStart() {
    setActive(dashBall, true);
    setActive(playerMesh, false);
}

void PlayerEffects::StateDashPanelEnd() {
    setActive(dashBall, false);
    showBody();
}

void PlayerEffects::showBody() {
    // A ball that is not assigned counts as not shown, so it cannot keep the body hidden.
    const auto shows = [](const Ref<Object>& ball) { return ball && ball->activeSelf(); };
    setActive(playerMesh, !shows(spinBall) && !shows(dashBall));
}

void PlayerEffects::StateSnowBoardEnd() {
    // The state can end while he is still on the board; the board goes only once isSnowboarding is
    // false.
    if (player && !player->isSnowboarding) setActive(snowBoard, false);
}

void PlayerEffects::StateChangeToSuperZandorStart() {
    if (!gemAnimator) return;
    // The object is activated first, so the trigger reaches an animator that is running.
    gemAnimator->object().setActive(true);
    gemAnimator->setTrigger("Start");
}

void PlayerEffects::StateHurtStart() {
    if (playerMesh && player) startRoutine(Blink(playerMesh, damageTakeBlinkInterval, player->ignoreDamageTime));
}

// The target is taken by value because the routine outlives the call that started it. With an
// interval of 0.1 and a duration of 0.5 it hides at 0, 0.2 and 0.4 and shows at 0.1, 0.3 and 0.5.
// The time is tested only after a shown phase, so it ends near 0.6 with the target visible, up to
// two intervals late.
Routine PlayerEffects::Blink(Ref<Object> target, float interval, float duration) {
    const float end = gameTime() + duration;
    target->setActive(false);
    co_await seconds(interval);
    while (true) {
        // The target may be destroyed during any wait, so it is tested again before each use.
        if (!target) break;
        if (target == playerMesh) {
            showBody();
        } else {
            target->setActive(true);
        }
        co_await seconds(interval);
        if (gameTime() >= end || !target) break;
        target->setActive(false);
        co_await seconds(interval);
    }
}

}  // namespace kelvane
