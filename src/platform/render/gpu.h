#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/math/math.h"
#include "platform/render/box2.h"
#include "platform/storage/page_codec.h"

/// The few things that are asked of OpenGL ES. All of them need a current context.
///
/// A frame is drawn straight into the window's buffer, or into a frame kept from one to the next and then copied there;
/// depth is read only where depth is asked for. Meshes leave their pixels' alpha below one, which tells the edge
/// smoothing at the frame's end where they are.
namespace platform {
class Material;
}

namespace platform::gpu {

struct Vertex {
    Vec3 position;  ///< In the world.
    Vec2 uv;
    std::uint32_t color;  ///< Bytes R, G, B, A.
};

inline std::uint32_t packColor(Vec3 rgb, float alpha) {
    const glm::uvec4 bytes = glm::clamp(glm::vec4(rgb, alpha), 0.0f, 1.0f) * 255.0f + 0.5f;
    return bytes.r | bytes.g << 8 | bytes.b << 16 | bytes.a << 24;
}

/// `ToonPlain` is `Toon` for a mesh without a texture, which it ignores.
enum class Program { Solid, Plain, Tinted, Toon, SmoothEdges, ToonPlain };
enum class Depth { Ignore, Test, Write };

/// How the calls from `beginFrame` to `endFrame` are taken. `Rehearse` only sums them up in a fingerprint, and leaves
/// the device and the glow of the next frame as they were. Two frames of the same fingerprint look the same, so a frame
/// that is rehearsed and found unchanged need not be drawn. `Keep` sums them up too, and holds them back until the
/// frame's end: then it draws, in the frame kept from the last `Keep`, only the pixels that may look different from
/// it, and copies the whole into the window's buffer. The picture is the same as that of drawing the frame whole.
enum class Pass { Draw, Rehearse, Keep };

/// Starts a frame in the window's buffer, of this many pixels. Its contents are undefined.
void beginFrame(glm::ivec2 size, Pass pass = Pass::Draw);

/// Of the calls since `beginFrame`, with the state of every texture's contents; 0 after `Pass::Draw`.
std::uint64_t fingerprint();

/// Of the pixels of the last `Pass::Keep`, the share that it drew: 0 if none had changed, 1 if so many had, or so
/// little was certain, that it drew them all. None when there was no kept frame of its size and textures to draw
/// over, and it drew them all.
std::optional<float> redrawnShare();

/// Whether the window's buffer keeps its pixels when it is presented, as an offscreen one does, so that a `Pass::Keep`
/// need copy there only what changed. Otherwise it copies the whole frame. By default it does not.
void setWindowKeepsPixels(bool keeps);

/// The window's buffer has lost its pixels, as when it is uncovered: the next `Pass::Keep` copies the whole frame.
void forgetWindowPixels();

void clearColor(Vec3 color);
void clearDepth();

/// Writing depth also culls the triangles that appear clockwise.
void setDepth(Depth depth);

void setViewProjection(const Mat4& matrix);

/// What the toon program adds to a mesh's light: fog that thickens from `fogStart` to `fogEnd` units away from `eye`.
struct Fog {
    Vec3 eye{0};
    Vec3 color{0};
    float start = std::numeric_limits<float>::max();
    float end = std::numeric_limits<float>::max();

    bool operator==(const Fog&) const = default;
};
void setFog(const Fog& fog);

/// A glow that the toon program adds to the light of what it draws next, fog aside.
void setEmission(Vec3 glow);
void setVertices(std::span<const Vertex> vertices);

/// Draws triangles with the texture that was bound last. Colours are multiplied by their alpha.
void draw(Program program, bool blend, std::span<const std::uint32_t> indices);

/// Runs what has been drawn so far through assets/shaders/NAME.frag over the whole frame. The shader reads the frame as
/// `image`, its pixel's size as `pixelSize`, and each of the material's properties as the uniform of the same name: a
/// colour as a vec4, a texture as a sampler of an image of its own. It should keep the alpha that it reads, which marks
/// the meshes for the edge smoothing.
void filterFrame(std::string_view shader, const Material& material);

/// Adds a soft glow around what has a luma above `threshold` (0 to 1), made at an eighth of the frame's size. The glow
/// is made at the frame's end, where the frame is read anyway, and added in the next: at 60 frames a second a soft glow
/// a frame late does not show, and making it from the frame in the middle would cost a third of a frame's time. It
/// is made from the whole frame, interface included.
void bloom(float threshold, float intensity);

/// Smooths the edges of meshes within `meshAreas` (clip space, -1 to 1), each copied out first.
void endFrame(std::span<const Box2> meshAreas);

/// The frame that `endFrame` last gave the window, before it is presented.
Pixels readFrame();

/// Waits until the device has done all it was asked.
void finish();

/// Has the device let go of the deleted textures that past frames used, which it would otherwise hold beside the next
/// scene's. Leaves the frame as it was.
void letGoOfPastFrames();

/// Calls of `draw` since the frame began.
int drawCalls();

/// Triangles that those calls drew.
int trianglesDrawn();

/// What draws, as the graphics driver names it, such as "llvmpipe (LLVM 15.0.6, 256 bits)".
std::string_view deviceName();

/// The byte order in which this device likes its texels, as an OpenGL format.
unsigned texelFormat();

/// A bilinear texture, left bound. `texels` may be null.
unsigned createTexture(int width, int height, const std::uint32_t* texels, bool repeat);

/// Replaces rows of the bound texture from `first` on; `texels` holds them, in the order of `texelFormat`.
void writeRows(int first, int width, int count, const std::uint32_t* texels);

/// A transparent bilinear texture of a byte a texel, read as white multiplied by that alpha, left bound.
unsigned createCoverageTexture(int width, int height);

/// Replaces a rectangle of the bound coverage texture, from its top left; `coverage` holds its rows.
void writeCoverage(int x, int y, int width, int height, const std::uint8_t* coverage);

}  // namespace platform::gpu
