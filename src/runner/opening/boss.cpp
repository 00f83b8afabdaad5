/*
 * Brings the boss in, then has it chase the hero. ShowUp slides the figure into place, stomps, and
 * two seconds later calls goPlayer, which sets both the hero and the boss going. Until then `run`
 * keeps the fixed step idle. The separate UbrzanjeTest only pushes its own body upwards.
 */
#include "runner/opening/boss.h"

#include "level/sound/sound_bank.h"
#include "runner/drive.h"
#include "runner/hero/monkey_controller.h"
#include "runner/view.h"

namespace runner {
namespace {

constexpr Vec3 kStandingPlace{0, -1, 0};
constexpr float kDropShare = 0.05f;  // Of the way, each frame.
constexpr float kStompTime = 2;      // Seconds.
constexpr float kHalfWidth = 9;
constexpr float kForceGain = 5;  // Each step.

}  // namespace

void BossScript::describe(Type<BossScript>& type) {
    type.field("maxSpeedX", &BossScript::maxSpeedX);
    type.field("moveForce", &BossScript::moveForce);
    type.field("stop", &BossScript::stop);
    type.operation("comeIntoTheWorld", &BossScript::comeIntoTheWorld);
    type.operation("goPlayer", &BossScript::goPlayer);
}

void BossScript::onCreate() {
    instance = this;
    anim = child("Boss 1").get<Animator>();
}

Routine BossScript::ShowUp() {
    const Ref<Object> figure = anim->object();
    // Each pass covers 5% of what is left, so 10 units become 9.5, then 9.025. The steps shrink
    // all the way, hence the test for nearly equal.
    while (!nearlyEqual(figure->localPosition(), kStandingPlace)) {
        figure->setLocalPosition(lerp(figure->localPosition(), kStandingPlace, kDropShare));
        co_await until([] { return timeScale() > 0; });  // The next frame that is not paused.
        logDebug("AASASDAD: {}", kDropShare);
    }
    anim->setTrigger("Stomp");
    playSound(PlaySounds::Play_Landing_Strong);
    callLater(kStompTime, &BossScript::goPlayer);
}

void BossScript::goPlayer() {
    MonkeyController2D& hero = *MonkeyController2D::Instance();
    // Only an idle hero changes state, but the animator is told to run in any case.
    if (hero.state == MonkeyController2D::State::idle) hero.state = MonkeyController2D::State::running;
    hero.animator->setBool("Run", true);
    get<Body2D>().setKinematic(false);
    run = true;
}

void BossScript::onFixedUpdate() {
    if (!run) return;
    const bool chasing = MonkeyController2D::Instance()->inPlay();  // It must not run over a hero that has stopped.
    anim->setBool("Waiting", !chasing);
    // A hero out of play brings the cap down to 0. `stop` skips the drive, not the view check
    // below.
    if (!stop) driveForward(get<Body2D>(), moveForce, chasing ? maxSpeedX : 0);
    // At x = 20 the right edge is at 29, so the boss goes once the view's left edge has passed 29.
    if (object().position().x + kHalfWidth < leftOfView()) object().setActive(false);
}

void UbrzanjeTest::onFixedUpdate() {
    get<Body2D>().addForce({0, force});
    force += kForceGain;
}

}  // namespace runner
