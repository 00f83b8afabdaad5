#pragma once

#include <array>

#include "kelvane/core/common.h"

namespace kelvane {

class Player;

/// The modes of the layer blend, each the flag of its own shader property ("_Normal" ... "_Divide").
enum class BlendMode {
    Normal,
    Darken,
    Multiply,
    ColorBurn,
    LinearBurn,
    Lighten,
    Screen,
    ColorDodge,
    LinearDodge,
    Overlay,
    SoftLight,
    HardLight,
    VividLight,
    LinearLight,
    PinLight,
    HardMix,
    Difference,
    Exclusion,
    Subtract,
    Divide
};

/// Blends a texture over the camera's image by one of the blend modes, weighted by `opacity`; without a texture the
/// image is blended with itself. The shader is assets/shaders/layer_blend_modes.frag.
class LayerBlend : public CameraPass {
public:
    static void describe(Type<LayerBlend>& type);

    static constexpr std::string_view kShader = "layer_blend_modes";
    static constexpr int kModeCount = 20;

    /// Raises the flag of that mode, and only that one, and gives the shader its flags.
    void SetBlendMode(int mode);

    BlendMode blendMode = BlendMode::Normal;
    int blendModes = 26;  ///< Flags kept; only the first 20 reach the shader.
    Image blendTexture;   ///< None blends the image with itself.
    float opacity = 1;
    /// The flags, and the material that the shader reads; every image sets them anew.
    mutable std::vector<int> index = std::vector<int>(26);
    mutable Material effectMaterial;

private:
    void apply() const override;
    void setMode(int mode) const;
};

/// Ripples the camera's image while it is under water: the image is offset by `underwaterEffectTexture`, scrolled at
/// `UVSpeed`. Switched on and off by the camera entering and leaving water. Shader: underwater_effect.frag.
class UnderwaterEffect : public CameraPass {
public:
    static void describe(Type<UnderwaterEffect>& type);

    static constexpr std::string_view kShader = "underwater_effect";

    mutable Material underwaterEffectMaterial;
    Image underwaterEffectTexture;  ///< The distortion map.
    Vec2 UVSpeed{0.5f, 1};          ///< Scroll of the map, a second.

private:
    void apply() const override;
};

/// Blurs the camera's image outwards from its centre by `blurStrength` and `blurWidth`, through the shader `rbShader`.
class RadialBlur : public CameraPass {
public:
    static void describe(Type<RadialBlur>& type);

    /// The blur's material, with the blur's properties as the last image had them.
    Material& GetMaterial() const { return rbMaterial; }

    static constexpr float kInvisible = 0.01f;  ///< A strength at which the blur does not show.

    std::string rbShader;  ///< A shader of assets/shaders, by name.
    float blurStrength = 2.2f;
    float blurWidth = 1;
    mutable Material rbMaterial;

private:
    void onCreate() override;
    void apply() const override;
};

/// Blurs the image more the faster the hero runs: none at rest, the most at 60 units a second and above.
class EnableRadialBlur : public Behaviour {
public:
    static void describe(Type<EnableRadialBlur>& type);

    static constexpr float kMostBlur = 1.5f;
    static constexpr float kFullBlurSpeed = 60;  ///< Units a second.

    Ref<RadialBlur> radialBlur;
    Ref<Player> player;

private:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace kelvane
