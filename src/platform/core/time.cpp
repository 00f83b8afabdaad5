/*
 * Answers questions about time from one shared `Timeline`, of which it changes only the scale.
 */
#include "platform/core/time.h"

#include <algorithm>

namespace platform {

Timeline& timeline() {
    static Timeline state;
    return state;
}

float deltaTime() {
    return timeline().inFixedStep ? kFixedStep : timeline().frameDelta;
}

float gameTime() {
    return static_cast<float>(timeline().now());
}

float realTime() {
    // Worked out from the frame number, not from a clock: frame 90 is 1.5 seconds, however long
    // the frames took.
    return static_cast<float>(static_cast<double>(timeline().frame) / kFramesPerSecond);
}

long frameCount() {
    return timeline().frame;
}

float timeScale() {
    return timeline().scale;
}

void setTimeScale(float scale) {
    timeline().scale = std::max(scale, 0.0f);
}

float fixedStepFraction() {
    // With 0.005 seconds unstepped, this gives 0.25.
    return std::clamp(static_cast<float>(timeline().unstepped) / kFixedStep, 0.0f, 1.0f);
}

}  // namespace platform
