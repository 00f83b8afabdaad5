#pragma once

#include "platform/physics2d/settings2d.h"

namespace platform {

struct Rules3D {
    Vec3 gravity{0, -9.81f, 0};  ///< Units a second squared.
    LayerMatrix layers;
};

/// The scene's 3D gravity and layer matrix, in force while this component is enabled. A scene without one has the
/// defaults, whatever the scene before it set.
class Physics3DSettings : public Component, public Rules3D {
public:
    static void describe(Type<Physics3DSettings>& type);

private:
    void onEnable() override;
    void onDisable() override;
};

/// The 3D gravity in force. A change lasts until the scene changes.
Vec3 gravity3D();
void setGravity3D(Vec3 gravity);

/// Whether 3D colliders on these two layers have contacts with each other.
bool layersMeet3D(Layer a, Layer b);

}  // namespace platform
