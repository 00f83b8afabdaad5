#include "platform/components.h"

#include "platform/platform.h"
#include "platform/render/occluder.h"

namespace platform {

void registerPlatformComponents(Registry& registry) {
    // Animation.
    registry.add<Animator, ClipPlayer>();

    // Drawing.
    registry.add<BlobShadow, Bloom, Camera, ImageFilter, MeshRenderer, Palette, Particles, Polygon, ProceduralMesh,
                 Ribbon, SharedMaterial, Skybox, Sprite, Tint, Occluder, Trail, TubeTrail>();

    // Text.
    registry.add<TextLabel>();

    // Physics.
    registry.add<BoxCollider>();
    registry.add<Physics2DSettings, Body2D, BoxCollider2D, CircleCollider2D, CapsuleCollider2D, GroundCollider2D>();

    // Sound.
    registry.add<AudioSource>();
}

}  // namespace platform
