/*
 * Turns pointer presses and releases into tap names, remembering the pressed name between frames,
 * and eases screen fades.
 */
#include "physics_hero/screens/screen_taps.h"

#include "level/interface/picking.h"

namespace roller {

std::string ScreenTaps::read(const Ref<Camera>& camera) {
    std::string tapped;
    if (input().pressed()) {
        const Ref<Object> picked = pickObject(camera);
        pressed_ = picked ? picked->name() : "";
    }
    if (input().released()) {
        const Ref<Object> picked = pickObject(camera);
        if (picked && picked->name() == pressed_) tapped = pressed_;
        pressed_.clear();
    }
    return tapped;
}

void fadeTowards(Sprite& fade, float alpha, float rate) {
    // A rate of 5 over a 0.02 second frame closes 0.1 of the gap; the clamp keeps a long frame
    // from overshooting.
    const float share = std::clamp(deltaTime() * rate, 0.f, 1.f);
    Color& color = fade.color;
    color.r -= color.r * share;
    color.g -= color.g * share;
    color.b -= color.b * share;
    color.a += (alpha - color.a) * share;
}

}  // namespace roller
