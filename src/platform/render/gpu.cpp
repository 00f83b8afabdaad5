#include "platform/render/gpu.h"

#include <GLES3/gl3.h>

#include <bit>
#include <functional>

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/assets.h"
#include "platform/core/error.h"
#include "platform/render/frame_calls.h"
#include "platform/render/gpu_detail.h"

namespace platform::gpu {
namespace {

constexpr GLenum kBgra = 0x80E1;  // From EXT_texture_format_BGRA8888.

struct ProgramSlot {
    const char* vertexFile;
    const char* fragmentFile;
    GLuint name = 0;  ///< Linked on first use.
    GLint viewProjection = -1;
    GLint eye = -1;
    GLint fogColor = -1;
    GLint fogRange = -1;
    GLint emission = -1;
};

/// In the order of `Program`.
ProgramSlot programs[] = {
    {"flat.vert", "solid.frag"}, {"flat.vert", "plain.frag"},        {"flat.vert", "tinted.frag"},
    {"toon.vert", "toon.frag"},  {"flat.vert", "smooth_edges.frag"}, {"toon.vert", "toon_plain.frag"},
};

/// Pixels of the frame around an area of meshes that the edge smoothing reads, which reaches one and a half beyond.
constexpr int kCopyMargin = 2;

/// A frame that changed in more than this share of its pixels is drawn whole, which costs less than in parts.
constexpr float kMostRedrawn = 0.5f;

using detail::FrameCalls;
using detail::PixelBox;

/// The frame that `Pass::Keep` draws in, kept from one frame to the next, and the calls that drew it.
struct KeptFrame {
    GLuint framebuffer = 0;
    GLuint color = 0;
    GLuint depth = 0;
    glm::ivec2 size{0};
    FrameCalls calls;
    std::uint64_t textureWrites = 0;  ///< As they stood when it was drawn.
    bool holds = false;               ///< Whether it holds the picture of `calls`.
};

bool ready = false;
glm::ivec2 frameSize{0};
std::vector<GLuint> meshCopies;  ///< One for each area of meshes, each holding that area and its margin.
Mat4 viewProjection{1};
Fog fog;
Vec3 emission{0};
int calls = 0;
int triangles = 0;
Pass pass = Pass::Draw;
Depth depthInUse = Depth::Ignore;
KeptFrame kept;
FrameCalls held;                          ///< Of a `Pass::Keep`, until the frame's end or until they are drawn.
bool holding = false;                     ///< Calls go into `held`, not to the device.
GLuint frameBuffer = 0;                   ///< That the frame is drawn in: the window's, or the kept frame's.
std::optional<float> redrawn;             ///< Of the last `Pass::Keep`.
std::vector<std::uint32_t> shownIndices;  ///< Of a draw, those of its triangles that lie where it is redrawn.
std::vector<PixelBox> changedAreas;       ///< Of the last `Pass::Keep`, where it drew in the kept frame.
std::vector<PixelBox> shownMeshPixels;    ///< Where the window's buffer has the edges of meshes smoothed.
bool windowKeeps = false;                 ///< Whether the window's buffer keeps its pixels when it is presented.
bool windowHolds = false;                 ///< Whether it holds the last kept frame, smoothed.
bool noting = false;                      ///< From `beginFrame` to `endFrame` of a frame that has a fingerprint.
std::uint64_t print = 0;                  ///< The fingerprint of the frame so far.
std::uint64_t textureWrites = 0;          ///< Made or written since the start: a texture's contents may have changed.

/// What each call adds to the fingerprint first, so that different calls with the same bytes differ.
enum class Call : std::uint8_t { Begin, ClearColor, ClearDepth, Depth, Vertices, Draw, End };

GLuint compile(GLenum kind, std::string_view file) {
    const std::string path = fmt::format("shaders/{}", file);
    const std::string source = readAsset(path);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char problem[512] = {};
        glGetShaderInfoLog(shader, sizeof problem, nullptr, problem);
        fail("{}: {}", path, problem);
    }
    return shader;
}

}  // namespace

unsigned detail::linkProgram(std::string_view vertexFile, std::string_view fragmentFile) {
    const GLuint program = glCreateProgram();
    for (GLuint shader : {compile(GL_VERTEX_SHADER, vertexFile), compile(GL_FRAGMENT_SHADER, fragmentFile)}) {
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        fail("shaders/{} does not link with {}", fragmentFile, vertexFile);
    }
    return program;
}

