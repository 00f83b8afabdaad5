#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kelvane/core/common.h"

namespace kelvane {

/// Sets up the scene's lightmaps when it starts: one for each picture of `lightmapsTextures`, in order, each the
/// colour of the light baked for the renderers that name its index. The pictures come from the scene;
/// `lightmapFolder` and `lightmapFormat` load nothing.
class LightmapLoader : public Behaviour {
public:
    static void describe(Type<LightmapLoader>& type);

    void SetupLightmaps();

    /// The scene's lightmaps, by index, as the last loader to start left them.
    static const std::vector<Image>& lightmaps() { return lightmaps_; }

    /// Calls every subscriber, in the order in which they subscribed. Setting up the lightmaps raises it.
    static void RaiseSetupLightmaps();
    /// `owner` is the key by which it unsubscribes; subscribing again replaces its callback.
    static void SubscribeSetupLightmaps(const void* owner, std::function<void()> callback);
    static void UnsubscribeSetupLightmaps(const void* owner);

    std::string lightmapFolder;
    std::string lightmapFormat = "*.dds";
    std::vector<Image> lightmapsTextures;
    bool apply = false;  ///< Set once the lightmaps are set up.

private:
    void onStart() override;

    static inline std::vector<Image> lightmaps_;
    static inline std::vector<std::pair<const void*, std::function<void()>>> onSetupLightmaps_;
};

/// Which of the scene's lightmaps lights this object's renderer, and where in it: `lightmapScaleOffset` is the
/// scale (x, y) and then the offset (z, w) of the renderer's texture coordinates in that picture. They go to the
/// renderer's own material as its "_Lightmap" picture; an index of -1, or one that the scene lacks, clears it. The
/// course art has its light in its vertex colours, so no shader of this game reads them.
class LightmapInfo : public Behaviour {
public:
    static void describe(Type<LightmapInfo>& type);

    void SetupLightmap();

    int lightmapIndex = -1;
    /// Read as four numbers: the scale's x and y, then the offset's x and y.
    Rect lightmapScaleOffset{1, 1, 0, 0};

private:
    void onCreate() override { SetupLightmap(); }
    void onEnable() override;
    void onDisable() override;
};

}  // namespace kelvane
