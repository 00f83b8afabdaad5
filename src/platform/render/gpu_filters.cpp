#include <GLES3/gl3.h>

#include <map>
#include <optional>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/gpu.h"
#include "platform/render/gpu_detail.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"

namespace platform::gpu {
namespace {

/// The glow is made at this fraction of the frame's size, which keeps it cheap and makes it soft.
constexpr int kBloomDivisor = 8;

struct Filter {
    GLuint program = 0;
    std::map<std::string, GLint, std::less<>> locations;

    GLint locate(std::string_view uniform) {
        const auto known = locations.find(uniform);
        if (known != locations.end()) return known->second;
        const GLint location = glGetUniformLocation(program, std::string(uniform).c_str());
        return locations.emplace(std::string(uniform), location).first->second;
    }
};

GLuint frameCopy = 0;
glm::ivec2 copySize{0};

/// Two small targets: the frame shrunk into the first, and its bright parts, spread, in the second.
struct Target {
    GLuint texture = 0;
    GLuint framebuffer = 0;
};
Target shrunk, glow;
glm::ivec2 glowSize{0};
std::optional<float> glowThreshold;  ///< Set while a glow is to be made at the frame's end.
bool glowFresh = false;              ///< Made at the end of the last frame, and not yet added.

Filter& filterOf(std::string_view fragmentFile) {
    static std::map<std::string, Filter, std::less<>> filters;
    const auto known = filters.find(fragmentFile);
    if (known != filters.end()) return known->second;
    // Linked before it is kept, so that a shader that fails is tried again, and fails again, by the next to ask.
    const GLuint program = detail::linkProgram("flat.vert", fragmentFile);
    return filters.emplace(std::string(fragmentFile), Filter{.program = program}).first->second;
}

GLuint newTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    return name;
}

/// Leaves the copy bound.
void copyFrame() {
    if (!frameCopy) frameCopy = newTexture();
    glBindTexture(GL_TEXTURE_2D, frameCopy);
    const glm::ivec2 size = detail::frameSize();
    if (size == copySize) {
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, size.x, size.y);
    } else {
        glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 0, 0, size.x, size.y, 0);
        copySize = size;
    }
}

void makeTarget(Target& target, glm::ivec2 size) {
    if (!target.texture) target.texture = newTexture();
    glBindTexture(GL_TEXTURE_2D, target.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    if (!target.framebuffer) glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
}

/// Starts a pass with the program in use, drawing over what is there.
Filter& beginPass(std::string_view fragmentFile, Vec2 pixelSize) {
    setDepth(Depth::Ignore);
    glDisable(GL_BLEND);
    Filter& filter = filterOf(fragmentFile);
    glUseProgram(filter.program);
    const Mat4 identity(1);
    glUniformMatrix4fv(filter.locate("viewProjection"), 1, GL_FALSE, glm::value_ptr(identity));
    glUniform2fv(filter.locate("pixelSize"), 1, glm::value_ptr(pixelSize));
    return filter;
}

/// A filter's shader and every property that it may read.
void noteFilter(std::string_view shader, const Material& material) {
    const auto noteText = [](std::string_view text) { detail::note(std::as_bytes(std::span(text))); };
    noteText(shader);
    for (const auto& [name, value] : material.floats()) {
        noteText(name);
        detail::note(value);
    }
    for (const auto& [name, color] : material.colors()) {
        noteText(name);
        detail::note(color);
    }
    for (const auto& [name, matrix] : material.matrices()) {
        noteText(name);
        detail::note(matrix);
    }
    for (const auto& [name, placed] : material.textures()) {
        noteText(name);
        detail::note(placed.image.texture());
    }
}

}  // namespace

void filterFrame(std::string_view shader, const Material& material) {
    noteFilter(shader, material);
    if (!detail::drawing()) return;
    copyFrame();
    Filter& filter = beginPass(fmt::format("{}.frag", shader), 1.0f / Vec2(detail::frameSize()));
    for (const auto& [name, value] : material.floats()) glUniform1f(filter.locate(name), value);
    for (const auto& [name, color] : material.colors()) {
        glUniform4f(filter.locate(name), color.r, color.g, color.b, color.a);
    }
    for (const auto& [name, matrix] : material.matrices()) {
        glUniformMatrix4fv(filter.locate(name), 1, GL_FALSE, glm::value_ptr(matrix));
    }
    GLint unit = 1;  // The frame is on the first.
    for (const auto& [name, placed] : material.textures()) {
        const GLint location = filter.locate(name);
        if (location < 0 || !placed.image) continue;
        glActiveTexture(GL_TEXTURE0 + unit);
        placed.image.texture()->bind();
        glUniform1i(location, unit++);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, frameCopy);
    glUniform1i(filter.locate("image"), 0);
    detail::drawFullScreen();
}

void bloom(float threshold, float intensity) {
    detail::note(threshold);
    detail::note(intensity);
    detail::note(glowFresh);
    if (!detail::drawing()) return;
    glowThreshold = threshold;
    // A glow from before a pause in the bloom, or from a frame of another size, would show what is no longer there.
    if (!std::exchange(glowFresh, false) || glowSize != glm::max(detail::frameSize() / kBloomDivisor, 1)) return;
    Filter& added = beginPass("bloom_add.frag", 1.0f / Vec2(glowSize));
    glUniform1f(added.locate("intensity"), intensity);
    glBindTexture(GL_TEXTURE_2D, glow.texture);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    detail::drawFullScreen();
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void detail::gatherGlow() {
    if (!glowThreshold) return;
    const float threshold = *std::exchange(glowThreshold, std::nullopt);
    const glm::ivec2 size = detail::frameSize();
    const glm::ivec2 small = glm::max(size / kBloomDivisor, 1);
    if (small != glowSize) {
        makeTarget(shrunk, small);
        makeTarget(glow, small);
        glowSize = small;
    }
    // The frame shrunk straight from the window's buffer, with no copy at full size.
    setDepth(Depth::Ignore);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, detail::frameTarget());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, shrunk.framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, small.x, small.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);

    // Its bright parts, spread over a few of its pixels.
    glBindFramebuffer(GL_FRAMEBUFFER, glow.framebuffer);
    glViewport(0, 0, small.x, small.y);
    Filter& bright = beginPass("bloom_bright.frag", 1.0f / Vec2(small));
    glUniform1f(bright.locate("threshold"), threshold);
    glBindTexture(GL_TEXTURE_2D, shrunk.texture);
    detail::drawFullScreen();
    glBindFramebuffer(GL_FRAMEBUFFER, detail::frameTarget());
    glViewport(0, 0, size.x, size.y);
    glowFresh = true;
}

}  // namespace platform::gpu
