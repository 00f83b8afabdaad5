#include "platform/render/frame_calls.h"

#include <array>
#include <cmath>
#include <cstring>
#include <optional>

namespace platform::gpu::detail {
namespace {

/// Beyond the box of a triangle's corners, for the rounding of where its pixels begin and end.
constexpr int kMarginPixels = 1;

/// A changed triangle joins the run of those before it when it lies within this many pixels of them.
constexpr float kNearPixels = 16;

/// Corners nearer the eye than this, or behind it, fall anywhere on the frame.
constexpr float kNearestDepth = 1e-6f;

/// Beyond this many boxes of change, counting each run of changed triangles once, they are all taken as one.
constexpr std::size_t kMostBoxes = 64;

/// Two boxes are drawn as one when that covers at most this much more than the two do.
constexpr float kJoinedGrowth = 0.25f;

/// Where a corner falls in clip space; none when it could be anywhere.
std::optional<Vec2> project(const Mat4& viewProjection, Vec3 position) {
    const glm::vec4 clip = viewProjection * glm::vec4(position, 1);
    const Vec2 point = Vec2(clip) / clip.w;
    if (!(clip.w > kNearestDepth) || !std::isfinite(point.x) || !std::isfinite(point.y)) return std::nullopt;
    return point;
}

/// The pixels that may show a box of clip space.
PixelBox pixelsOf(const Box2& area, glm::ivec2 size) {
    const Vec2 scale(size);
    const glm::ivec2 low(glm::floor((area.min + 1.0f) / 2.0f * scale));
    const glm::ivec2 high(glm::ceil((area.max + 1.0f) / 2.0f * scale));
    return {glm::clamp(low - kMarginPixels, glm::ivec2(0), size),
            glm::clamp(high + kMarginPixels, glm::ivec2(0), size)};
}

bool overlap(const PixelBox& a, const PixelBox& b) {
    return glm::all(glm::lessThan(a.low, b.high)) && glm::all(glm::lessThan(b.low, a.high));
}

/// Gathers where the changed triangles of a frame lie, a run of them that lie close together in a box. The triangles
/// of the frame before and those of the frame now make runs of their own.
class Dirt {
public:
    enum Side { Before, Now };

    explicit Dirt(glm::ivec2 size) : size_(size), near_(2.0f * kNearPixels / Vec2(size)) {}

    void add(const FrameCalls& list, const FrameCalls::Call& call, std::size_t triangle, Side side) {
        const std::span<const Vertex> vertices = list.vertices(call);
        const std::span<const std::uint32_t> indices = list.indices(call);
        Box2 box;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const std::optional<Vec2> point =
                project(call.state.viewProjection, vertices[indices[triangle * 3 + corner]].position);
            if (!point) {
                everywhere_ = true;
                return;
            }
            box.include(*point);
        }
        Box2& run = runs_[side];
        if (!run.empty() && !Box2{run.min - near_, run.max + near_}.overlaps(box)) close(run);
        run.include(box);
    }

    void addAll(const FrameCalls& list, const FrameCalls::Call& call, Side side) {
        if (call.kind != FrameCalls::Kind::Draw) everywhere_ = true;
        for (std::size_t triangle = 0; triangle < call.count / 3; ++triangle) add(list, call, triangle, side);
        endRun();
    }

    void endRun() {
        for (Box2& run : runs_) close(run);
    }

    Changes result() {
        endRun();
        if (everywhere_) return {.everywhere = true};
        if (boxes_.size() > kMostBoxes) {
            for (const PixelBox& box : boxes_) boxes_.front().include(box);
            boxes_.resize(1);
        }
        while (joinNearest()) continue;
        return {.areas = std::move(boxes_)};
    }

private:
    /// Joins the two boxes that cost least to draw as one, if they overlap, lie close or are too many.
    bool joinNearest() {
        std::optional<std::pair<std::size_t, std::size_t>> best;
        float leastGrowth = std::numeric_limits<float>::max();
        bool overlapping = false;
        for (std::size_t first = 0; first < boxes_.size(); ++first) {
            for (std::size_t second = first + 1; second < boxes_.size(); ++second) {
                PixelBox joined = boxes_[first];
                joined.include(boxes_[second]);
                const auto apart = static_cast<float>(boxes_[first].area() + boxes_[second].area());
                const float growth = (static_cast<float>(joined.area()) - apart) / apart;
                if (growth < leastGrowth) {
                    leastGrowth = growth;
                    best = std::pair(first, second);
                }
                if (!overlapping && overlap(boxes_[first], boxes_[second])) {
                    overlapping = true;
                    best = std::pair(first, second);
                    leastGrowth = std::numeric_limits<float>::lowest();
                }
            }
        }
        if (!best || (!overlapping && leastGrowth > kJoinedGrowth && boxes_.size() <= FrameCalls::kMostAreas)) {
            return false;
        }
        boxes_[best->first].include(boxes_[best->second]);
        boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(best->second));
        return true;
    }

