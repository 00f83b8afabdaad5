// Climbing onto a ledge.

#include "runner/legacy/older_monkey.h"

namespace runner {
namespace {

constexpr float kSnapShare = 0.25f;  // Of the way, each frame.
constexpr float kSnapTime = 0.08f;   // Seconds.
constexpr float kSnapped = 0.01f;    // Units.

constexpr float kMoment = 0.01f;    // Seconds.
constexpr float kGrabDone = 0.82f;  // Of the clip.
constexpr Vec2 kScramble{2, 1.85f};
constexpr float kScrambleGain = 0.03f;  // Units a frame, each frame.

}  // namespace

// Time usually ends this, not arrival: at 60 frames a second, 0.08 seconds allow five moves, and
// 0.75 to the fifth leaves about a quarter of the gap. The grab starts either way.
Routine OlderMonkey::snappingProcess() {
    for (float time = 0; time < kSnapTime; time += deltaTime()) {
        const Vec2 away = glm::abs(position() - Vec2(colliderForClimb));
        if (std::min(away.x, away.y) <= kSnapped) break;
        object().setPosition(lerp(object().position(), colliderForClimb, kSnapShare));
        co_await nextFrame();
    }
    grab = true;
    animator->play(grab_State);
}

Routine OlderMonkey::ProceduraPenjanja(Ref<Object> obj) {
    // Gives the animator time to enter the grab state; otherwise the loop could see the previous
    // state and end at once.
    co_await seconds(kMoment);
    while (animator->currentState() == grab_State) {
        // The flag is exchanged only once the clip is past 0.82, so the block runs a single time
        // for each grab. It is reset after the loop for the next one.
        if (animator->normalizedTime() > kGrabDone && !std::exchange(helper_disableMoveAfterGrab, true)) {
            animator->crossFade(run_State, kMoment);
            co_await endOfFrame();
            obj->setPosition(find("GrabLanding").position());
        }
        co_await nextFrame();
    }
    helper_disableMoveAfterGrab = false;
    animator->applyRootMotion = false;
    animator->setBool("WallStop", false);
    collider().setEnabled(true);
    maxSpeedX = startSpeedX;
    runOffLedge();
}

Routine OlderMonkey::MoveUp(float /*time*/) {
    const Vec2 target = position() + kScramble;
    // Here step is the distance allowed in that frame, not a share of the way: 0, 0.03, 0.06 and
    // so on. The target is about 2.72 units off, which the sum reaches on the 14th frame; the
    // remaining frames hold the hero there.
    for (float step = 0; step < 1; step += kScrambleGain) {
        object().setPosition(moveTowards(Vec3(position(), 0), Vec3(target, 0), step));
        co_await nextFrame();
    }
}

Routine OlderMonkey::ClimbLedge(Ref<Object> target, float /*time*/) {
    co_await nextFrame();
    if (position().y <= target->position().y) co_return;
    body().velocity = Vec2(0);
    // pushForward does nothing while stop is set, so it is cleared before the run resumes.
    stop = false;
    runOffLedge();
}

void OlderMonkey::runOffLedge() {
    body().setKinematic(false);
    animator->setBool("Landing", true);
    runOn();
}

}  // namespace runner
