#pragma once

#include <string_view>

#include "platform/math/math.h"

/// What the passes over the whole frame share with the rest of the device's code.
namespace platform::gpu::detail {

/// Compiles and links two files of assets/shaders; throws an error that names the file.
unsigned linkProgram(std::string_view vertexFile, std::string_view fragmentFile);

/// Of the frame being drawn.
glm::ivec2 frameSize();

/// A quad over the whole target with the program in use, its texture coordinates from 0 to 1.
void drawFullScreen();

/// Where `bloom` was asked for in this frame, makes the glow that the next frame adds from the frame as it stands.
void gatherGlow();

}  // namespace platform::gpu::detail