    void close(Box2& run) {
        if (run.empty()) return;
        const PixelBox box = pixelsOf(run, size_);
        run = {};
        if (!box.empty()) boxes_.emplace_back(box.low, box.high);
    }

    glm::ivec2 size_;
    Vec2 near_;  ///< `kNearPixels` in clip space.
    bool everywhere_ = false;
    std::array<Box2, 2> runs_;  ///< In clip space.
    std::vector<PixelBox> boxes_;
};

bool sameTriangle(const FrameCalls& firstList, const FrameCalls::Call& first, std::size_t firstTriangle,
                  const FrameCalls& secondList, const FrameCalls::Call& second, std::size_t secondTriangle) {
    const std::span<const Vertex> firstVertices = firstList.vertices(first);
    const std::span<const Vertex> secondVertices = secondList.vertices(second);
    const std::span<const std::uint32_t> firstIndices = firstList.indices(first);
    const std::span<const std::uint32_t> secondIndices = secondList.indices(second);
    for (std::size_t corner = 0; corner < 3; ++corner) {
        const Vertex& a = firstVertices[firstIndices[firstTriangle * 3 + corner]];
        const Vertex& b = secondVertices[secondIndices[secondTriangle * 3 + corner]];
        if (std::memcmp(&a, &b, sizeof(Vertex)) != 0) return false;
    }
    return true;
}

/// Of two draws of the same state: the triangles that one has and the other has not, or has elsewhere in its order.
void compareTriangles(const FrameCalls& beforeList, const FrameCalls::Call& before, const FrameCalls& nowList,
                      const FrameCalls::Call& now, Dirt& dirt) {
    const std::size_t old = before.count / 3;
    const std::size_t fresh = now.count / 3;
    const auto same = [&](std::size_t oldTriangle, std::size_t freshTriangle) {
        return sameTriangle(beforeList, before, oldTriangle, nowList, now, freshTriangle);
    };
    if (old == fresh) {
        // Most often the same pieces, of which some have moved or changed colour.
        for (std::size_t triangle = 0; triangle < old; ++triangle) {
            if (same(triangle, triangle)) {
                dirt.endRun();
            } else {
                dirt.add(beforeList, before, triangle, Dirt::Before);
                dirt.add(nowList, now, triangle, Dirt::Now);
            }
        }
        dirt.endRun();
        return;
    }
    std::size_t head = 0;
    while (head < std::min(old, fresh) && same(head, head)) ++head;
    std::size_t tail = 0;
    while (tail < std::min(old, fresh) - head && same(old - 1 - tail, fresh - 1 - tail)) ++tail;
    for (std::size_t triangle = head; triangle < old - tail; ++triangle) {
        dirt.add(beforeList, before, triangle, Dirt::Before);
    }
    for (std::size_t triangle = head; triangle < fresh - tail; ++triangle) dirt.add(nowList, now, triangle, Dirt::Now);
    dirt.endRun();
}

}  // namespace

std::int64_t Changes::area() const {
    std::int64_t sum = 0;
    for (const PixelBox& box : areas) sum += box.area();
    return sum;
}

bool FrameCalls::Call::alike(const Call& other) const {
    if (kind != other.kind) return false;
    if (kind == Kind::ClearColor) return color == other.color;
    return kind != Kind::Draw || state == other.state;
}

void FrameCalls::clear() {
    boxedSize_ = glm::ivec2(0);
    calls_.clear();
    buffers_.clear();
    vertices_.clear();
    indices_.clear();
}

void FrameCalls::clearColor(Vec3 color) {
    calls_.push_back({.kind = Kind::ClearColor, .color = color});
}