namespace {

const ProgramSlot& use(Program program) {
    ProgramSlot& slot = programs[static_cast<int>(program)];
    if (!slot.name) {
        slot.name = detail::linkProgram(slot.vertexFile, slot.fragmentFile);
        slot.viewProjection = glGetUniformLocation(slot.name, "viewProjection");
        slot.eye = glGetUniformLocation(slot.name, "eye");
        slot.fogColor = glGetUniformLocation(slot.name, "fogColor");
        slot.fogRange = glGetUniformLocation(slot.name, "fogRange");
        slot.emission = glGetUniformLocation(slot.name, "emission");
    }
    glUseProgram(slot.name);
    return slot;
}

void setUp() {
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    const auto attribute = [](GLuint index, GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    attribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    attribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));

    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    ready = true;
}

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

GLuint newTexture(bool repeat) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    return name;
}

/// Quads over `areas` of the screen that show `from` of the bound texture, both in clip space.
void drawQuads(Program program, bool blend, std::span<const Box2> areas, std::span<const Box2> from) {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (std::size_t index = 0; index < areas.size(); ++index) {
        const Box2& area = areas[index];
        const Box2& source = from[index];
        for (std::uint32_t corner : {0, 1, 2, 2, 1, 3}) indices.push_back(vertices.size() + corner);
        for (const int top : {0, 1}) {
            for (const int right : {0, 1}) {
                const Vec2 at(right ? area.max.x : area.min.x, top ? area.max.y : area.min.y);
                const Vec2 uv(right ? source.max.x : source.min.x, top ? source.max.y : source.min.y);
                vertices.push_back({{at, 0}, (uv + 1.0f) / 2.0f, 0});
            }
        }
    }
    setVertices(vertices);
    draw(program, blend, indices);
}

/// The pixels that an area of the screen touches.
PixelBox wholePixelsOf(const Box2& area) {
    const Vec2 size(frameSize);
    return {glm::max(glm::ivec2(glm::floor((area.min + 1.0f) / 2.0f * size)), 0),
            glm::min(glm::ivec2(glm::ceil((area.max + 1.0f) / 2.0f * size)), frameSize)};
}

/// Pixels of a surface of `size` in its clip space.
Box2 toClip(const PixelBox& box, glm::ivec2 size) {
    return {Vec2(box.low) / Vec2(size) * 2.0f - 1.0f, Vec2(box.high) / Vec2(size) * 2.0f - 1.0f};
}

/// Where an area of the frame went in a texture of its own, with the margin that lies on screen. Beyond the screen's
/// edge the texture repeats its own edge, as the frame would.
struct Copy {
    Box2 area;       ///< In the texture's clip space.
    Vec2 pixelSize;  ///< Of the texture, in its texture coordinates.
};

/// Into the bound texture.
Copy copyOut(const PixelBox& area) {
    const glm::ivec2 from = glm::max(area.low - kCopyMargin, 0);
    const glm::ivec2 to = glm::min(area.high + kCopyMargin, frameSize);
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, from.x, from.y, to.x - from.x, to.y - from.y, 0);
    return {toClip({area.low - from, area.high - from}, to - from), 1.0f / Vec2(to - from)};
}

/// Whether the calls go to the device now.
bool issuing() {
    return pass != Pass::Rehearse && !holding;
}

void applyDepth(Depth depth) {
    setEnabled(GL_DEPTH_TEST, depth != Depth::Ignore);
    setEnabled(GL_CULL_FACE, depth == Depth::Write);
    glDepthMask(depth == Depth::Write);
}

