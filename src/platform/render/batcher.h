#pragma once

#include <span>
#include <vector>

#include "platform/render/gpu.h"
#include "platform/render/image.h"
#include "platform/render/texture.h"
#include "platform/render/view.h"

namespace platform {

/// What triangles are filled with. The empty image is plain white.
struct Paint {
    Paint(Image image) : texture(image.texture()), opaque(image.opaque()) {}
    Paint(Texture& source) : texture(&source) {}

    Texture* texture = nullptr;
    bool opaque = false;
};

struct FlatVertex {
    Vec3 position{0};
    Vec2 uv{0};  ///< From the texture's top left, 0 to 1.
    Color color;
};

/// Collects the triangles of renderers, back to front, into as few draw calls as look the same: a piece joins an
/// earlier batch of its texture if it overlaps nothing that has come since.
class Batcher {
public:
    /// `uv.min` goes to the bottom left corner of `area` and `uv.max` to the top right.
    void quad(Paint paint, const Box2& area, const Box2& uv, Color color = kWhite, float z = 0);

    /// The corners in the order bottom left, bottom right, top left, top right.
    void quad(Paint paint, const std::array<FlatVertex, 4>& corners);

    /// A band of quads; each pair of vertices is one edge across it.
    void strip(Paint paint, std::span<const FlatVertex> vertices);

    void triangles(Paint paint, std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices);

    const View& view() const { return view_; }

    /// How many screen pixels one of the current renderer's own units covers, along its y.
    float pixelsPerUnit() const;

    /// Whether any of a rectangle in the current renderer's xy plane may be on screen.
    bool sees(const Box2& area) const;

    /// Draws what has been collected.
    void flush();

    // For the painter.
    void beginView(const View& view) { view_ = view; }
    void beginRenderer(const Mat4& toWorld, Color color, bool additive, const Box2& screenArea);

private:
    /// From the cheapest to draw to the dearest. Each can draw what those before it can.
    enum class Style { Opaque, Blended, Tinted };

    struct Batch {
        Texture* texture = nullptr;
        Style style = Style::Opaque;
        std::vector<std::uint32_t> indices;
        std::vector<Box2> pieces;  ///< On screen, one for each renderer.
        Box2 extent;
        float area = 0;

        bool overlaps(const Box2& box) const;
    };

    /// Appends the vertices and returns the indices of the batch that is to draw them.
    std::vector<std::uint32_t>& add(Paint paint, std::span<const FlatVertex> vertices);
    Batch& chooseBatch(Texture* texture, Style style);

    View view_;
    Mat4 toWorld_{1};
    Color color_;
    bool additive_ = false;
    Box2 screenArea_;

    std::vector<gpu::Vertex> vertices_;
    std::vector<Batch> batches_;  ///< Only the first `batchCount_` are in use; the rest keep their memory.
    std::size_t batchCount_ = 0;
    Batch* current_ = nullptr;  ///< Where the current renderer's last piece went.
};

}  // namespace platform
