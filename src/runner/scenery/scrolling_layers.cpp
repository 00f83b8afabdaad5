/*
 * Moves background layers sideways and brings them round again. The two concrete layers do their
 * own wrapping or scrolling first and then call followHeroAndCamera, which starts the slide back,
 * holds the height and switches off. izracunajOffset has to run before the first update, since the
 * height and the restored speed come from what it notes.
 */
#include "runner/scenery/scrolling_layers.h"

#include "runner/hero/monkey_controller.h"
#include "runner/view.h"

namespace runner {
namespace {

constexpr float kScrollRate = 5;          // Times `speed` a second.
constexpr float kLeastHeroSpeed = 0.05f;  // Units a second that count as running.
constexpr float kSettlingTime = 0.15f;    // Seconds.
constexpr float kSlideDistance = 5;
constexpr float kSlideTime = 10;     // Seconds.
constexpr float kSwitchOffGap = 25;  // Behind the left edge of the view.

using State = MonkeyController2D::State;

bool heroRuns() {
    const MonkeyController2D& hero = *MonkeyController2D::Instance();
    // A jump counts as running, but pressing against something without forward speed does not.
    return (hero.state == State::running || hero.state == State::jumped) && hero.body().velocity.x > kLeastHeroSpeed;
}

bool heroIsStopped() {
    const State state = MonkeyController2D::Instance()->state;
    return state == State::wallhit || state == State::climbUp;
}

}  // namespace

void ScrollingLayer::describe(Type<ScrollingLayer>& type) {
    type.field("speed", &ScrollingLayer::speed);
    type.field("smoothMove", &ScrollingLayer::smoothMove);
    type.field("FollowCameraHeight", &ScrollingLayer::FollowCameraHeight);
    type.field("IskljuciKadIzadjeIzKadra", &ScrollingLayer::IskljuciKadIzadjeIzKadra);
    type.operation("izracunajOffset", &ScrollingLayer::izracunajOffset);
    type.operation(kSlideBack, &ScrollingLayer::SmoothMovePlan);
}

void ScrollingLayer::izracunajOffset() {
    offset = object().position().y - Camera::main().object().position().y;
    startSpeed = speed;
}

Routine ScrollingLayer::SmoothMovePlan() {
    // The target is fixed once at the start, whereas the loop below reads the position anew in
    // each frame.
    const float target = object().position().x - kSlideDistance;
    for (float t = 0; t < 1; t += deltaTime() / kSlideTime) {
        // Moves by the share t of the distance still left, so the pace first grows and then fades.
        // At 60 frames a second, about 63% of the way is done after 35 frames.
        object().setX(lerp(object().position().x, target, t));
        co_await nextFrame();
    }
}

void ScrollingLayer::followHeroAndCamera() {
    if (smoothMove && heroIsStopped()) {
        // Disarmed before starting, or the slide would start afresh in each frame that the hero
        // stays stopped.
        smoothMove = false;
        startRoutine(kSlideBack, SmoothMovePlan());
    }
    if (FollowCameraHeight) object().setY(Camera::main().object().position().y + offset);
    if (IskljuciKadIzadjeIzKadra && leftOfView() - object().position().x > kSwitchOffGap) object().setActive(false);
}

void RunWithSpeed::describe(Type<RunWithSpeed>& type) {
    ScrollingLayer::describe(type);
    type.field("desnaGranica", &RunWithSpeed::desnaGranica);
}

void RunWithSpeed::onCreate() {
    bgCamera = findTagged("bgCamera").get<Camera>();
    bgCameraX = bgCamera->object().position().x;
}

void RunWithSpeed::onUpdate() {
    const float border = desnaGranica->position().x;
    // Puts the layer beyond its border by the border's local x: a border at -20 with a local x of
    // 10 gives -10. The left edge uses the x noted at creation, which holds as long as that camera
    // stays still.
    if (border < bgCameraX - bgCamera->halfExtents().x) object().setX(border + desnaGranica->localPosition().x);
    followHeroAndCamera();
}

void RunWithSpeed_jednakamera::describe(Type<RunWithSpeed_jednakamera>& type) {
    ScrollingLayer::describe(type);
    type.field("continueMoving", &RunWithSpeed_jednakamera::continueMoving);
    type.field("smooth", &RunWithSpeed_jednakamera::smooth);
    type.operation("startSpeedDaj", &RunWithSpeed_jednakamera::startSpeedDaj);
}

void RunWithSpeed_jednakamera::onCreate() {
    desnaGranica = child("DesnaGranica");
    izracunajOffset();
}

void RunWithSpeed_jednakamera::onUpdate() {
    if (desnaGranica->position().x < leftOfView()) object().setX(rightOfView());

    if (continueMoving || heroRuns()) {
        if (smooth) smoothMove = true;
        speed = startSpeed;
        // Asked for in each scrolling frame until the flag is set; further calls merely set it
        // again.
        if (!dovoljno) callLater(kSettlingTime, &RunWithSpeed_jednakamera::startSpeedDaj);
        // A slide still under way would pull against the scrolling, as both set x.
        stopRoutine(kSlideBack);
        // At speed 5 and 60 frames a second this is about 0.42 units a frame. The cap limits a
        // long frame to `speed` units.
        object().setX(object().position().x - speed * std::min(kScrollRate * deltaTime(), 1.0f));
    }
    followHeroAndCamera();
}

}  // namespace runner
