/*
 * Makes the waits and steps nested coroutines. A routine that awaits another owns it as `inner`,
 * and both resume() and wait() pass down to the innermost one.
 */
#include "platform/scene/routine.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"

namespace platform {

Wait nextFrame() {
    return {.firstFrame = frameCount() + 1};
}

Wait endOfFrame() {
    return {.kind = Wait::Kind::EndOfFrame};
}

Wait nextFixedStep() {
    return {.kind = Wait::Kind::FixedStep};
}

Wait seconds(float duration) {
    return {.firstFrame = frameCount() + 1, .untilTime = timeline().now() + duration};
}

Wait realSeconds(float duration) {
    // Rounded to whole frames, with at least one, so a duration of 0 still waits until the next
    // frame.
    return {.firstFrame = frameCount() + std::max(1L, std::lround(duration * kFramesPerSecond))};
}

Wait until(std::function<bool()> condition) {
    return {.firstFrame = frameCount() + 1, .condition = std::move(condition)};
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::resume() {
    promise_type& promise = handle_.promise();
    do {
        if (promise.inner) {
            promise.inner->resume();
            if (!promise.inner->done()) return;
            promise.inner.reset();
        }
        handle_.resume();
        // Once `inner` ends, its awaiter continues in the same call, and a routine awaited next
        // starts at once, without losing a frame.
        if (promise.error) std::rethrow_exception(promise.error);
    } while (promise.inner);
}

const Wait& Routine::wait() const {
    const promise_type& promise = handle_.promise();
    return promise.inner ? promise.inner->wait() : promise.wait;
}

}  // namespace platform
