// Sequences that only scenes and animations start.

#include "level/interface/real_time_animation.h"
#include "runner/hero/monkey_controller.h"

namespace runner {
namespace {

constexpr float kEasingRate = 10;   // Shares of the way, a second.
constexpr float kSnapSpeed = 0.5f;  // This near its goal, the speed cap takes it.
constexpr float kHeadTurnEnd = 0.175f;

}  // namespace

void MonkeyController2D::ReturnFromMushroom() {
    body().setKinematic(false);
    body().velocity = Vec2(0);
}

Routine MonkeyController2D::Bounce(float time) {
    co_await seconds(time);
    stop = false;
}

Routine MonkeyController2D::turnHead(float step) {
    for (int goal = 1; goal >= 0; --goal) {
        for (float t = 0; t < kHeadTurnEnd; t += step * deltaTime()) {
            lookWeight = lerp(lookWeight, static_cast<float>(goal), t);
            co_await nextFrame();
        }
    }
}

void MonkeyController2D::onLateUpdate() {
    if (lookWeight <= 0) return;
    Object& head = majmun->child("ROOT/Hip/Spine/Chest/Neck/Head");
    // A clip that has ended poses the head no more, and the turns must not add up.
    if (head.localRotation() != turnedHeadPose) headPose = head.localRotation();
    head.setLocalRotation(headPose);
    head.setRotation(lerp(head.rotation(), lookRotation(lookAtPos->position() - head.position()), lookWeight));
    turnedHeadPose = head.localRotation();
}

Routine MonkeyController2D::easyStop() {
    while (maxSpeedX > 0 && usporavanje) {
        maxSpeedX = maxSpeedX < kSnapSpeed ? 0 : lerp(maxSpeedX, 0, deltaTime() * kEasingRate);
        co_await nextFrame();
    }
}

Routine MonkeyController2D::easyGo() {
    while (maxSpeedX < startSpeedX && !usporavanje) {
        const bool near = maxSpeedX > startSpeedX - kSnapSpeed;
        maxSpeedX = near ? startSpeedX : lerp(maxSpeedX, startSpeedX, deltaTime() * kEasingRate);
        co_await nextFrame();
    }
}

Routine MonkeyController2D::TutorialPlay(Ref<Object> obj, std::string ime, int next) {
    startRoutine(AnimationExtensions::Play(obj->get<ClipPlayer>(), ime, false, [this](bool) { helpBool = true; }));
    while (!std::exchange(helpBool, false)) co_await nextFrame();
    if (next == 1 || next == 2) startRoutine(TutorialPlay(obj, fmt::format("TutorialIdle{}_A", next), -1));
}

}  // namespace runner
