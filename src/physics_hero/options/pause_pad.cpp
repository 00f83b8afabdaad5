// A game pad, or the keys, on the rolling hero's pause and options panels.

#include <array>
#include <cmath>

#include "physics_hero/options/pause_control.h"

namespace roller {
namespace {

constexpr float kPick = 0.5f;        ///< How far the stick goes up or down to pick the next slider.
constexpr float kDeadZone = 0.2f;    ///< Of the stick across, below which a slider stays.
constexpr float kSweep = 0.5f;       ///< Of a slider's range a second, at a full push.
constexpr float kFocusScale = 1.3f;  ///< Of the knob of the picked slider.

}  // namespace

void PauseCotrol::focusOn(const Slider& slider) {
    const std::array<const Slider*, 4> sliders{MusicSlider.get(), SfxSlider.get(), SensX.get(), SensY.get()};
    const auto found = std::ranges::find(sliders, &slider);
    if (found != sliders.end()) focus_ = static_cast<int>(found - sliders.begin());
}

void PauseCotrol::readPad() {
    if (!Pause->activeSelf()) return;
    if (!OptionsMenu->activeSelf()) {
        if (controls().pressed(Control::A)) OptionsToggle();
        return;
    }
    if (controls().pressed(Control::B)) return OptionsToggle();

    const std::array<Slider*, 4> sliders{MusicSlider.get(), SfxSlider.get(), SensX.get(), SensY.get()};
    const Vec2 steering = controls().steering();
    const int step = steering.y > kPick ? -1 : steering.y < -kPick ? 1 : 0;
    if (step != 0 && !picking_) focus_ = std::clamp(focus_ + step, 0, static_cast<int>(sliders.size()) - 1);
    picking_ = step != 0;

    Slider& slider = *sliders[focus_];
    if (std::abs(steering.x) > kDeadZone) {
        float change = steering.x * (slider.maxValue - slider.minValue) * kSweep * kFrameTime;
        // A slider of whole numbers moves by one at least, or its rounding would hold it still.
        if (slider.wholeNumbers) change = std::copysign(std::max(std::abs(change), 1.f), change);
        slider.setValue(slider.value() + change);
    }
    for (size_t i = 0; i < sliders.size(); ++i) {
        if (sliders[i]->knob) sliders[i]->knob->setLocalScale(Vec3(static_cast<int>(i) == focus_ ? kFocusScale : 1));
    }
}

}  // namespace roller
