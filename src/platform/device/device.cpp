#include "platform/device/device.h"

#include <SDL.h>

#include <string_view>

namespace platform {
namespace {

constexpr float kVibrationStrength = 0.8f;
constexpr Uint32 kVibrationMilliseconds = 150;

/// Null where there is none. SDL closes it when it shuts down.
SDL_Haptic* openMotor() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return nullptr;
    SDL_Haptic* motor = SDL_HapticOpen(0);
    return motor && SDL_HapticRumbleInit(motor) == 0 ? motor : nullptr;
}

}  // namespace

Device Device::host() {
    return {.memoryMegabytes = SDL_GetSystemRAM(),
            .processorCount = SDL_GetCPUCount(),
            .isIPhone = std::string_view(SDL_GetPlatform()) == "iOS",
            .vibrate = [motor = openMotor()] {
                if (motor) SDL_HapticRumblePlay(motor, kVibrationStrength, kVibrationMilliseconds);
            }};
}

Device& device() {
    static Device current;
    return current;
}

}  // namespace platform
