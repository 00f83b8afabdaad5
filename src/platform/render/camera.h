#pragma once

#include "platform/render/view.h"
#include "platform/scene/type.h"

namespace platform {

/// Draws the layers it sees over the whole screen, looking along its object's +z. The object's scale has no effect.
///
/// Screen points are pixels from the bottom left, and viewport points run from (0, 0) there to (1, 1). The z of both is
/// the distance in front of the camera.
class Camera : public Component {
public:
    enum class Clear { Color, Depth };

    /// In a scene: "Scenery 0, Props 150", layer names each followed by a distance.
    struct LayerDistances {
        std::array<float, Layer::kCount> distances{};
    };

    static void describe(Type<Camera>& type);

    /// The oldest live camera tagged "MainCamera". Throws when there is none.
    static Camera& main();
    static Ref<Camera> tryMain();

    /// The live cameras in the order they draw.
    static std::vector<Camera*> all();

    float aspect() const;  ///< Width over height.

    /// Half the width and half the height of the view, at a distance that matters only in perspective.
    Vec2 halfExtents(float distance = 0) const;

    Vec3 viewportToWorld(Vec3 point) const;
    Vec3 worldToViewport(Vec3 point) const;
    Vec3 screenToWorld(Vec3 point) const;
    Vec3 worldToScreen(Vec3 point) const;

    /// From the near plane through a pixel.
    Ray screenRay(Vec2 pixel) const;

    View view() const;

    bool orthographic = true;
    float size = 5;          ///< Half the height of an orthographic view.
    float fieldOfView = 60;  ///< Degrees, vertical.
    /// Whether the edges of its meshes are smoothed at the frame's end. The pass reads six texels a pixel over the
    /// meshes' area, which in a 3D view is the whole screen.
    bool smoothEdges = true;
    float near = 0.3f;  ///< May be negative in an orthographic view.
    float far = 1000;
    float depth = 0;  ///< Higher draws later.
    Clear clear = Clear::Color;
    Color background = Color::fromBytes(140, 214, 245);
    LayerMask layers = LayerMask::all();
    LayerDistances layerCullDistances;  ///< How far the renderers of each layer are drawn; 0 for up to `far`.

private:
    void onEnable() override;
    void onDisable() override;
};

void parseValue(std::string_view text, Camera::LayerDistances& value);

}  // namespace platform
