#pragma once

#include "frontend/menus/common.h"
#include "level/build_index.h"
#include "level/interface/door.h"
#include "level/interface/picking.h"
#include "level/loading/curtain.h"
#include "level/progress/progress_store.h"
#include "level/sound/sound_bank.h"
#include "level/texts/language_manager.h"
#include "level/texts/text_effects.h"

namespace menus {

/// The scenes of the level maps, by world.
inline constexpr std::array<std::string_view, kWorldCount> kMapScenes = {
    "_Mapa 1 Banana", "_Mapa 2 Savanna", "_Mapa 3 Jungle", "_Mapa 4 Temple", "_Mapa 5 Volcano", "_Mapa 6 Ice"};

/// What the level maps and the island overview both lay over their scenery: "_GUI" with its camera, its counters and
/// its door.
class MapFrame {
public:
    /// Finds the objects. `bananas` is the banana counter's path under "_TopLeft".
    void attach(std::string_view bananas);

    Object& root() const { return *root_; }
    Camera& camera() const { return *camera_; }
    Object& door() const { return root_->child(kDoorPath); }
    Object& bananaCounter() const { return *bananas_; }

    /// An object under "INTERFACE HOLDER".
    Object& part(std::string_view path) const { return root_->child("INTERFACE HOLDER").child(path); }

    /// Moves a part to that fraction of the screen's width.
    void pin(std::string_view path, float viewportX) const;

    /// Moves the counters to the screen's two sides.
    void pinCounters() const;

    /// Coins, points and bananas.
    void showCounters() const;
    void showStars(int held, int possible) const;
    void showLoginReward() const;

    /// Closes the door and loads the scene behind it.
    Routine leaveFor(std::string scene) const;

private:
    Ref<Object> root_;
    Ref<Camera> camera_;
    Ref<Object> bananas_;
};

/// Tells a tap from a drag: a short press that ends where it began, on the same object or on one that has slid under
/// the finger since.
class TapGesture {
public:
    /// `reach` is the pixels, on each axis, that the pointer must stay within.
    explicit TapGesture(float reach) : reach_(reach) {}

    void press(std::string name);
    /// Whether the release now on `released`, as `camera` sees it, ends a tap.
    bool isTap(const Ref<Object>& released, const Ref<Camera>& camera) const;

private:
    float reach_;
    std::string name_;
    float time_ = 0;
    Vec2 position_{0};
};

/// Starts the menu's tune unless it is playing or music is off.
void keepMenuMusicPlaying();

/// "12/198".
inline std::string outOf(int part, int whole) {
    return fmt::format("{}/{}", part, whole);
}

// A released drag glides on.
inline constexpr float kGlideFriction = 0.92f;  ///< The share of its speed that it keeps each frame.
inline constexpr float kGlideRest = 0.0001f;    ///< Units a frame.
inline constexpr float kGlideEdge = 0.25f;      ///< Units from a bound at which it has reached it.

}  // namespace menus
