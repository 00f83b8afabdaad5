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
///
/// With a `material`, the sky turns by that shared material's matrices: the day sky (`node`, or the dome) by
/// "_SkyBoxDayRot", and the model's nodes `night`, `layer1` and `layer2`, drawn over it in that order, by
/// "_SkyBoxNightRot", "_Layer1Rot" and "_Layer2Rot". A matrix that was never set leaves its layer as it is.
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
    Vec3 rotation{0};                   ///< Euler angles, degrees.
    std::string material;               ///< The shared material whose matrices turn the layers; none when empty.
    std::string night, layer1, layer2;  ///< Nodes of `model` drawn over the day sky, each turning on its own.

private:
    /// The day sky, the night sky and the two layers over them, in drawing order.
    enum class Layer { Day, Night, Layer1, Layer2 };
    static constexpr int kLayers = 4;

    struct Piece {
        Layer layer = Layer::Day;
        Texture* texture = nullptr;
        std::vector<FlatVertex> vertices;  ///< Within a sphere of radius 1.
        std::vector<std::uint32_t> indices;
    };

    void onEnable() override;
    void onDisable() override;
    void build() const;
    void buildDome() const;
    std::string source() const {  ///< What the pieces are built from.
        return model + '/' + node + '/' + night + '/' + layer1 + '/' + layer2;
    }

    mutable std::vector<Piece> pieces_;
    mutable std::shared_ptr<const Model> sky_;   ///< Whose textures the pieces show.
    mutable std::vector<std::uint8_t> outside_;  ///< For each vertex of a piece, the edges of the view it lies beyond.
    mutable std::vector<std::uint32_t> inView_;  ///< A piece's triangles that may show.
    mutable std::string builtFrom_;
    mutable bool built_ = false;
};

}  // namespace platform
