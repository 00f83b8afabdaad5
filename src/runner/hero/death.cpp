// Hazards, the shield, the two deaths and the revive.

#include "level/manager/level_manager.h"
#include "level/sound/sound_bank.h"
#include "runner/cameras/follow_camera.h"
#include "runner/hero/monkey_controller.h"
#include "runner/hero/surfaces.h"

namespace runner {
namespace {

// Seconds.
constexpr float kHazardOffTime = 1;
constexpr float kCollapseTime = 0.5f;
constexpr float kStarsDelay = 1.75f;
constexpr float kReboundTime = 0.65f;
constexpr float kRestTime = 0.35f;
// blink adds deltaTime / 3 until it reaches 1, so this is also how long a revived hero stays
// invincible.
constexpr float kBlinkTime = 3;

constexpr int kFramesPerBlink = 3;
constexpr float kKnockBack = 5;
constexpr float kBodyRadius = 1;
constexpr float kLyingFriction = 2;  // Keeps a dead hero from sliding down a hill.
constexpr Vec2 kThrownVelocity{-8, 30};
constexpr Vec2 kReboundVelocity{-4, 22};
constexpr float kReviveSpeedY = 50;

constexpr std::string_view kStars = "Particles/HolderKillStars";

}  // namespace

// The shield is tested first and is used up even when the hero is invincible. Without either, a
// running hero collapses where it is, and one in any other state is thrown back through the air.
void MonkeyController2D::meetHazard(Collider2D& hazard) {
    if (!inPlay()) return;
    Object& source = hazard.object();
    if (activeShield) {
        loseShield();
        // `enemyCollider` holds a single hazard, so the previous one is switched on again before
        // it is replaced; otherwise it would stay off.
        EnableColliderBackOnEnemy();
        enemyCollider = hazard;
        hazard.setEnabled(false);
        callLater(kHazardOffTime, &MonkeyController2D::EnableColliderBackOnEnemy);
        if (source.name() == "Koplje") source.send("DestroyGorilla");
        return;
    }
    if (killed || invincible) return;

    const bool isPlant = contains(source.name(), "Biljka");
    playSound(isPlant ? PlaySounds::Play_BiljkaUgriz : PlaySounds::Play_Siljci);
    if (isPlant) source.child("Biljka_mesozder").get<Animator>().play("Attack");
    child("Particles/OblakKill").get<Particles>().play();
    if (state != State::running) return FallDownAfterSpikes();
    body().velocity = Vec2(0);
    oblak->play();
    majmunUtepan();
}

void MonkeyController2D::loseShield() {
    activeShield = false;
    playSound(PlaySounds::Play_LooseShield);
    child("Particles/ShieldDestroyParticle").get<Particles>().play();
}

void MonkeyController2D::EnableColliderBackOnEnemy() {
    if (enemyCollider) enemyCollider->setEnabled(true);
    enemyCollider = nullptr;
}

/// From here on the hero meets nothing but what it can stand on.
void MonkeyController2D::leavePlay() {
    object().setLayer(Layer("MonkeyShadow"));
    child("Reach").setActive(false);
    manage->setPauseButtonEnabled(false);
}

void MonkeyController2D::die(std::string_view pose) {
    // Must happen while the state still says that the hero hangs on a vine; the next line
    // overwrites it.
    if (state == State::lijana) leaveVine();
    state = State::wasted;
    killed = true;
    isSliding = swoosh = jump = doubleJump = false;
    leavePlay();
    releaseJump();
    stopGliding();
    cancelPowerfullImpact();
    setRunningDust(false);
    klizanje->stop();
    PlaySounds::Stop_Run();
    // SetInvincible puts the friction back to 0.
    collider().setFriction(kLyingFriction);
    animator->setBool("Landing", false);
    animator->play(pose);
}

void MonkeyController2D::majmunUtepan() {
    if (!inPlay()) return;
    // While this is false, an older enemy whose reward time runs out stays dead; blink sets it
    // back to true.
    if (magnet && doublecoins) canRespawnThings = false;
    die("DeathStart");
    maxSpeedX = 0;
    // The two routines run side by side: one slides the body back, the other waits for the ground
    // and reports the death.
    startRoutine(slowDown());
    startRoutine(checkGrounded());
}

void MonkeyController2D::majmunUtepanULetu() {
    if (inPlay()) FallDownAfterSpikes();
}

Routine MonkeyController2D::slowDown() {
    // The slide is no physical move, so it has to stop short of a cliff or a slope behind the hero by itself.
    const Vec2 knee = position() + Vec2(0, kBodyRadius / 2);
    const auto obstacle = linecast(knee, knee - Vec2(kKnockBack + kBodyRadius, 0), groundLayer());
    // With the hero at x 20 and nothing behind, the target is 15. An obstacle at 17 makes it 18,
    // one body radius short of it; one at 19.5 would give 20.5, so the hero's own x caps it and it
    // is not moved forward.
    const float target = obstacle ? std::min(obstacle->point.x + kBodyRadius, knee.x) : knee.x - kKnockBack;
    // At half speed, t takes one second to reach 0.5. Each frame covers the share t of the way
    // still left, and a revive ends the slide early by changing the state.
    for (float t = 0; t < 0.5f && state == State::wasted; t += deltaTime() * 0.5f) {
        object().setX(lerp(position().x, target, t));
        co_await nextFrame();
    }
}

Routine MonkeyController2D::checkGrounded() {
    co_await seconds(kCollapseTime);
    while (!grounded) co_await nextFrame();
    animator->setTrigger("Grounded");
    reportDeath();
    // Only after the hero is grounded, since a kinematic body would hang in the air.
    body().setKinematic(true);
    co_await seconds(kStarsDelay);
    showStars();
}

void MonkeyController2D::FallDownAfterSpikes() {
    die(spikedeath_State);
    utepanULetu = true;
    canRespawnThings = false;
    oblak->play();
    // Back and upwards. The first ground contact after this starts AfterFallDown through
    // meetGround.
    body().velocity = kThrownVelocity;
}

Routine MonkeyController2D::AfterFallDown() {
    utepanULetu = false;
    animator->setTrigger("ToLand");
    body().velocity = kReboundVelocity;
    // Gives the rebound time to leave the ground; without it, `grounded` could still hold from the
    // first landing and end the fall at once.
    co_await seconds(kReboundTime);
    while (!grounded) co_await nextFrame();
    body().setKinematic(true);
    co_await seconds(kRestTime);
    reportDeath();
    showStars();
}

void MonkeyController2D::reportDeath() {
    // The chance to keep playing is offered while keepPlayingCount is below 1; from 1 on the run
    // has failed.
    manage->object().send(manage->keepPlayingCount < 1 ? "ShowKeepPlayingScreen" : "showFailedScreen");
    cameraFollow->stopFollow = true;
}

void MonkeyController2D::showStars() {
    // The stars come after a delay, and a hero revived in the meantime must not get them.
    if (!invincible) child(kStars).setActive(true);
}

// Takes back what die changed and launches the hero upwards, so it resumes in the jumped state and
// must land before it runs.
void MonkeyController2D::SetInvincible() {
    faceRight();
    if (misijaSaDistance) measureDistance = true;
    invincible = inAir = true;
    killed = grounded = false;
    startRoutine(blink());
    child(kStars).setActive(false);
    child("Reach").setActive(true);

    state = State::jumped;
    // Starts the full pause, so the ground it takes off from isn't taken for a landing.
    proveraGround = kGroundTestPause;
    animator->play(jump_State);
    collider().setFriction(0);
    body().setKinematic(false);
    body().velocity = {maxSpeedX, kReviveSpeedY};
    cameraFollow->stopFollow = false;
}

Routine MonkeyController2D::blink() {
    const auto show = [this](bool visible) {
        majmun->forTree([&](Object& part) {
            if (const Ref<MeshRenderer> mesh = part.tryGet<MeshRenderer>()) mesh->setEnabled(visible);
        });
    };
    // Undoes the layer that leavePlay set.
    object().setLayer(Layer("Monkey3D"));
    int frame = 0;
    for (float t = 0; t < 1; t += deltaTime() / kBlinkTime) {
        // Frames 0 to 2 give 0 and hide the hero, frames 3 to 5 give 1 and show it, and so on.
        show(frame++ / kFramesPerBlink % 2 == 1);
        co_await nextFrame();
    }
    // The loop can end in a hidden phase.
    show(true);
    canRespawnThings = true;
    invincible = false;
}

}  // namespace runner