void issueDraw(Program program, bool blend, std::span<const std::uint32_t> indices) {
    const ProgramSlot& slot = use(program);
    glUniformMatrix4fv(slot.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    if (slot.fogRange >= 0) {
        // The fog's start and its reciprocal depth, so that the shader only subtracts and multiplies.
        const float depth = std::max(fog.end - fog.start, 1e-3f);
        glUniform3fv(slot.eye, 1, glm::value_ptr(fog.eye));
        glUniform3fv(slot.fogColor, 1, glm::value_ptr(fog.color));
        glUniform2f(slot.fogRange, fog.start, 1 / depth);
        glUniform3fv(slot.emission, 1, glm::value_ptr(emission));
    }
    setEnabled(GL_BLEND, blend);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
}

/// Has the kept frame's buffers match a frame of `size`, bound for drawing.
void bindKeptFrame(glm::ivec2 size) {
    if (!kept.framebuffer) {
        glGenFramebuffers(1, &kept.framebuffer);
        glGenRenderbuffers(1, &kept.color);
        glGenRenderbuffers(1, &kept.depth);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, kept.framebuffer);
    if (kept.size != size) {
        // As the window's own, so that the edges of meshes are smoothed as they are there.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        GLint alphaBits = 0;
        glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
        glBindFramebuffer(GL_FRAMEBUFFER, kept.framebuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, kept.color);
        glRenderbufferStorage(GL_RENDERBUFFER, alphaBits > 0 ? GL_RGBA8 : GL_RGB8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, kept.color);
        glBindRenderbuffer(GL_RENDERBUFFER, kept.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, kept.depth);
        kept.size = size;
        kept.holds = false;
    }
    frameBuffer = kept.framebuffer;
    glViewport(0, 0, size.x, size.y);
}

/// Sends the held calls to the device, each clipped to `area` unless that is the whole frame. A triangle that lies
/// wholly beyond the area is left out, as it would change none of its pixels.
void replay(const FrameCalls& list, const PixelBox& area) {
    // What the frame's calls have set up is theirs again afterwards.
    const Mat4 frameViewProjection = viewProjection;
    const Fog frameFog = fog;
    const Vec3 frameEmission = emission;
    GLint frameTexture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &frameTexture);
    const bool clipped = area.low != glm::ivec2(0) || area.high != frameSize;
    setEnabled(GL_SCISSOR_TEST, clipped);
    if (clipped) glScissor(area.low.x, area.low.y, area.high.x - area.low.x, area.high.y - area.low.y);
    std::optional<std::uint32_t> buffer;
    for (const FrameCalls::Call& call : list.calls()) {
        switch (call.kind) {
            case FrameCalls::Kind::ClearColor:
                applyDepth(Depth::Ignore);
                glClearColor(call.color.r, call.color.g, call.color.b, 1);
                glClear(GL_COLOR_BUFFER_BIT);
                break;
            case FrameCalls::Kind::ClearDepth:
                applyDepth(Depth::Write);
                glClear(GL_DEPTH_BUFFER_BIT);
                break;
            case FrameCalls::Kind::Draw: {
                std::span<const std::uint32_t> indices = list.indices(call);
                if (clipped) {
                    list.trianglesIn(call, area, frameSize, shownIndices);
                    if (shownIndices.empty()) break;
                    indices = shownIndices;
                }
                if (buffer != call.buffer) {
                    const std::span<const Vertex> vertices = list.vertices(call);
                    glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(vertices)), vertices.data(), GL_STREAM_DRAW);
                    buffer = call.buffer;
                }
                const detail::DrawState& state = call.state;
                applyDepth(state.depth);
                viewProjection = state.viewProjection;
                fog = state.fog;
                emission = state.emission;
                if (state.texture) glBindTexture(GL_TEXTURE_2D, state.texture);
                issueDraw(state.program, state.blend, indices);
                break;
            }
        }
    }
    glDisable(GL_SCISSOR_TEST);
    applyDepth(depthInUse);
    viewProjection = frameViewProjection;
    fog = frameFog;
    emission = frameEmission;
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(frameTexture));
}

/// The held calls drawn whole in the kept frame, where the rest of the frame goes as it comes: what follows needs
/// the device as the frame stands, so what differs from the last is not known.
void drawHeldCalls() {
    holding = false;
    kept.holds = false;
    redrawn = 1;
    const PixelBox whole{glm::ivec2(0), frameSize};
    replay(held, whole);
    changedAreas.assign(1, whole);
    // The draws still to come read the vertices that were given last, which no held draw may have read yet.
    const std::span<const Vertex> vertices = held.lastVertices();
    glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(vertices)), vertices.data(), GL_STREAM_DRAW);
}

