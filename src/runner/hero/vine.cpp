// Swinging on a vine.

#include "level/sound/sound_bank.h"
#include "runner/cameras/follow_camera.h"
#include "runner/hero/monkey_controller.h"
#include "runner/props/track_helpers.h"

namespace runner {
namespace {

constexpr float kSwingTime = 0.6f;     // Seconds.
constexpr float kFollowShare = 0.25f;  // Of the way to the vine, each frame.
constexpr Vec2 kLeapForce{1000, 2500};

}  // namespace

// The part of catching a vine that both kinds of hero share. It ends every other way of moving,
// then takes the body out of the physics so that the follow routine alone places it.
void MonkeyController2D::hangOn(Collider2D& vine) {
    stopGliding();
    cancelPowerfullImpact();
    releaseJump();
    endLowering();
    faceRight();
    setRunningDust(false);
    PlaySounds::Stop_Run();

    animator->setBool("LianaLetGo", false);
    animator->setBool("Landing", false);
    state = State::lijana;
    isSliding = swoosh = false;
    // leaveVine puts both speeds back from their start values.
    maxSpeedX = jumpSpeedX = 0;
    body().setKinematic(true);
    vine.setEnabled(false);
    stopRoutine(kFollowVine);
}

void MonkeyController2D::catchVine(Collider2D& vine) {
    hangOn(vine);
    animator->play(lijana ? "Lijana_mirror" : lijana_State);
    lijana = !lijana;
    vine.object().child(0).get<Animator>().play("Glide_liana");
    grabLianaTransform = vine.object().get<LianaAnimationEvent>().lijanaTarget;
    // A quick exit leaves the earlier release pending. Without this, a vine caught 0.4 seconds
    // after the last one would be dropped after only 0.2.
    cancelCalls(&MonkeyController2D::OtkaciMajmuna);
    callLater(kSwingTime, &MonkeyController2D::OtkaciMajmuna);
    startRoutine(kFollowVine, pratiLijanaTarget(grabLianaTransform, kFollowShare));
}

// Never ends by itself; leaveVine or the next hangOn stops it. At a share of 0.25, a gap of 4
// units shrinks to 3, then 2.25. The hero's depth is kept.
Routine MonkeyController2D::pratiLijanaTarget(Ref<Object> target, float share) {
    for (;;) {
        co_await nextFrame();
        object().setPosition({lerp(position(), Vec2(target->position()), share), object().position().z});
    }
}

void MonkeyController2D::leaveVine() {
    stopRoutine(kFollowVine);
    state = State::jumped;
    cameraFollow->cameraFollowX = true;
    maxSpeedX = startSpeedX;
    jumpSpeedX = startJumpSpeedX;
    object().setParent({});
    object().setRotation(kNoRotation);
    body().setKinematic(false);
}

void MonkeyController2D::OtkaciMajmuna() {
    // The hero may have left the vine before the timer ran out.
    if (state != State::lijana) return;
    leaveVine();
    body().velocity = Vec2(0);
    body().addForce(kLeapForce);
    animator->setBool("LianaLetGo", true);
}

void MonkeyController2D::SpustiMajmunaSaLijaneBrzo() {
    leaveVine();
    animator->play(jump_State);
}

}  // namespace runner
