/*
 * Shares a scene's lightmap pictures with the renderers that use them. A loader copies its
 * pictures into a static list and raises an event; each enabled `LightmapInfo` answers by writing
 * its picture, scale and offset to its renderer's material. The list and the subscribers are
 * static, so one loader reaches all subscribed objects.
 */
#include "kelvane/stage/effects_small/lightmaps.h"

namespace kelvane {

void LightmapLoader::describe(Type<LightmapLoader>& type) {
    type.field("lightmapFolder", &LightmapLoader::lightmapFolder);
    type.field("lightmapFormat", &LightmapLoader::lightmapFormat);
    type.field("lightmapsTextures", &LightmapLoader::lightmapsTextures);
    type.field("apply", &LightmapLoader::apply);
    type.operation("SetupLightmaps", &LightmapLoader::SetupLightmaps);
}

void LightmapLoader::onStart() {
    SetupLightmaps();
    apply = true;
}

void LightmapLoader::SetupLightmaps() {
    // The list must be replaced before the event is raised, because the callbacks read it through
    // `lightmaps()`.
    lightmaps_ = lightmapsTextures;
    // The renderers created before the loader started took the last scene's pictures: each takes its own again.
    RaiseSetupLightmaps();
}

void LightmapLoader::RaiseSetupLightmaps() {
    // A callback may unsubscribe itself or another: call those subscribed when it was raised, while they still are.
    const auto subscribed = onSetupLightmaps_;
    // The loop runs over a copy, so callbacks may change the live list without upsetting it. An
    // owner that first subscribes during the raise is called from the next one on.
    for (const auto& [owner, callback] : subscribed) {
        const bool stillSubscribed =
            std::ranges::any_of(onSetupLightmaps_, [owner = owner](const auto& entry) { return entry.first == owner; });
        if (stillSubscribed) callback();
    }
}

void LightmapLoader::SubscribeSetupLightmaps(const void* owner, std::function<void()> callback) {
    // Removing the old entry first keeps one callback per owner; subscribing again also moves the
    // owner to the end of the order.
    UnsubscribeSetupLightmaps(owner);
    onSetupLightmaps_.emplace_back(owner, std::move(callback));
}

void LightmapLoader::UnsubscribeSetupLightmaps(const void* owner) {
    std::erase_if(onSetupLightmaps_, [owner](const auto& entry) { return entry.first == owner; });
}

void LightmapInfo::describe(Type<LightmapInfo>& type) {
    type.field("lightmapIndex", &LightmapInfo::lightmapIndex);
    type.field("lightmapScaleOffset", &LightmapInfo::lightmapScaleOffset);
    type.operation("SetupLightmap", &LightmapInfo::SetupLightmap);
}

void LightmapInfo::SetupLightmap() {
    const Ref<MeshRenderer> renderer = object().tryGet<MeshRenderer>();
    if (!renderer) return;
    const std::vector<Image>& lightmaps = LightmapLoader::lightmaps();
    // With three pictures, indices 0 to 2 are known; -1 and 3 give an empty image, though the
    // index itself is still written.
    const bool known = lightmapIndex >= 0 && lightmapIndex < std::ssize(lightmaps);
    Material& material = renderer->material();
    material.setFloat("_LightmapIndex", static_cast<float>(lightmapIndex));
    material.setTexture("_Lightmap", known ? lightmaps[lightmapIndex] : Image());
    material.setTextureScale("_Lightmap", {lightmapScaleOffset.x, lightmapScaleOffset.y});
    material.setTextureOffset("_Lightmap", {lightmapScaleOffset.width, lightmapScaleOffset.height});
}

void LightmapInfo::onEnable() {
    // The callback holds a bare `this`, so `onDisable` must remove it before the object goes away.
    LightmapLoader::SubscribeSetupLightmaps(this, [this] { SetupLightmap(); });
}

void LightmapInfo::onDisable() {
    LightmapLoader::UnsubscribeSetupLightmaps(this);
}

}  // namespace kelvane
