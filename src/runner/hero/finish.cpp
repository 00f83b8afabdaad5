// The two good ends of a run: the finish line, and a mission won on the way.

#include "level/manager/level_manager.h"
#include "level/sound/sound_bank.h"
#include "runner/cameras/follow_camera.h"
#include "runner/hero/monkey_controller.h"

namespace runner {
namespace {

// Seconds.
constexpr float kDanceTime = 2.15f;
constexpr float kRunOffTime = 1.25f;
constexpr float kFreezeDelay = 8;

constexpr float kSlowingFactor = 0.8f;  // Each frame.
constexpr float kStandingSpeed = 0.1f;
constexpr float kRunOffSpeed = 16;
constexpr float kRunOffMass = 1.25f;

}  // namespace

void MonkeyController2D::Finish() {
    if (state == State::wasted || finishing) return;
    if (state == State::lijana) leaveVine();
    // Restores a positive speed even if the hero was held at 0 or heading left; the slow-down loop
    // would otherwise end at once.
    faceRight();
    canRespawnThings = false;
    state = State::completed;
    disableGlide = false;
    stopGliding();
    // A finish in the air goes no further for now. As `finishing` is still false, landAfterFinish
    // can call this again on touch-down to do the rest.
    if (inAir) return;

    finishing = true;
    cameraFollow->cameraFollowX = false;
    leavePlay();
    startRoutine(ReduceMaxSpeedGradually());
    callLater(kFreezeDelay, &MonkeyController2D::TurnOnKinematic);
}

void MonkeyController2D::landAfterFinish() {
    if (powerfullImpact) {
        impact();
        animator->play("Landing");
    } else {
        animator->setBool("Landing", true);
        grounded = true;
        oblak->play();
    }
    // inAir has to be cleared first, or Finish would return before the slow-down.
    inAir = isSliding = false;
    Finish();
}

Routine MonkeyController2D::ReduceMaxSpeedGradually() {
    // The speed loses a fifth each frame: from 8 it takes 20 frames to sink below 0.1, however
    // long a frame lasts.
    while (maxSpeedX > kStandingSpeed) {
        co_await nextFrame();
        maxSpeedX *= kSlowingFactor;
    }
    dance();
    // After a win on the way the hero stays in its dance, so neither the run-off nor the win
    // screen that follows it is scheduled here.
    if (!stoppedByWin) callLater(kDanceTime, &MonkeyController2D::RestoreMaxSpeed);
}

void MonkeyController2D::dance() {
    maxSpeedX = 0;
    dancing = true;
    collider().setFriction(finishDontMove);
    setRunningDust(false);
    PlaySounds::Stop_Run();
    if (currentBaseState == run_State) {
        animator->setTrigger("Finished");
    } else {
        animator->play("Dancing");
    }
}

void MonkeyController2D::RestoreMaxSpeed() {
    dancing = false;
    body().mass = kRunOffMass;
    maxSpeedX = kRunOffSpeed;
    animator->setTrigger("DancingDone");
    callLater(kRunOffTime, &MonkeyController2D::NotifyManagerForFinish);
}

void MonkeyController2D::NotifyManagerForFinish() {
    manage->object().send("ShowWinScreen");
}

void MonkeyController2D::stopOnWin() {
    measureDistance = false;
    if (state == State::wasted) return;
    stoppedByWin = true;
    // A run-off already scheduled by an earlier dance would set the hero moving again.
    cancelCalls(&MonkeyController2D::RestoreMaxSpeed);
    if (finishing) return dance();

    // Wherever it is, the hero stops now and sinks to the ground for its dance.
    klizanje->stop();
    cancelPowerfullImpact();
    // Lets Finish run to its end even when the hero has not landed.
    inAir = false;
    Finish();
}

}  // namespace runner
