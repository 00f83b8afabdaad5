#include "platform/components.h"

#include "platform/platform.h"

namespace platform {

void registerPlatformComponents([[maybe_unused]] Registry& registry) {
    // Animation.

    // Drawing.
    registry.add<Camera, MeshRenderer, Particles, Polygon, Ribbon, Sprite, Tint, Trail>();

    // Text.

    // Physics.

    // Sound.
    registry.add<AudioSource>();
}

}  // namespace platform
