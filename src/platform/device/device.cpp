/*
 * Fills in the game's `Device` when the service is first used, from SDL or, in a headless run,
 * with the defaults and no call to SDL.
 */
#include "platform/device/device.h"

#include <SDL.h>

#include <string_view>

#include "platform/game.h"

namespace platform {
namespace {

constexpr float kVibrationStrength = 0.8f;
constexpr Uint32 kVibrationMilliseconds = 150;

/// Null where there is none. SDL closes it when it shuts down.
SDL_Haptic* openMotor() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return nullptr;
    SDL_Haptic* motor = SDL_HapticOpen(0);
    // A motor that opens but cannot rumble counts as none.
    return motor && SDL_HapticRumbleInit(motor) == 0 ? motor : nullptr;
}

// The motor is opened while the record is built, not at the first vibration; without one,
// `vibrate` does nothing.
Device hostDevice() {
    return {.memoryMegabytes = SDL_GetSystemRAM(),
            .processorCount = SDL_GetCPUCount(),
            .isIPhone = std::string_view(SDL_GetPlatform()) == "iOS",
            .vibrate = [motor = openMotor()] {
                if (motor) SDL_HapticRumblePlay(motor, kVibrationStrength, kVibrationMilliseconds);
            }};
}

struct GameDevice : Service {
    Device facts = game().options().headless ? Device() : hostDevice();
};

}  // namespace

Device& device() {
    return service<GameDevice>().facts;
}

}  // namespace platform
