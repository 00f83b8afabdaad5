#include <GLES3/gl3.h>

#include <map>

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
GLuint glowTexture = 0;
GLuint glowTarget = 0;
glm::ivec2 glowSize{0};

Filter& filterOf(std::string_view fragmentFile) {
    static std::map<std::string, Filter, std::less<>> filters;
    const auto known = filters.find(fragmentFile);
    if (known != filters.end()) return known->second;
    Filter& filter = filters[std::string(fragmentFile)];
    filter.program = detail::linkProgram("flat.vert", fragmentFile);
    return filter;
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
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 0, 0, size.x, size.y, 0);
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

}  // namespace

void filterFrame(std::string_view shader, const Material& material) {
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
    const glm::ivec2 size = detail::frameSize();
    copyFrame();
    const glm::ivec2 small = glm::max(size / kBloomDivisor, 1);
    if (small != glowSize) {
        if (!glowTexture) glowTexture = newTexture();
        glBindTexture(GL_TEXTURE_2D, glowTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, small.x, small.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        if (!glowTarget) glGenFramebuffers(1, &glowTarget);
        glBindFramebuffer(GL_FRAMEBUFFER, glowTarget);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, glowTexture, 0);
        glowSize = small;
    }

    // What is bright, at an eighth of the size.
    glBindFramebuffer(GL_FRAMEBUFFER, glowTarget);
    glViewport(0, 0, small.x, small.y);
    Filter& bright = beginPass("bloom_bright.frag", 1.0f / Vec2(size));
    glUniform1f(bright.locate("threshold"), threshold);
    glBindTexture(GL_TEXTURE_2D, frameCopy);
    detail::drawFullScreen();

    // Blurred a little more on its way back, and added.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    Filter& glow = beginPass("bloom_add.frag", 1.0f / Vec2(small));
    glUniform1f(glow.locate("intensity"), intensity);
    glBindTexture(GL_TEXTURE_2D, glowTexture);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    detail::drawFullScreen();
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace platform::gpu
