// The hero's sounds, dust, trail and hard landing.

#include "level/sound/sound_bank.h"
#include "runner/hero/monkey_controller.h"

namespace runner {
namespace {

constexpr float kImpactTime = 0.25f;  // Seconds.

}  // namespace

void MonkeyController2D::playJumpSound() {
    PlaySounds::Stop_Run();
    playSound(PlaySounds::Play_Jump);
}

void MonkeyController2D::keepRunSound() {
    if (!isPlaying(PlaySounds::Run)) playSound(PlaySounds::Play_Run);
}

void MonkeyController2D::keepGlideSound() {
    if (!isPlaying(PlaySounds::Glide_NEW)) playSound(PlaySounds::Play_Glide);
}

void MonkeyController2D::PustiVoiceJump() {
    PlaySounds::Play_VoiceJump();
}

void MonkeyController2D::setRunningDust(bool on) {
    // The exchange stores the new value and hands back the old one, so callers may ask every frame
    // and the particles are started or stopped just when the value changes.
    if (std::exchange(raisesDust, on) == on) return;
    for (const Ref<Particles>& dust : {trava, runParticle}) on ? dust->play() : dust->stop();
}

void MonkeyController2D::stopGliding() {
    canGlide = false;
    body().drag = 0;
    animator->setBool("Glide", false);
    PlaySounds::Stop_Glide();
    if (trail->time > 0) startRoutine(nestaniTrail());
}

Routine MonkeyController2D::nestaniTrail() {
    // At 60 frames a second t goes 0, 0.083, 0.167, 0.25, 0.333 and then passes 0.4. The growing
    // cut takes a trail of 0.5 to about 0.19 in those five passes, and the line after the loop
    // removes the rest.
    for (float t = 0; t < 0.4f; t += deltaTime() * 5) {
        trail->time *= 1 - t;
        co_await nextFrame();
    }
    trail->time = 0;
}

void MonkeyController2D::impact() {
    child("Impact").setActive(true);
    callLater(kImpactTime, &MonkeyController2D::DisableImpact);
    shakeGround();
}

void MonkeyController2D::shakeGround() {
    // Uses up the powerful state, so the next landing is a plain one unless another high slam sets
    // it.
    cancelPowerfullImpact();
    Camera::main().object().get<Animator>().play("CameraShakeTrasGround");
    izrazitiPad->play();
}

void MonkeyController2D::cancelPowerfullImpact() {
    powerfullImpact = false;
    PlaySounds::Stop_Glide();
    zutiGlowSwooshVisoki->setActive(false);
}

}  // namespace runner
