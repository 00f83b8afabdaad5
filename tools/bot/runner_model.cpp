#include "bot/runner_model.h"

namespace bot {
namespace {

using State = MonkeyController2D::State;

// The hero's moves, in units and seconds.
constexpr float kFirstGain = 3, kGainDecay = 0.085f;
constexpr float kGlideDrag = 7.5f, kWallDrag = 5;
constexpr float kWallJumpSpeed = 50, kBounceSpeed = 30, kSlamSpeed = 88;
constexpr int kVineSteps = 30;
constexpr Vec2 kVineRelease{7.6f, -10.1f};  // From the anchor.
constexpr Vec2 kVineLeap{20, 50};
constexpr float kStepUp = 0.9f;       // A higher rise is a cliff.
constexpr float kStepDown = 3.2f;     // A deeper drop is a fall.
constexpr float kStandstill = 0.05f;  // Units in a step.
constexpr float kHeight = 4, kHalfWidth = 1;

// The model is never quite right, so touches that it wants must be sure and those that it fears get a berth.
constexpr float kSureTouch = -0.2f;
constexpr float kFatalGap = 0.1f;
constexpr float kSafeGap = 0.9f;

// Costs, where a unit of progress is worth 1.
constexpr float kPressCost = 1;
constexpr float kStandingCost = 3;    // A step. Without it, a plan that starts with a wait can stay the best for ever.
constexpr float kCloseCallCost = 25;  // A step, at no distance at all.
constexpr float kDeathCost = 2000;
constexpr float kDelayedDeathRelief = 10;  // A step: a later death leaves time to find a way out.
constexpr float kWorthLostAhead = 0.3f;    // The share by which a prize at the end of the plan counts less.

}  // namespace

Sighting::Sighting(const Thing& seen, int step)
    : thing(&seen), shape(seen.at(step)), reach(shape.half + shape.radius + Vec2(kHalfWidth, kHeight / 2) + kSafeGap) {}

RunnerModel::RunnerModel(const MonkeyController2D& real)
    : hero(&real),
      velocity(real.body().velocity),
      finger(input().held() ? Gesture::Down : Gesture::Up),
      rising(real.jumpHolding),
      gliding(real.canGlide && real.Glide),
      slamming(real.isSliding),
      gain(real.korakce) {
    // Frames show the hero between its last two steps.
    feet = real.position() + velocity * (1 - fixedStepFraction()) * kFixedStep;
    if (real.state == State::saZidaNaZid) {
        mode = real.inAir ? Mode::BetweenWalls : Mode::OnWall;
        velocity.x = real.jumpSpeedX;
    } else if (real.state != State::running) {
        mode = Mode::Airborne;
        if (velocity.x < kHalfWidth) velocity.x = real.maxSpeedX;
    }
}

void RunnerModel::feel(Gesture gesture) {
    const bool pressed = finger == Gesture::Up && gesture != Gesture::Up;
    finger = gesture;
    if (pressed) score -= kPressCost;
    if (gesture == Gesture::Up) rising = gliding = false;

    if (mode == Mode::Airborne) {
        if (pressed) gliding = hero->Glide;
        if (gliding) velocity.x = std::abs(hero->maxSpeedX);
        if (gesture == Gesture::Swipe && gliding && hero->SlideNaDole && !std::exchange(slamming, true)) {
            score -= kPressCost;
        }
    } else if (pressed && mode == Mode::Running && hero->KontrolisaniSkok) {
        mode = Mode::Airborne;
        velocity = {std::abs(hero->maxSpeedX), hero->maxSpeedY};
        rising = true;
        gain = kFirstGain;
    } else if (pressed && mode == Mode::OnWall) {
        mode = Mode::BetweenWalls;
        velocity = {-velocity.x, kWallJumpSpeed};
    }
}

void RunnerModel::move(const Course& course, std::span<const Sighting> near, int step) {
    const Vec2 from = feet;
    if (mode != Mode::OnVine) {
        accelerate();
        feet += velocity * kFixedStep;
        meetWalls(course, from.x);
        meetFloor(course, from);
    } else if (++stepsOnVine < kVineSteps) {
        feet += (vineEnd - feet) / static_cast<float>(kVineSteps - stepsOnVine);
    } else {
        mode = Mode::Airborne;
        velocity = kVineLeap;
    }
    score += feet.x - from.x;
    if (mode != Mode::OnVine && glm::distance(feet, from) < kStandstill) score -= kStandingCost;
    for (const auto& [thing, shape, reach] : near) {
        if (std::abs(feet.x - shape.center.x) > reach.x) continue;
        if (std::abs(feet.y + kHeight / 2 - shape.center.y) > reach.y) continue;
        if (!gone[thing->group] && mode != Mode::Dead) touch(*thing, shape.gapTo(feet), step);
    }
}

void RunnerModel::accelerate() {
    if (mode == Mode::Running || rising) velocity.x = std::abs(hero->maxSpeedX);
    if (rising) {
        velocity.y += gain;
        if (gain > 0) gain -= kGainDecay;
    }
    if (slamming && finger == Gesture::Swipe) velocity.y = -kSlamSpeed;
    velocity.y -= kGravity * kFixedStep;
    if (gliding) velocity /= 1 + kGlideDrag * kFixedStep;
    if (mode == Mode::OnWall) velocity.y /= 1 + kWallDrag * kFixedStep;
}

void RunnerModel::meetWalls(const Course& course, float fromX) {
    for (const Bounds& wall : course.walls) {
        const bool beside = feet.y + kHeight - kStepUp > wall.min.y && feet.y + kStepUp < wall.max.y;
        if (!beside || feet.x + kHalfWidth < wall.min.x || feet.x - kHalfWidth > wall.max.x) continue;
        const bool fromLeft = fromX < wall.center().x;
        if (fromLeft != (velocity.x > 0)) continue;
        feet.x = fromLeft ? wall.min.x - kHalfWidth : wall.max.x + kHalfWidth;
        if (mode != Mode::OnWall)
            velocity = {std::copysign(hero->jumpSpeedX, velocity.x), std::min(velocity.y, hero->maxSpeedY)};
        mode = Mode::OnWall;
        rising = gliding = slamming = false;
    }
    if (course.groundAt(feet.x + std::copysign(kHalfWidth, velocity.x)) > feet.y + kStepUp + kHalfWidth / 2)
        feet.x = fromX;
}

void RunnerModel::meetFloor(const Course& course, Vec2 from) {
    const float floor = course.floorUnder({feet.x, from.y + 0.2f});
    if (feet.y > floor) {
        if (mode == Mode::Running && feet.y - floor > kStepDown) mode = Mode::Airborne;
        return;
    }
    feet.y = floor;
    velocity.y = mode == Mode::Running ? clamp((floor - from.y) / kFixedStep, -8, 8) : 0;
    if (mode == Mode::OnWall && std::abs(feet.x - from.x) < kStandstill) return;
    mode = Mode::Running;
    rising = gliding = slamming = false;
}

void RunnerModel::touch(const Thing& thing, float gap, int step) {
    if (thing.kind == Thing::Kind::Danger) {
        if (gap < kSafeGap) score -= kCloseCallCost * (1 - gap / kSafeGap);
        if (gap >= kFatalGap) return;
        mode = Mode::Dead;
        score -= kDeathCost - kDelayedDeathRelief * static_cast<float>(step);
        return;
    }

    // A head or a vine changes the hero's way however lightly it is touched.
    if (gap > (thing.kind == Thing::Kind::Prize ? kSureTouch : 0)) return;
    gone.set(thing.group);
    score += thing.worth * (1 - kWorthLostAhead * static_cast<float>(step) / kStepsAhead);
    if (thing.kind == Thing::Kind::Head) {
        if (!slamming) velocity = {std::abs(hero->maxSpeedX), kBounceSpeed};
        gliding = false;
    } else if (thing.kind == Thing::Kind::Vine) {
        mode = Mode::OnVine;
        stepsOnVine = 0;
        vineEnd = thing.anchor + kVineRelease;
        rising = gliding = slamming = false;
    }
}

}  // namespace bot
