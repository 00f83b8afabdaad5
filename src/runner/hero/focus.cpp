// The point that the camera follows.

#include "runner/cameras/follow_camera.h"
#include "runner/hero/monkey_controller.h"

namespace runner {
namespace {

constexpr float kLookDown = 7.5f;  // Below the hero, at the start of a long drop.
// Shares of the way, each frame.
constexpr float kLoweringShare = 0.15f;
constexpr float kClimbingShare = 0.2f;

constexpr float kDip = 4.5f;
// Units a frame.
constexpr float kDipSpeed = 0.2f;
constexpr float kRaiseSpeed = 0.1f;
constexpr float kNearEnough = 0.1f;

void setLocalY(Object& object, float y) {
    const Vec3 place = object.localPosition();
    object.setLocalPosition({place.x, y, place.z});
}

}  // namespace

void MonkeyController2D::startLowering() {
    startSpustanje = true;
    pocetniY_spustanje = cameraTarget->position().y;
    cameraTarget_down_y = position().y - kLookDown;
    // Detached, the point no longer falls with the hero and can be moved on its own; endLowering
    // attaches it again.
    cameraTarget_down->setParent({});
    cameraFollow->cameraTarget = cameraTarget_down;
}

void MonkeyController2D::lowerCameraTarget() {
    const Vec3 target = cameraTarget->position();
    // Each frame closes a fixed share of what is left, so the move starts fast and eases out: a
    // gap of 10 becomes 8.5, then about 7.2. On the way back up the goal is the present height of
    // cameraTarget.
    pocetniY_spustanje = startPenjanje ? lerp(pocetniY_spustanje, target.y, kClimbingShare)
                                       : lerp(pocetniY_spustanje, cameraTarget_down_y, kLoweringShare);
    cameraTarget_down->setPosition({target.x, pocetniY_spustanje, cameraTarget_down->position().z});
    // The camera keeps to the lowered point until the hero's own target has come down to it.
    // Handing over at that moment keeps the change of height small.
    if (target.y > pocetniY_spustanje) return;
    cameraFollow->transition = false;
    cameraFollow->cameraTarget = cameraTarget;
}

void MonkeyController2D::endLowering() {
    startSpustanje = startPenjanje = false;
    if (!cameraTarget_down->parent()) cameraTarget_down->setParent(object());
    cameraTarget_down->setPosition(cameraTarget->position());
}

Routine MonkeyController2D::Spusti2DFollow() {
    stopRoutine("Podigni2DFollow");  // The two would pull against each other.
    // The dip is measured from the present height. At 0.2 a frame, 4.5 units take about 22 frames,
    // as the loop ends within 0.1 of the goal.
    const float target = cameraTarget->localPosition().y - kDip;
    while (cameraTarget->localPosition().y >= target + kNearEnough) {
        setLocalY(*cameraTarget, moveTowards(cameraTarget->localPosition().y, target, kDipSpeed));
        co_await nextFrame();
    }
}

Routine MonkeyController2D::Podigni2DFollow() {
    stopRoutine("Spusti2DFollow");
    // This height was recorded at the start, so the point returns to it however far the dip had
    // got.
    const float target = originalCameraTargetPosition;
    while (cameraTarget->localPosition().y <= target - kNearEnough) {
        setLocalY(*cameraTarget, moveTowards(cameraTarget->localPosition().y, target, kRaiseSpeed));
        co_await nextFrame();
    }
    // The loop may end up to 0.1 short; this closes the gap.
    setLocalY(*cameraTarget, target);
}

}  // namespace runner
