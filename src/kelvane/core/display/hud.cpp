/*
 * Redraws the whole display each frame from the game's counts and the stage timer. Numbers become
 * zero-padded text first, which the shared digit code then spreads over the picture slots. The
 * extra-life picture is driven by a flag in Main: while the flag is set the picture drifts upward,
 * otherwise it is hidden at its resting place.
 */
#include "kelvane/core/display/hud.h"

#include "kelvane/core/display/timer.h"
#include "kelvane/core/main_component.h"

namespace kelvane {
namespace {

constexpr float kPulse = 0.6f;  ///< Alpha at the top of the zero-ring pulse, and its half-period in seconds.
constexpr float kLifeLeft = 34, kLifeUp = 100;  ///< Pixels from the screen's middle to the extra-life picture.

}  // namespace

void Hud::describe(Type<Hud>& type) {
    type.field("numbersWhiteBlue", &Hud::numbersWhiteBlue);
    type.field("rings", &Hud::rings);
    type.field("lives", &Hud::lives);
    type.field("minutes", &Hud::minutes);
    type.field("seconds", &Hud::seconds);
    type.field("hundredths", &Hud::hundredths);
    type.field("redStarSlots", &Hud::redStarSlots);
    type.field("grayStar", &Hud::grayStar);
    type.field("redStar", &Hud::redStar);
    type.field("ringImage", &Hud::ringImage);
    type.field("clockPointer", &Hud::clockPointer);
    type.field("redRingCounterHud", &Hud::redRingCounterHud);
    type.field("getLife", &Hud::getLife);
    type.field("getLifeOffset", &Hud::getLifeOffset);
    type.field("interfaceCamera", &Hud::interfaceCamera);
}

void Hud::onStart() {
    if (ringImage) animator = ringImage->tryGet<Animator>();
}

void Hud::extraLife() {
    if (!getLife) return;
    const glm::ivec2 half = screenSize() / 2;
    // On a 1920 by 1080 screen this is (926, 640).
    const Vec2 rest(static_cast<float>(half.x) - kLifeLeft, static_cast<float>(half.y) + kLifeUp);
    const auto toWorld = [&](Vec2 pixel) {
        // The picture's own distance along the camera's view, so that the converted pixel lands at
        // the same depth and the picture keeps its size. This needs the interface camera, hence
        // the checks before each use.
        const float depth = glm::dot(getLife->position() - interfaceCamera->object().position(),
                                     interfaceCamera->object().rotation() * kForward);
        return interfaceCamera->screenToWorld(Vec3(pixel, depth));
    };
    if (!Main::getLife) {
        // Parking it here while hidden makes the next rise start from the resting place.
        if (interfaceCamera) getLife->setPosition(toWorld(rest));
        getLife->setActive(false);
        return;
    }
    getLife->setActive(true);
    if (interfaceCamera) {
        const Vec3 goal = toWorld(rest + Vec2(0, getLifeOffset));
        // The share of the gap closed is the frame time itself, so the rise slows toward the goal:
        // after one second about a third of the way is still left.
        getLife->setPosition(lerp(getLife->position(), goal, clamp01(deltaTime())));
    }
}

void Hud::onUpdate() {
    const int held = HudCommon::rings();
    // Alpha climbs from 0 to 0.6 in 0.6 s and falls back in the same time, a cycle of 1.2 s.
    const float alpha = pingPong(gameTime(), kPulse);
    for (const Ref<Sprite>& image : redRingCounterHud) {
        if (image) image->color = held == 0 ? Color(1, 0, 0, alpha) : Color(0, 0, 0, 0);
    }
    extraLife();
    // Six degrees a second: at 15 seconds the pointer stands at -90 degrees. It steps once a
    // second, as the seconds are whole.
    if (clockPointer) clockPointer->setLocalRotation(fromEuler(Vec3(0, 0, -6.f * Timer::secondsRound)));
    // Padding to the slots' usual width gives each one a digit: 7 rings become 007, which
    // overwrites digits left from a larger count.
    Counter(padded(held, 3), numbersWhiteBlue, rings);
    Counter(padded(HudCommon::lives(), 2), numbersWhiteBlue, lives);
    Counter(padded(Timer::minutesRound, 2), numbersWhiteBlue, minutes);
    Counter(padded(Timer::secondsRound, 2), numbersWhiteBlue, seconds);
    Counter(padded(Timer::fractionRound, 2), numbersWhiteBlue, hundredths);
    RedStars(HudCommon::redStars(), redStarSlots, grayStar, redStar);
}

}  // namespace kelvane
