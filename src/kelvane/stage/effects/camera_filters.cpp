/*
 * Filters the camera's image through shaders: a layer blend, an underwater ripple and a radial
 * blur. Each pass keeps a material, and its `apply` writes the current fields to it before handing
 * it to `gpu::filterFrame`. `EnableRadialBlur` draws nothing itself; it writes the blur's strength
 * from the hero's speed on update, and the blur reads that when it is applied.
 */
#include "kelvane/stage/effects/camera_filters.h"

#include "kelvane/core/hero/player.h"
#include "platform/render/gpu.h"

namespace kelvane {
namespace {

/// The property that each blend mode's flag sets, in the order of `BlendMode`.
constexpr std::array<std::string_view, LayerBlend::kModeCount> kBlendProperties = {
    "_Normal",     "_Darken",      "_Multiply",   "_ColorBurn", "_LinearBurn", "_Lighten",    "_Screen",
    "_ColorDodge", "_LinearDodge", "_Overlay",    "_SoftLight", "_HardLight",  "_VividLight", "_LinearLight",
    "_PinLight",   "_HardMix",     "_Difference", "_Exclusion", "_Subtract",   "_Divide"};

}  // namespace

void LayerBlend::describe(Type<LayerBlend>& type) {
    type.field("blendMode", &LayerBlend::blendMode,
               {"Normal",     "Darken",      "Multiply",   "ColorBurn", "LinearBurn", "Lighten",    "Screen",
                "ColorDodge", "LinearDodge", "Overlay",    "SoftLight", "HardLight",  "VividLight", "LinearLight",
                "PinLight",   "HardMix",     "Difference", "Exclusion", "Subtract",   "Divide"});
    type.field("blendTexture", &LayerBlend::blendTexture);
    type.field("opacity", &LayerBlend::opacity);
    type.operation("SetBlendMode", &LayerBlend::SetBlendMode);
}

void LayerBlend::SetBlendMode(int mode) {
    setMode(mode);
}

void LayerBlend::setMode(int mode) const {
    // Refilling with zeros drops the flag of the mode before, so at most one flag is up. The clamp
    // keeps a negative `blendModes` from turning into a huge unsigned size.
    index.assign(static_cast<size_t>(std::max(blendModes, 0)), 0);
    for (int i = 0; i < blendModes; ++i) index[static_cast<size_t>(i)] = i == mode ? 1 : 0;
    for (int i = 0; i < kModeCount; ++i) {
        // The size is tested before the element is read, since `blendModes` may be below
        // `kModeCount`. Mode 2 gives `_Multiply` 1 and the other properties 0; mode 22 has a flag
        // but no property, so all of them get 0.
        const bool flagged = i < static_cast<int>(index.size()) && index[static_cast<size_t>(i)] == 1;
        effectMaterial.setFloat(kBlendProperties[static_cast<size_t>(i)], flagged ? 1.f : 0.f);
    }
}

void LayerBlend::apply() const {
    effectMaterial.setFloat("_Opacity", opacity);
    // Without a texture of its own the shader blends the camera's image with itself.
    effectMaterial.setFloat("_BlendWithImage", blendTexture ? 0.f : 1.f);
    if (blendTexture) effectMaterial.setTexture("_BlendTex", blendTexture);
    // The flags are rebuilt from `blendMode` for each image, so a change to that field shows in
    // the next one.
    setMode(static_cast<int>(blendMode));
    gpu::filterFrame(kShader, effectMaterial);
}

void UnderwaterEffect::describe(Type<UnderwaterEffect>& type) {
    type.field("underwaterEffectTexture", &UnderwaterEffect::underwaterEffectTexture);
    type.field("UVSpeed", &UnderwaterEffect::UVSpeed);
}

void UnderwaterEffect::apply() const {
    Material& material = underwaterEffectMaterial;
    // Without a map the image still goes through, with the properties as they were.
    if (underwaterEffectTexture) {
        material.setTexture("_DistortionMap", underwaterEffectTexture);
        material.setFloat("_USpeed", UVSpeed.x);
        material.setFloat("_VSpeed", UVSpeed.y);
    }
    material.setFloat("_Time", gameTime());
    gpu::filterFrame(kShader, material);
}

void RadialBlur::describe(Type<RadialBlur>& type) {
    type.field("rbShader", &RadialBlur::rbShader);
    type.field("blurStrength", &RadialBlur::blurStrength);
    type.field("blurWidth", &RadialBlur::blurWidth);
}

void RadialBlur::onCreate() {
    // A missing shader name is reported here once, at creation, rather than with each image.
    if (rbShader.empty()) logError("{}: shader missing!", object().name());
}

void RadialBlur::apply() const {
    Material& material = GetMaterial();
    // A blur too faint to see leaves the image as it is, and costs nothing on a slow device.
    if (blurStrength <= kInvisible) return;
    material.setFloat("_BlurStrength", blurStrength);
    material.setFloat("_BlurWidth", blurWidth);
    material.setFloat("_iHeight", 1);
    material.setFloat("_iWidth", 1);
    gpu::filterFrame(rbShader, material);
}

void EnableRadialBlur::describe(Type<EnableRadialBlur>& type) {
    type.field("radialBlur", &EnableRadialBlur::radialBlur);
    type.field("player", &EnableRadialBlur::player);
}

void EnableRadialBlur::onStart() {
    // A blur assigned beforehand is kept; otherwise the one on this same object is taken.
    // `onUpdate` looks again for the player but not for the blur.
    if (!radialBlur) radialBlur = object().tryGet<RadialBlur>();
    if (!player) player = Player::instance;
}

void EnableRadialBlur::onUpdate() {
    if (!player) player = Player::instance;
    if (!radialBlur || !player) return;
    // The sign of the velocity is dropped, so backward motion blurs as well. A speed of 30 gives
    // 1.5 * 0.5 = 0.75, and 90 is clamped to 1.5. A speed of 0.3 gives 0.0075, below `kInvisible`,
    // so `RadialBlur::apply` skips the pass.
    radialBlur->blurStrength = kMostBlur * clamp01(std::abs(player->absoluteVelocity) / kFullBlurSpeed);
}

}  // namespace kelvane
