#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "platform/render/batcher.h"
#include "platform/render/mesh_batcher.h"

namespace platform {

class Camera;
class Stage;

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    int renderers = 0;   ///< Those in view, counted for each camera.
    float coverage = 0;  ///< How many screens their bounds cover together.
};

/// Turns what the cameras see into a frame: culls, sorts, and decides what has to be tested against the meshes.
class Painter {
public:
    void paint(const Stage& stage, gpu::Pass how = gpu::Pass::Draw);
    const FrameStats& stats() const { return stats_; }

private:
    /// A flat renderer in view.
    struct Item {
        const Renderer* renderer;
        Color color;
        Footprint footprint;
        float distance;
    };

    /// Depths in clip space, from -1 to 1 within the view.
    struct Span {
        float nearest = 0;
        float farthest = 0;
    };

    void paintView(const Stage& stage, const Camera& camera);
    Span steadySpread(const Camera& camera, Span depths);
    void collect(const Stage& stage, const Camera& camera, const View& view);
    void drawItems(std::span<const Item> items, gpu::Depth depth);
    void addMeshArea(Box2 area);

    Batcher batcher_;
    MeshBatcher meshBatcher_;
    std::vector<Item> items_;
    std::vector<Footprint> meshes_;                    ///< In the current view.
    std::vector<Box2> meshAreas_;                      ///< Of all views; none overlaps another.
    std::unordered_map<const Camera*, Span> spreads_;  ///< Of the depths of each view's tested items, last frame.
    FrameStats stats_;
};

}  // namespace platform
