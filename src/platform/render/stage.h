#pragma once

#include <unordered_map>
#include <vector>

#include "platform/core/service.h"
#include "platform/render/painter.h"
#include "platform/render/still_frames.h"

namespace platform {

class Camera;
class Effect;

/// Knows the live cameras, renderers and tints, moves the effects on, and has frames drawn.
class Stage : public Service {
public:
    void add(Renderer& renderer);
    void remove(Renderer& renderer);
    void wake(Effect& effect);

    /// In no particular order.
    const std::vector<Renderer*>& renderers() const { return renderers_; }

    /// The renderer's own colour, times the tints on its object and above it.
    Color colorOf(const Renderer& renderer) const;

    /// Draws the game as it stands, opening the window if need be, but does not present the frame.
    void paint(gpu::Pass pass = gpu::Pass::Draw);

    /// Whether a frame is drawn and presented only when it would look different from the one on screen, as the game
    /// in its window does. Otherwise every frame that is drawn is presented.
    bool keepsStillFrames = false;

    /// The picture on screen is lost, as when the window is uncovered: the next frame is drawn whatever it shows.
    void forgetPicture() {
        stillFrames_.forget();
        gpu::forgetWindowPixels();
    }

    /// Frames presented since the game began.
    std::int64_t presentedFrames() const { return presentedFrames_; }

    /// Of the frame that was last drawn.
    const FrameStats& stats() const { return painter_.stats(); }

    /// What the last frame took to draw and present, in seconds of real time.
    double drawSeconds() const { return drawSeconds_; }

    std::vector<Camera*> cameras;
    std::unordered_map<const Object*, const Tint*> tints;

private:
    void afterUpdate() override;
    void draw() override;
    void sceneUnloaded() override;
    void advanceEffects();
    void reportVisibility();
    void uploadTextures();

    std::vector<Renderer*> renderers_;
    std::vector<Ref<Renderer>> watched_;
    std::vector<Ref<Effect>> effects_;
    Painter painter_;
    StillFrames stillFrames_;
    std::int64_t presentedFrames_ = 0;
    bool freshScene_ = true;
    bool uploadsDue_ = false;  ///< The textures of the scene's renderers are uploaded before the next frame.
    double drawSeconds_ = 0;
};

inline Stage& stage() {
    return service<Stage>();
}

}  // namespace platform