/// Draws the held calls where they differ from those that drew the kept frame, and keeps them for the next.
void drawHeldChanges() {
    holding = false;
    const PixelBox whole{glm::ivec2(0), frameSize};
    const bool comparable = kept.holds && kept.textureWrites == textureWrites;
    const detail::Changes changes =
        comparable ? held.changesSince(kept.calls, frameSize) : detail::Changes{.everywhere = true};
    const auto share = static_cast<float>(changes.area()) / static_cast<float>(whole.area());
    if (changes.everywhere || share > kMostRedrawn) {
        replay(held, whole);
        redrawn = comparable ? std::optional(1.0f) : std::nullopt;
        changedAreas.assign(1, whole);
    } else {
        for (const PixelBox& area : changes.areas) replay(held, area);
        redrawn = share;
        changedAreas = changes.areas;
    }
    std::swap(kept.calls, held);
    kept.textureWrites = textureWrites;
    kept.holds = true;
}

bool overlap(const PixelBox& a, const PixelBox& b) {
    return glm::all(glm::lessThan(a.low, b.high)) && glm::all(glm::lessThan(b.low, a.high));
}

/// Whether the window's buffer holds the last kept frame, with the edges of its meshes smoothed, where this frame
/// changed only in part.
bool windowHoldsAllButChanges() {
    return windowHolds && (changedAreas.empty() || changedAreas.front().area() < PixelBox{{0, 0}, frameSize}.area());
}

/// Of the areas of meshes, those whose smoothed edges the window's buffer lacks: all, unless it holds the last kept
/// frame, where those that are new or lie within reach of a change.
std::vector<bool> unsmoothed(std::span<const PixelBox> meshPixels) {
    std::vector<bool> lacking(meshPixels.size(), true);
    if (pass != Pass::Keep || !windowHoldsAllButChanges()) return lacking;
    for (std::size_t index = 0; index < meshPixels.size(); ++index) {
        const PixelBox& area = meshPixels[index];
        const PixelBox reach{area.low - kCopyMargin, area.high + kCopyMargin};
        const auto same = [&](const PixelBox& other) { return other.low == area.low && other.high == area.high; };
        lacking[index] = std::ranges::none_of(shownMeshPixels, same) ||
                         std::ranges::any_of(changedAreas, [&](const PixelBox& box) { return overlap(box, reach); });
    }
    return lacking;
}

/// Into the window's buffer, where the frame is shown: all of it, or, where that buffer holds the last kept frame,
/// what changed, where edges of meshes were smoothed and are no longer, and the areas of meshes to be smoothed again.
void showKeptFrame(std::span<const PixelBox> meshPixels, const std::vector<bool>& lacking) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, kept.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    std::vector<PixelBox> shown(1, PixelBox{{0, 0}, frameSize});
    if (windowHoldsAllButChanges()) {
        shown = changedAreas;
        for (const PixelBox& old : shownMeshPixels) {
            const auto same = [&](const PixelBox& area) { return old.low == area.low && old.high == area.high; };
            if (std::ranges::none_of(meshPixels, same)) shown.push_back(old);
        }
        for (std::size_t index = 0; index < meshPixels.size(); ++index) {
            if (lacking[index]) shown.push_back(meshPixels[index]);
        }
    }
    for (const PixelBox& area : shown) {
        glBlitFramebuffer(area.low.x, area.low.y, area.high.x, area.high.y, area.low.x, area.low.y, area.high.x,
                          area.high.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    frameBuffer = 0;
    shownMeshPixels.assign(meshPixels.begin(), meshPixels.end());
    windowHolds = windowKeeps;
}

/// Edits a texture, in the order of the frame's calls.
void beforeTextureWrite() {
    if (holding) drawHeldCalls();
    ++textureWrites;
}

}  // namespace

bool detail::drawing() {
    if (holding) drawHeldCalls();
    return pass != Pass::Rehearse;
}

void detail::note(std::span<const std::byte> bytes) {
    if (!noting) return;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    print = (std::rotl(print, 7) ^ std::hash<std::string_view>{}(text)) * 0x100000001b3u;
}

unsigned detail::frameTarget() {
    return frameBuffer;
}

void beginFrame(glm::ivec2 size, Pass how) {
    pass = how;
    noting = how != Pass::Draw;
    holding = false;
    print = 0;
    detail::note(Call::Begin);
    detail::note(size);
    calls = 0;
    triangles = 0;
    if (how == Pass::Rehearse) return;
    if (!ready) setUp();
    frameSize = size;
    if (how == Pass::Keep) {
        bindKeptFrame(size);
        held.clear();
        changedAreas.clear();
        holding = true;
        return;
    }
    frameBuffer = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}

