#include "platform/render/shown_triangles.h"

namespace platform {
namespace {

/// The square of the sine of the angle between a triangle and the line of sight below which it counts as edge-on.
constexpr float kEdgeOn = 1e-8f;

/// Of a pixel: how near a triangle's box must come to a pixel's centre to be kept, against the device's rounding of
/// corners to a 256th of a pixel and this side's rounding of the projection.
constexpr float kCentreMargin = 1.0f / 64;

/// Bits of a corner's sides: beyond the view's right, left, top, bottom or near plane, and behind the eye.
constexpr std::uint32_t kRight = 1, kLeft = 2, kTop = 4, kBottom = 8, kNear = 16, kBehind = 32;

std::uint32_t sidesOf(const glm::vec4& clip) {
    return (clip.x > clip.w ? kRight : 0u) | (clip.x < -clip.w ? kLeft : 0u) | (clip.y > clip.w ? kTop : 0u) |
           (clip.y < -clip.w ? kBottom : 0u) | (clip.z < -clip.w ? kNear : 0u) | (clip.w > 0 ? 0u : kBehind);
}

int floorOf(float value) {
    const int whole = static_cast<int>(value);
    return whole - (static_cast<float>(whole) > value);
}

/// Whether a pixel's centre, at a whole number and a half, lies from `low` to `high` along one axis. Of a triangle
/// that lies partly in view, a span shorter than a pixel lies near the view, where its ends convert to whole numbers.
bool holdsACentre(float low, float high) {
    if (high - low >= 1) return true;
    const int firstCentre = -floorOf(0.5f + kCentreMargin - low);  // Rounded up, of low - margin - 0.5.
    return static_cast<float>(firstCentre) <= high + kCentreMargin - 0.5f;
}

/// Whether a triangle whose facing has this sign (positive for its front) and these sides is seen from behind.
bool fromBehind(float facing, float sides) {
    return facing < 0 && facing * facing > kEdgeOn * sides;
}

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

void ShownTriangles::place(std::span<const gpu::Vertex> vertices, const View& view, glm::ivec2 frameSize) {
    vertices_ = vertices;
    eye_ = view.position;
    forward_ = view.forward;
    orthographic_ = view.orthographic;
    // Which side of its plane the eye lies on when the device sees a triangle's corners anticlockwise, from one
    // straight ahead with its corners to the right and above.
    const Mat4& toClip = view.viewProjection;
    const auto onScreen = [&](Vec3 point) {
        const glm::vec4 clip = toClip * glm::vec4(point, 1);
        return Vec2(clip) / clip.w;
    };
    const Vec3 ahead = view.position + view.forward;
    const bool anticlockwise =
        cross(onScreen(ahead + view.right) - onScreen(ahead), onScreen(ahead + view.up) - onScreen(ahead)) > 0;
    const bool eyeAbove = glm::dot(glm::cross(view.right, view.up), towardsEye(ahead)) > 0;
    frontSide_ = anticlockwise == eyeAbove ? 1.0f : -1.0f;

    const Vec2 halfFrame = Vec2(frameSize) / 2.0f;
    corners_.resize(vertices.size());
    const glm::vec4 across = toClip[0], upwards = toClip[1], along = toClip[2], origin = toClip[3];
    Corner* corner = corners_.data();
    for (const gpu::Vertex& vertex : vertices) {
        const Vec3 at = vertex.position;
        const glm::vec4 clip = across * at.x + upwards * at.y + along * at.z + origin;
        const float perspective = clip.w > 0 ? 1 / clip.w : 0;
        *corner++ = {(Vec2(clip) * perspective + 1.0f) * halfFrame, sidesOf(clip)};
    }
}

void ShownTriangles::keep(std::span<const std::uint32_t> from, std::uint32_t placed, std::uint32_t first, bool reversed,
                          std::vector<std::uint32_t>& into) const {
    const std::size_t count = from.size() / 3;
    const std::size_t start = into.size();
    into.resize(start + from.size());
    std::uint32_t* out = into.data() + start;
    for (std::size_t triangle = 0; triangle < count; ++triangle) {
        const std::uint32_t* corners = &from[(reversed ? count - 1 - triangle : triangle) * 3];
        const std::uint32_t a = corners[reversed ? 2 : 0];
        const std::uint32_t b = corners[1];
        const std::uint32_t c = corners[reversed ? 0 : 2];
        if (!shown(placed + a, placed + b, placed + c)) continue;
        *out++ = first + a;
        *out++ = first + b;
        *out++ = first + c;
    }
    into.resize(out - into.data());
}

bool ShownTriangles::shown(std::uint32_t a, std::uint32_t b, std::uint32_t c) const {
    const Corner& first = corners_[a];
    const Corner& second = corners_[b];
    const Corner& third = corners_[c];
    // No point between corners that all lie beyond the same side of the view can be seen.
    if (first.sides & second.sides & third.sides & ~kBehind) return false;
    if (((first.sides | second.sides | third.sides) & kBehind) == 0) {
        // The device culls by the corners' order in the frame, anticlockwise for the front.
        const Vec2 along = second.pixel - first.pixel;
        const Vec2 across = third.pixel - first.pixel;
        if (fromBehind(cross(along, across), glm::dot(along, along) * glm::dot(across, across))) return false;
        const Vec2 low = glm::min(glm::min(first.pixel, second.pixel), third.pixel);
        const Vec2 high = glm::max(glm::max(first.pixel, second.pixel), third.pixel);
        return holdsACentre(low.x, high.x) && holdsACentre(low.y, high.y);
    }
    // Cut at the near plane, it may show anywhere, on the side of its plane that the eye sees.
    const Vec3 corner = vertices_[a].position;
    const Vec3 normal = glm::cross(vertices_[b].position - corner, vertices_[c].position - corner);
    const Vec3 eye = towardsEye(corner);
    return !fromBehind(glm::dot(normal, eye) * frontSide_, glm::dot(normal, normal) * glm::dot(eye, eye));
}

}  // namespace platform
