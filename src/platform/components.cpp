/*
 * Hands the registry the platform's component types, grouped by subsystem, with one variadic `add`
 * for a group. It keeps no state and reads nothing back, so its whole effect is on the registry
 * passed in.
 */
#include "platform/components.h"

#include "platform/platform.h"
#include "platform/render/occluder.h"

namespace platform {

void registerPlatformComponents(Registry& registry) {
    // Animation.
    registry.add<Animator, ClipPlayer, TimelinePlayer>();

    // Drawing.
    registry.add<BlobShadow, Bloom, Camera, ImageFilter, MeshRenderer, Palette, Particles, Polygon, ProceduralMesh,
                 Ribbon, SharedMaterial, Skybox, Sprite, Tint, Occluder, Trail, TubeTrail>();

    // Text.
    registry.add<TextLabel>();

    // Physics.
    registry.add<Physics3DSettings, Body3D, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, FixedJoint>();
    // The two physics lists share no type: a 2D body or collider has its own entry.
    registry.add<Physics2DSettings, Body2D, BoxCollider2D, CircleCollider2D, CapsuleCollider2D, GroundCollider2D>();

    // Input, and the interface's widgets.
    registry.add<ScreenStick, ScreenButton, Slider>();
    registry.add<Anchor, InterfaceImage, FillBar>();

    // Sound.
    registry.add<AudioSource>();
}

}  // namespace platform