std::uint64_t fingerprint() {
    return pass == Pass::Draw ? 0 : std::rotl(print, 7) ^ textureWrites;
}

std::optional<float> redrawnShare() {
    return redrawn;
}

void setWindowKeepsPixels(bool keeps) {
    windowKeeps = keeps;
    windowHolds = windowHolds && keeps;
}

void forgetWindowPixels() {
    windowHolds = false;
}

void clearColor(Vec3 color) {
    setDepth(Depth::Ignore);
    detail::note(Call::ClearColor);
    detail::note(color);
    if (holding) return held.clearColor(color);
    if (!issuing()) return;
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void clearDepth() {
    setDepth(Depth::Write);
    detail::note(Call::ClearDepth);
    if (holding) return held.clearDepth();
    if (issuing()) glClear(GL_DEPTH_BUFFER_BIT);
}

void setDepth(Depth depth) {
    detail::note(Call::Depth);
    detail::note(depth);
    depthInUse = depth;
    if (issuing()) applyDepth(depth);
}

void setViewProjection(const Mat4& matrix) {
    viewProjection = matrix;
}

void setFog(const Fog& value) {
    fog = value;
}

void setEmission(Vec3 glow) {
    emission = glow;
}

void setVertices(std::span<const Vertex> vertices) {
    detail::note(Call::Vertices);
    detail::note(std::as_bytes(vertices));
    if (holding) return held.setVertices(vertices);
    if (!issuing()) return;
    glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(vertices)), vertices.data(), GL_STREAM_DRAW);
}

void draw(Program program, bool blend, std::span<const std::uint32_t> indices) {
    if (indices.empty()) return;
    ++calls;
    triangles += static_cast<int>(indices.size() / 3);
    if (noting) {
        // What a program that reads no texture leaves bound says nothing of the picture.
        GLint texture = 0;
        if (program != Program::Solid && program != Program::ToonPlain) glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
        detail::note(Call::Draw);
        detail::note(program);
        detail::note(blend);
        detail::note(viewProjection);
        detail::note(texture);
        detail::note(fog);
        detail::note(emission);
        detail::note(std::as_bytes(indices));
        if (holding) {
            return held.draw({.program = program,
                              .blend = blend,
                              .depth = depthInUse,
                              .viewProjection = viewProjection,
                              .texture = static_cast<unsigned>(texture),
                              .fog = fog,
                              .emission = emission},
                             indices);
        }
    }
    if (issuing()) issueDraw(program, blend, indices);
}

void endFrame(std::span<const Box2> meshAreas) {
    detail::note(Call::End);
    detail::note(std::as_bytes(meshAreas));
    noting = false;  // What follows is made from the frame.
    if (pass == Pass::Rehearse) return;
    if (holding) {
        drawHeldChanges();
    } else if (pass == Pass::Keep && changedAreas.empty()) {
        changedAreas.assign(1, {glm::ivec2(0), frameSize});  // Drawn as it came.
    }
    std::vector<PixelBox> meshPixels;
    for (const Box2& area : meshAreas) meshPixels.push_back(wholePixelsOf(area));
    const std::vector<bool> lacking = unsmoothed(meshPixels);
    if (pass != Pass::Keep) windowHolds = false;
    if (meshAreas.empty()) {
        detail::gatherGlow();
        if (pass == Pass::Keep) showKeptFrame(meshPixels, lacking);
        return;
    }
    setDepth(Depth::Ignore);
    setViewProjection(Mat4(1));
    while (meshCopies.size() < meshAreas.size()) meshCopies.push_back(newTexture(false));
    const GLint pixelSize = glGetUniformLocation(use(Program::SmoothEdges).name, "pixelSize");
    // Each area is copied out before any is drawn over, as smoothing one would change what another reads.
    std::vector<Box2> areas(meshAreas.size());
    std::vector<Copy> copies(meshAreas.size());
    for (std::size_t index = 0; index < meshAreas.size(); ++index) {
        if (!lacking[index]) continue;
        areas[index] = toClip(meshPixels[index], frameSize);
        glBindTexture(GL_TEXTURE_2D, meshCopies[index]);
        copies[index] = copyOut(meshPixels[index]);
    }
    // The frame is complete on the device now, and a glow made from it costs little more than the copies.
    detail::gatherGlow();
    // The kept frame stays as it was drawn, for the next to draw over; the smoothing goes to the window.
    if (pass == Pass::Keep) showKeptFrame(meshPixels, lacking);
    use(Program::SmoothEdges);
    setViewProjection(Mat4(1));
    for (std::size_t index = 0; index < areas.size(); ++index) {
        if (!lacking[index]) continue;
        glBindTexture(GL_TEXTURE_2D, meshCopies[index]);
        glUniform2fv(pixelSize, 1, glm::value_ptr(copies[index].pixelSize));
        drawQuads(Program::SmoothEdges, true, {&areas[index], 1}, {&copies[index].area, 1});
    }
}

