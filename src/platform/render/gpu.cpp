#include "platform/render/gpu.h"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/assets.h"
#include "platform/core/error.h"

namespace platform::gpu {
namespace {

constexpr GLenum kBgra = 0x80E1;  // From EXT_texture_format_BGRA8888.

struct ProgramSlot {
    const char* vertexFile;
    const char* fragmentFile;
    GLuint name = 0;  ///< Linked on first use.
    GLint viewProjection = -1;
};

/// In the order of `Program`.
ProgramSlot programs[] = {
    {"flat.vert", "solid.frag"}, {"flat.vert", "plain.frag"},        {"flat.vert", "tinted.frag"},
    {"toon.vert", "toon.frag"},  {"flat.vert", "smooth_edges.frag"},
};

struct Canvas {
    glm::ivec2 size{0};
    GLuint color = 0;
    GLuint depth = 0;
    GLuint withoutDepth = 0;  ///< Framebuffers that share the colour.
    GLuint withDepth = 0;
};

Canvas canvas;
Mat4 viewProjection{1};
int calls = 0;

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

GLuint link(const ProgramSlot& slot) {
    const GLuint program = glCreateProgram();
    for (GLuint shader : {compile(GL_VERTEX_SHADER, slot.vertexFile), compile(GL_FRAGMENT_SHADER, slot.fragmentFile)}) {
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        fail("shaders/{} does not link with {}", slot.fragmentFile, slot.vertexFile);
    }
    return program;
}

const ProgramSlot& use(Program program) {
    ProgramSlot& slot = programs[static_cast<int>(program)];
    if (!slot.name) {
        slot.name = link(slot);
        slot.viewProjection = glGetUniformLocation(slot.name, "viewProjection");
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
    glGenRenderbuffers(1, &canvas.depth);
    glGenFramebuffers(1, &canvas.withoutDepth);
    glGenFramebuffers(1, &canvas.withDepth);
}

void resizeCanvas(glm::ivec2 size) {
    canvas.size = size;
    glDeleteTextures(1, &canvas.color);
    canvas.color = createTexture(size.x, size.y, nullptr, false);
    glBindRenderbuffer(GL_RENDERBUFFER, canvas.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, size.x, size.y);
    for (GLuint framebuffer : {canvas.withoutDepth, canvas.withDepth}) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, canvas.color, 0);
    }
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, canvas.depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        fail("the graphics device cannot draw {}x{} pixels", size.x, size.y);
    }
}

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

void copyCanvas(Program program, bool blend, std::span<const Box2> areas) {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const Box2& area : areas) {
        for (std::uint32_t corner : {0, 1, 2, 2, 1, 3}) indices.push_back(vertices.size() + corner);
        for (float y : {area.min.y, area.max.y}) {
            for (float x : {area.min.x, area.max.x}) vertices.push_back({{x, y, 0}, {(x + 1) / 2, (y + 1) / 2}, 0});
        }
    }
    setVertices(vertices);
    draw(program, blend, indices);
}

}  // namespace

void beginFrame(glm::ivec2 size) {
    if (!canvas.depth) setUp();
    if (canvas.size != size) resizeCanvas(size);
    glViewport(0, 0, size.x, size.y);
    calls = 0;
}

void clearColor(Vec3 color) {
    setDepth(Depth::Ignore);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void clearDepth() {
    setDepth(Depth::Write);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void setDepth(Depth depth) {
    glBindFramebuffer(GL_FRAMEBUFFER, depth == Depth::Ignore ? canvas.withoutDepth : canvas.withDepth);
    setEnabled(GL_DEPTH_TEST, depth != Depth::Ignore);
    setEnabled(GL_CULL_FACE, depth == Depth::Write);
    glDepthMask(depth == Depth::Write);
}

void setViewProjection(const Mat4& matrix) {
    viewProjection = matrix;
}

void setVertices(std::span<const Vertex> vertices) {
    glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(vertices)), vertices.data(), GL_STREAM_DRAW);
}

void draw(Program program, bool blend, std::span<const std::uint32_t> indices) {
    if (indices.empty()) return;
    glUniformMatrix4fv(use(program).viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    setEnabled(GL_BLEND, blend);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    ++calls;
}

void endFrame(std::span<const Box2> meshAreas) {
    setDepth(Depth::Ignore);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindTexture(GL_TEXTURE_2D, canvas.color);
    setViewProjection(Mat4(1));
    // A quad costs the software rasteriser a fifth of what glBlitFramebuffer does.
    copyCanvas(Program::Plain, false, {&kWholeScreen, 1});
    if (meshAreas.empty()) return;
    const Vec2 pixelSize = 1.0f / Vec2(canvas.size);
    glUniform2fv(glGetUniformLocation(use(Program::SmoothEdges).name, "pixelSize"), 1, glm::value_ptr(pixelSize));
    copyCanvas(Program::SmoothEdges, true, meshAreas);
}

Pixels readFrame() {
    const int width = canvas.size.x;
    const int height = canvas.size.y;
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
    if (!canvas.depth) return;
    // The software rasteriser lets go of a frame's textures only when it reuses the frame's slot for another, and it
    // keeps several slots. Empty draws, each flushed on its own, cycle through them.
    constexpr int kEmptyFrames = 8;
    const Box2 nothing{{0, 0}, {0, 0}};
    setDepth(Depth::Ignore);
    glBindTexture(GL_TEXTURE_2D, 0);
    setViewProjection(Mat4(1));
    for (int frame = 0; frame < kEmptyFrames; ++frame) {
        copyCanvas(Program::Solid, false, {&nothing, 1});
        glFlush();
    }
    glFinish();
}

int drawCalls() {
    return calls;
}

std::string_view deviceName() {
    return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

unsigned texelFormat() {
    // The software rasteriser's fast path takes this byte order only.
    static const bool software = deviceName().starts_with("llvmpipe");
    return software ? kBgra : GL_RGBA;
}

namespace {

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

}  // namespace

unsigned createTexture(int width, int height, const std::uint32_t* texels, bool repeat) {
    const GLuint name = newTexture(repeat);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(texelFormat()), width, height, 0, texelFormat(), GL_UNSIGNED_BYTE,
                 texels);
    return name;
}

void writeRows(int first, int width, int count, const std::uint32_t* texels) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width, count, texelFormat(), GL_UNSIGNED_BYTE, texels);
}

unsigned createCoverageTexture(int width, int height) {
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
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RED, GL_UNSIGNED_BYTE, coverage);
}

}  // namespace platform::gpu
