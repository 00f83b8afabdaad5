#pragma once

#include <string>
#include <vector>

#include "kelvane/core/common.h"

namespace kelvane {

/// A tube behind its object while `emit` is on: a ring of `divisions` vertices is left each time the object has moved
/// more than `minVertexDistance`, at most `maxSegments` rings are kept, and the rings are stitched into a mesh whose
/// tail fades in over four rings and whose head, which follows the object, is clear. Emission off freezes the tube,
/// which is cleared 0.2 s later unless emission comes back first.
///
/// The mesh lies on an object of its own, "Tube Trail", at the world's origin, so its vertices are world positions.
class TubeTrailRenderer : public Behaviour {
public:
    static void describe(Type<TubeTrailRenderer>& type);

    static constexpr float kClearDelay = 0.2f;  ///< Seconds of game time after emission stops.

    /// Empties the trail.
    void ClearTrail();

    bool emit = true;
    bool castShadows = false, receiveShadows = false;  ///< Handed to the tube's renderer; the game casts no shadows.
    std::string material;                              ///< A shared material by name; empty for a plain white one.
    float radius = 0.5f;
    int divisions = 18;
    int maxSegments = 30;
    float minVertexDistance = 0.2f;

    std::vector<Vec3> vertices;  ///< Oldest ring first, `divisions` to a ring.
    std::vector<std::uint32_t> triangles;
    std::vector<Color> vertexColors;
    int segments = 0;
    Vec3 lastVertexSegmentPosition{0};
    float lastStateTime = 0;
    Ref<Object> tube;  ///< The "Tube Trail" object.

private:
    void onCreate() override;
    void onStart() override { ClearTrail(); }
    void onUpdate() override;

    /// The ring at the object's place, about its forward axis, from its up axis towards its right.
    std::vector<Vec3> ring() const;
    void CreateFirstVertexSegment();
    void CreateVertexSegment();
    void CalculateFirstTriangles();
    void CalculateTriangles();
    void CalculateVertexColors();
    void RemoveSegment();
    void upload();
};

}  // namespace kelvane
