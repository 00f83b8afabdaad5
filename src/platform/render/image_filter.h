#pragma once

#include <string>

#include "platform/render/material.h"
#include "platform/scene/type.h"

namespace platform {

/// A pass over the whole of what the camera on its object has drawn, before the cameras above it draw. A camera's
/// passes run in their order on its object, each while it is enabled.
class CameraPass : public Component {
public:
    /// With the device's frame bound. A pass that fails, such as a filter whose shader is missing, is reported with its
    /// object once and left out from then on.
    void run();

private:
    virtual void apply() const = 0;

    bool failed_ = false;
};

/// Runs the camera's image through assets/shaders/`shader`.frag, which gets `material`'s properties as uniforms of the
/// same names (see `gpu::filterFrame`). In a scene: `properties="_Strength 0.5, _Tint #ff8800"`.
class ImageFilter : public CameraPass {
public:
    static void describe(Type<ImageFilter>& type);

    std::string shader;
    Material material;

private:
    void apply() const override;
};

/// Sets properties of the shared material of its name when it is created, for the scenes that use it.
class SharedMaterial final : public Component {
public:
    static void describe(Type<SharedMaterial>& type);

    std::string name;
    Material properties;  ///< As in `ImageFilter`.

private:
    void onCreate() override;
};

/// A soft glow around what is bright on the camera's image; enabling it is the switch.
class Bloom : public CameraPass {
public:
    static void describe(Type<Bloom>& type);

    float threshold = 0.9f;  ///< The brightness (luma), 0 to 1, from which things start to glow.
    float intensity = 0.8f;

private:
    void apply() const override;
};

}  // namespace platform
