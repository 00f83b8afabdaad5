#pragma once

#include "platform/render/renderer.h"

namespace platform {

/// Promises that its object's renderer is upright and solid. While that fills a view, the cameras before that view and
/// what lies behind the renderer are not drawn.
class Occluder final : public Component {
public:
    /// The renderer that fills this view, if there is one.
    static const Renderer* filling(const View& view) {
        for (const Occluder* occluder : live_) {
            const Renderer& renderer = occluder->object().get<Renderer>();
            const Footprint footprint = renderer.footprint(view);
            const bool fills = footprint.area.clippedTo(kWholeScreen).area() >= kWholeScreen.area();
            if (renderer.enabled() && footprint.inView() && fills) return &renderer;
        }
        return nullptr;
    }

private:
    void onEnable() override { live_.push_back(this); }
    void onDisable() override { std::erase(live_, this); }

    static inline std::vector<const Occluder*> live_;
};

}  // namespace platform
