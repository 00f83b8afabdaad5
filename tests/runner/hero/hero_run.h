#pragma once

#include <gmock/gmock.h>

#include "../test_run.h"

namespace runner {

using State = MonkeyController2D::State;

inline constexpr Vec2 kOpenSky{900, 450};  ///< A pixel with no button under it.

inline MonkeyController2D& hero() {
    return TestRun::hero();
}

inline bool becomes(State state, float seconds = 5) {
    return driver::waitUntil([&] { return hero().state == state; }, seconds);
}

inline bool facesRight() {
    return hero().majmun->localScale().z > 0;
}

/// Presses for that long.
inline void jumpFor(float seconds) {
    driver::press(kOpenSky);
    driver::wait(seconds);
    driver::release();
}

/// Scene XML for a trigger with that tag, as tall as any jump.
inline std::string marker(std::string_view tag, float x) {
    return fmt::format(R"(<object tag="{}" position="{} 0"><BoxCollider2D size="1 80" isTrigger="true"/></object>)",
                       tag, x);
}

/// Scene XML for a block of ground on the track.
inline std::string block(float from, float to, float height) {
    return fmt::format(
        R"(<object name="Block"><Ground scenery="jungle" outline="{3} 0, {0} 0, {0} {2}, {1} {2}, {1} 0, {4} 0"/></object>)",
        from, to, height, from - 20, to + 20);
}

}  // namespace runner
