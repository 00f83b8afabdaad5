#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/batcher.h"
#include "platform/scene/type.h"

namespace platform {

class Camera;
struct Model;

/// A sky drawn behind everything, centred on the camera so that it never comes nearer. On a camera it is that
/// camera's; elsewhere it is the scene's, drawn by every camera that clears to its background.
///
/// It shows a model of assets/models, painted in its vertex colours and textures and seen from inside, or, without
/// one, a dome that fades from `horizon` to `top` above and to `bottom` below.
class Skybox final : public Component {
public:
    static void describe(Type<Skybox>& type);

    /// What this camera shows behind its view, or null.
    static const Skybox* of(const Camera& camera);

    /// Into a view whose camera is at `eye`, beyond everything that its camera draws. Leaves out the triangles that
    /// lie wholly outside `viewProjection`'s view.
    void draw(Batcher& batcher, Vec3 eye, float far, const Mat4& viewProjection) const;

    std::string model;
    std::string node;  ///< One node of `model`, with what hangs from it; the whole model when empty.
    Color top = Color::fromBytes(66, 156, 230);
    Color horizon = Color::fromBytes(200, 236, 250);
    Color bottom = Color::fromBytes(120, 190, 225);
    Vec3 rotation{0};  ///< Euler angles, degrees.

private:
    struct Piece {
        Texture* texture = nullptr;
        std::vector<FlatVertex> vertices;  ///< Within a sphere of radius 1.
        std::vector<std::uint32_t> indices;
    };

    void onEnable() override;
    void onDisable() override;
    void build() const;
    void buildDome() const;
    std::string source() const { return model + '/' + node; }  ///< What the pieces are built from.

    mutable std::vector<Piece> pieces_;
    mutable std::shared_ptr<const Model> sky_;  ///< Whose textures the pieces show.
    mutable std::vector<std::uint8_t> outside_;  ///< For each vertex of a piece, the edges of the view it lies beyond.
    mutable std::vector<std::uint32_t> inView_;  ///< A piece's triangles that may show.
    mutable std::string builtFrom_;
    mutable bool built_ = false;
};

}  // namespace platform