void FrameCalls::clearDepth() {
    calls_.push_back({.kind = Kind::ClearDepth});
}

void FrameCalls::setVertices(std::span<const Vertex> vertices) {
    buffers_.push_back({vertices_.size(), vertices.size()});
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
}

void FrameCalls::draw(const DrawState& state, std::span<const std::uint32_t> indices) {
    // A draw past its buffer's end would read what is not there; it is left out, as no device would draw it either.
    const std::size_t count = buffers_.empty() ? 0 : buffers_.back().count;
    if (std::ranges::any_of(indices, [&](std::uint32_t index) { return index >= count; })) return;
    calls_.push_back({.kind = Kind::Draw,
                      .state = state,
                      .buffer = static_cast<std::uint32_t>(buffers_.size() - 1),
                      .first = static_cast<std::uint32_t>(indices_.size()),
                      .count = static_cast<std::uint32_t>(indices.size() / 3 * 3)});
    indices_.insert(indices_.end(), indices.begin(), indices.begin() + calls_.back().count);
}

std::span<const Vertex> FrameCalls::vertices(const Call& call) const {
    if (call.kind != Kind::Draw) return {};
    const Buffer& buffer = buffers_[call.buffer];
    return std::span(vertices_).subspan(buffer.first, buffer.count);
}

std::span<const Vertex> FrameCalls::lastVertices() const {
    if (buffers_.empty()) return {};
    return std::span(vertices_).subspan(buffers_.back().first, buffers_.back().count);
}

std::span<const std::uint32_t> FrameCalls::indices(const Call& call) const {
    return std::span(indices_).subspan(call.first, call.count);
}

void FrameCalls::trianglesIn(const Call& call, const PixelBox& area, glm::ivec2 size,
                             std::vector<std::uint32_t>& shown) const {
    if (boxedSize_ != size) placeTriangles(size);
    shown.clear();
    const std::span<const std::uint32_t> all = indices(call);
    const std::span<const PixelBox> boxes = std::span(triangleBoxes_).subspan(call.first / 3, call.count / 3);
    for (std::size_t triangle = 0; triangle < boxes.size(); ++triangle) {
        if (overlap(boxes[triangle], area)) shown.insert(shown.end(), &all[triangle * 3], &all[triangle * 3] + 3);
    }
}

void FrameCalls::placeTriangles(glm::ivec2 size) const {
    boxedSize_ = size;
    triangleBoxes_.resize(indices_.size() / 3);
    for (const Call& call : calls_) {
        const std::span<const Vertex> corners = vertices(call);
        const std::span<const std::uint32_t> all = indices(call);
        for (std::size_t first = 0; first < all.size(); first += 3) {
            Box2 box;
            bool known = true;
            for (std::size_t corner = first; corner < first + 3 && known; ++corner) {
                const std::optional<Vec2> point = project(call.state.viewProjection, corners[all[corner]].position);
                if (point) box.include(*point);
                known = point.has_value();
            }
            triangleBoxes_[(call.first + first) / 3] = known ? pixelsOf(box, size) : PixelBox{glm::ivec2(0), size};
        }
    }
}

Changes FrameCalls::changesSince(const FrameCalls& before, glm::ivec2 size) const {
    Dirt dirt(size);
    const std::span<const Call> old = before.calls();
    const std::span<const Call> fresh = calls();
    // Calls that do the same are paired from either end; what lies between them has changed as a whole.
    std::size_t head = 0;
    while (head < std::min(old.size(), fresh.size()) && old[head].alike(fresh[head])) ++head;
    std::size_t tail = 0;
    while (tail < std::min(old.size(), fresh.size()) - head &&
           old[old.size() - 1 - tail].alike(fresh[fresh.size() - 1 - tail])) {
        ++tail;
    }
    for (std::size_t index = 0; index < head; ++index) compareTriangles(before, old[index], *this, fresh[index], dirt);
    for (std::size_t back = 1; back <= tail; ++back) {
        compareTriangles(before, old[old.size() - back], *this, fresh[fresh.size() - back], dirt);
    }
    for (std::size_t index = head; index < old.size() - tail; ++index) dirt.addAll(before, old[index], Dirt::Before);
    for (std::size_t index = head; index < fresh.size() - tail; ++index) dirt.addAll(*this, fresh[index], Dirt::Now);
    return dirt.result();
}

}  // namespace platform::gpu::detail