Pixels readFrame() {
    const int width = frameSize.x;
    const int height = frameSize.y;
    Pixels frame{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, frame.texels.data());
    const auto row = [&](int y) { return frame.texels.begin() + y * width; };
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
    for (std::uint32_t& texel : frame.texels) texel |= 0xff000000u;
    return frame;
}

void finish() {
    glFinish();
}

void letGoOfPastFrames() {
    pass = Pass::Draw;
    noting = false;
    holding = false;
    kept.holds = false;
    windowHolds = false;
    if (!ready) return;
    // The software rasteriser lets go of a frame's textures only when it reuses the frame's slot for another, and it
    // keeps several slots. Empty draws, each flushed on its own, cycle through them.
    constexpr int kEmptyFrames = 8;
    const Box2 nothing{{0, 0}, {0, 0}};
    glDeleteTextures(static_cast<GLsizei>(meshCopies.size()), meshCopies.data());
    meshCopies.clear();
    setDepth(Depth::Ignore);
    glBindTexture(GL_TEXTURE_2D, 0);
    setViewProjection(Mat4(1));
    for (int frame = 0; frame < kEmptyFrames; ++frame) {
        drawQuads(Program::Solid, false, {&nothing, 1}, {&nothing, 1});
        glFlush();
    }
    glFinish();
}

int drawCalls() {
    return calls;
}

int trianglesDrawn() {
    return triangles;
}

glm::ivec2 detail::frameSize() {
    return gpu::frameSize;
}

void detail::drawFullScreen() {
    const Box2 screen = kWholeScreen;
    std::vector<Vertex> vertices;
    for (const Vec2 corner :
         {screen.min, Vec2(screen.max.x, screen.min.y), Vec2(screen.min.x, screen.max.y), screen.max})
        vertices.push_back({{corner, 0}, (corner + 1.0f) / 2.0f, ~0u});
    const std::uint32_t indices[] = {0, 1, 2, 2, 1, 3};
    setVertices(vertices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices, GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
    ++calls;
}

std::string_view deviceName() {
    return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

unsigned texelFormat() {
    // The software rasteriser's fast path takes this byte order only.
    static const bool software = deviceName().starts_with("llvmpipe");
    return software ? kBgra : GL_RGBA;
}

unsigned createTexture(int width, int height, const std::uint32_t* texels, bool repeat) {
    beforeTextureWrite();
    const GLuint name = newTexture(repeat);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(texelFormat()), width, height, 0, texelFormat(), GL_UNSIGNED_BYTE,
                 texels);
    return name;
}

void writeRows(int first, int width, int count, const std::uint32_t* texels) {
    beforeTextureWrite();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width, count, texelFormat(), GL_UNSIGNED_BYTE, texels);
}

unsigned createCoverageTexture(int width, int height) {
    beforeTextureWrite();
    // A quarter of the memory of the same texture in four channels.
    const GLuint name = newTexture(false);
    for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    // Cleared a band at a time, as a new texture holds whatever the device had there.
    constexpr int kBandRows = 64;
    const std::vector<std::uint8_t> clear(static_cast<std::size_t>(width) * kBandRows, 0);
    for (int first = 0; first < height; first += kBandRows) {
        writeCoverage(0, first, width, std::min(kBandRows, height - first), clear.data());
    }
    return name;
}

void writeCoverage(int x, int y, int width, int height, const std::uint8_t* coverage) {
    beforeTextureWrite();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RED, GL_UNSIGNED_BYTE, coverage);
}

}  // namespace platform::gpu
