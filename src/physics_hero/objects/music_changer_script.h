#pragma once

#include "physics_hero/common.h"

namespace roller {

/// A zone that swaps the stage's music as the hero enters it: once for good, or back and forth at every entry.
class MusicChangerScript : public Behaviour {
public:
    static void describe(Type<MusicChangerScript>& type);

    std::string SongToSwapInto, OriginalTrack;  ///< Clips; they trade places at each swap.
    Ref<AudioSource> Source;                    ///< The stage's music.
    bool Toggle = false;
    bool ShouldHappenOnlyOnce = false;

private:
    void onTriggerEnter3D(Collider3D& other) override;
};

/// Scrolls a material's texture along `ScrollVector`, starting over every 100 / `scrollSpeed` seconds.
class UVScroll : public Behaviour {
public:
    static void describe(Type<UVScroll>& type);

    float scrollSpeed = 0.5f;
    Material* Mat = nullptr;
    Vec2 ScrollVector{0};

    static constexpr float kWrap = 100;

private:
    void onEnable() override { reset(); }
    void onDisable() override { reset(); }
    void onUpdate() override;
    void reset() const;
};

}  // namespace roller
