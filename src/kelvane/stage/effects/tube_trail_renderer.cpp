/*
 * Builds a tube mesh from rings of vertices left along the object's path. While emitting,
 * `onUpdate` adds a ring once the object has moved far enough, moves the last ring to the object
 * and uploads the arrays to the separate tube object. Between updates, n rings are joined by n - 1
 * bands of 6 * `divisions` indices. Rings must all have the same size, so `divisions` may change
 * only while the trail is empty.
 */
#include "kelvane/stage/effects/tube_trail_renderer.h"

#include <numbers>

namespace kelvane {
namespace {

/// The alpha of the oldest rings, from the tail in; the head ring is clear too.
constexpr float kTailFade[] = {0, 0.25f, 0.5f, 0.75f};

}  // namespace

void TubeTrailRenderer::describe(Type<TubeTrailRenderer>& type) {
    type.field("emit", &TubeTrailRenderer::emit);
    type.field("castShadows", &TubeTrailRenderer::castShadows);
    type.field("receiveShadows", &TubeTrailRenderer::receiveShadows);
    type.field("material", &TubeTrailRenderer::material);
    type.field("radius", &TubeTrailRenderer::radius);
    type.field("divisions", &TubeTrailRenderer::divisions);
    type.field("maxSegments", &TubeTrailRenderer::maxSegments);
    type.field("minVertexDistance", &TubeTrailRenderer::minVertexDistance);
    type.operation("ClearTrail", &TubeTrailRenderer::ClearTrail);
}

void TubeTrailRenderer::onCreate() {
    Object& made = createObject("Tube Trail");
    made.add<ProceduralMesh>();
    MeshRenderer& renderer = made.get<MeshRenderer>();
    if (!material.empty()) renderer.setSharedMaterial(&Material::shared(material));
    tube = made;
}

void TubeTrailRenderer::ClearTrail() {
    vertices.clear();
    triangles.clear();
    vertexColors.clear();
    segments = 0;
    if (tube) tube->get<ProceduralMesh>().clear();
}

std::vector<Vec3> TubeTrailRenderer::ring() const {
    const Vec3 at = object().position();
    const Quat turn = object().rotation();
    const Vec3 up = turn * kUp, right = turn * kRight;
    std::vector<Vec3> points;
    points.reserve(static_cast<size_t>(std::max(divisions, 0)));
    for (int i = 0; i < divisions; ++i) {
        // With 4 divisions the points lie up, right, down and left of the centre. The first point
        // is not repeated at the end; the triangles close the ring instead.
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(divisions);
        points.push_back(at + radius * (std::cos(angle) * up + std::sin(angle) * right));
    }
    return points;
}

void TubeTrailRenderer::CreateFirstVertexSegment() {
    const std::vector<Vec3> first = ring();
    vertices.insert(vertices.end(), first.begin(), first.end());
    // The same ring goes in twice because a band needs two: the first copy stays as the tail, and
    // the second is the head that `onUpdate` moves.
    vertices.insert(vertices.end(), first.begin(), first.end());
    segments += 2;
    CalculateFirstTriangles();
    CalculateVertexColors();
    lastVertexSegmentPosition = object().position();
}

void TubeTrailRenderer::CalculateFirstTriangles() {
    const auto d = static_cast<std::uint32_t>(divisions);
    for (std::uint32_t i = 0; i < d; ++i) {
        // The last side wraps to the ring's first vertex. With 4 divisions, side 3 gives the
        // triangles 3, 7, 0 and 0, 7, 4.
        const std::uint32_t j = i + 1 == d ? 0 : i + 1;
        triangles.insert(triangles.end(), {i, i + d, j, j, i + d, j + d});
    }
}

void TubeTrailRenderer::CreateVertexSegment() {
    const std::vector<Vec3> next = ring();
    // The head so far stays where the last update put it, and the new ring becomes the head.
    vertices.insert(vertices.end(), next.begin(), next.end());
    ++segments;
    if (segments > maxSegments) RemoveSegment();
    // A tube held to two rings or fewer has no band left to move on once its oldest ring goes: it starts anew.
    if (triangles.empty()) {
        CalculateFirstTriangles();
    } else {
        CalculateTriangles();
    }
    CalculateVertexColors();
    lastVertexSegmentPosition = object().position();
}

void TubeTrailRenderer::CalculateTriangles() {
    const size_t band = 6 * static_cast<size_t>(divisions);
    const auto d = static_cast<std::uint32_t>(divisions);
    const size_t from = triangles.size() - band;
    // The newest band is copied one ring further on, so the last band must already join the two
    // rings before the new one. That is why the oldest ring is removed first.
    for (size_t k = 0; k < band; ++k) triangles.push_back(triangles[from + k] + d);
}

void TubeTrailRenderer::RemoveSegment() {
    const auto d = static_cast<size_t>(divisions);
    vertices.erase(vertices.begin(), vertices.begin() + static_cast<std::ptrdiff_t>(std::min(d, vertices.size())));
    const size_t band = std::min(6 * d, triangles.size());
    triangles.erase(triangles.begin(), triangles.begin() + static_cast<std::ptrdiff_t>(band));
    // The indices cannot wrap below zero: the band that used ring 0 has just been erased, and the
    // others start at ring 1 or later.
    for (std::uint32_t& index : triangles) index -= static_cast<std::uint32_t>(d);
    --segments;
}

void TubeTrailRenderer::CalculateVertexColors() {
    vertexColors.assign(vertices.size(), Color{1, 1, 1, 1});
    const auto d = static_cast<size_t>(divisions);
    for (size_t i = 0; i < d && i < vertices.size(); ++i) {
        for (size_t ringIndex = 0; ringIndex < std::size(kTailFade); ++ringIndex) {
            // Ring 0 always fades; ring k only once there is more than k + 1 rings' worth of vertices.
            if (ringIndex == 0 || vertices.size() > (ringIndex + 1) * d)
                vertexColors[ringIndex * d + i].a = kTailFade[ringIndex];
        }
        // The head is cleared last, over any tail fade. Two rings are wholly clear; six have
        // alphas 0, 0.25, 0.5, 0.75, 1 and 0.
        vertexColors[vertices.size() - d + i].a = 0;
    }
}

void TubeTrailRenderer::upload() {
    if (!tube) return;
    ProceduralMesh& mesh = tube->get<ProceduralMesh>();
    mesh.vertices = vertices;
    mesh.triangles = triangles;
    mesh.colors = vertexColors;
    mesh.normals.clear();
    mesh.apply();
}

void TubeTrailRenderer::onUpdate() {
    if (divisions <= 0) return;
    if (emit) {
        // Stamped on each emitting update, so the clear delay counts from the last of them. If
        // emission returns in time, the old tube goes on, and one straight band bridges any
        // distance moved meanwhile.
        lastStateTime = gameTime();
        if (vertices.empty()) CreateFirstVertexSegment();
        if (glm::distance(object().position(), lastVertexSegmentPosition) > minVertexDistance) CreateVertexSegment();
        const std::vector<Vec3> head = ring();
        std::copy(head.begin(), head.end(), vertices.end() - static_cast<std::ptrdiff_t>(head.size()));
        upload();
        return;
    }
    if (!vertices.empty() && gameTime() > lastStateTime + kClearDelay) ClearTrail();
}

}  // namespace kelvane
