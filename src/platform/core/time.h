#pragma once

namespace platform {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameTime = 1.0f / kFramesPerSecond;  ///< Seconds of real time in every frame.
inline constexpr float kFixedStep = 0.02f;                    ///< Seconds of game time in a physics step.

/// Seconds of game time in this frame, which is 0 while time stands still; inside a fixed step, the step's length.
float deltaTime();

/// Scaled seconds since the start; constant within a frame, and inside a fixed step the time of that step.
float gameTime();
float realTime();  ///< Unscaled seconds since the start; constant within a frame.
long frameCount();

/// A new scale holds from the next frame on, though 0 stops this frame's remaining fixed steps. It survives a load.
float timeScale();
void setTimeScale(float scale);

/// How far game time has come from the last fixed step towards the next, from 0 to 1.
float fixedStepFraction();

/// The state behind the functions above. The game loop advances it.
struct Timeline {
    double game = 0;
    double unstepped = 0;  ///< Game time that no fixed step has covered yet.
    float frameDelta = 0;
    float scale = 1;
    long frame = 0;
    bool inFixedStep = false;

    /// What `gameTime` gives, in double precision.
    double now() const { return inFixedStep ? game - unstepped : game; }
};

Timeline& timeline();

}  // namespace platform
