#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "platform/math/math.h"

/// What the passes over the whole frame share with the rest of the device's code.
namespace platform::gpu::detail {

/// Whether the calls of this frame go to the device, rather than only into its fingerprint. Asked by what works on
/// the frame as it stands, so a frame whose calls are held back to be compared with the last has them drawn now.
bool drawing();

/// The framebuffer that the frame is drawn in.
unsigned frameTarget();

/// Adds bytes to the frame's fingerprint, when it has one.
void note(std::span<const std::byte> bytes);

template <class T>
requires std::is_trivially_copyable_v<T>
void note(const T& value) {
    note(std::as_bytes(std::span(&value, 1)));
}

/// Compiles and links two files of assets/shaders; throws an error that names the file.
unsigned linkProgram(std::string_view vertexFile, std::string_view fragmentFile);

/// Of the frame being drawn.
glm::ivec2 frameSize();

/// A quad over the whole target with the program in use, its texture coordinates from 0 to 1.
void drawFullScreen();

/// Where `bloom` was asked for in this frame, makes the glow that the next frame adds from the frame as it stands.
void gatherGlow();

}  // namespace platform::gpu::detail
