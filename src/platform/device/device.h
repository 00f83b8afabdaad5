#pragma once

#include <functional>

namespace platform {

/// What the game knows of the machine. The defaults describe an ordinary one, so that tests play alike everywhere.
struct Device {
    int memoryMegabytes = 4096;
    int processorCount = 4;
    bool isIPhone = false;
    std::function<void()> vibrate = [] {};  ///< One short buzz, where there is a motor.
};

/// The real machine, or the defaults for a headless game. Assign to it to stand in another.
Device& device();

}  // namespace platform
