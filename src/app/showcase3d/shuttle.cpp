/*
 * Moves a body along a sine about its starting place, each fixed step setting the velocity that
 * reaches the next point in one step.
 */
#include "app/showcase3d/shuttle.h"

#include <numbers>

namespace app {

using namespace platform;

void Shuttle::describe(Type<Shuttle>& type) {
    type.field("travel", &Shuttle::travel);
    type.field("period", &Shuttle::period);
    type.field("body", &Shuttle::body);
}

void Shuttle::onStart() {
    middle_ = object().position();
}

void Shuttle::onFixedUpdate() {
    time_ += deltaTime();
    // A period below one step, zero included, counts as one step.
    const float phase = 2 * std::numbers::pi_v<float> * time_ / std::max(period, deltaTime());
    const Vec3 next = middle_ + travel * std::sin(phase);
    body->velocity = (next - object().position()) / deltaTime();
}

}  // namespace app
