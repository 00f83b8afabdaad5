#pragma once

#include "platform/scene/type.h"

namespace platform {

/// The light and air of a 3D scene: where the sun stands, a tint over the lit meshes and a fog that thickens with
/// distance from the camera. The newest live palette holds; with none, meshes are lit from the camera's upper left
/// and there is no fog, as the 2D game draws them.
class Palette final : public Component {
public:
    static void describe(Type<Palette>& type);

    /// The live palette, or null.
    static const Palette* current();

    Vec3 towardsSun() const { return normalized(sun); }

    Color tint;                                        ///< Multiplies lit meshes.
    Vec3 sun{-0.4f, 0.8f, -0.45f};                     ///< Towards the sun, in the world; need not be of length 1.
    Color fogColor = Color::fromBytes(190, 228, 245);  ///< What a mesh fades to with distance.
    float fogStart = 60;                               ///< Units from the camera where the fog begins.
    float fogEnd = 400;                                ///< And where it hides everything.

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace platform
