/*
 * As a slider's object is shown, records it as the interface's selection and offers it to every
 * pause panel found.
 */
#include "physics_hero/options/pause_control.h"
#include "physics_hero/options/quality_settings.h"

namespace roller {

void SelectAtTheStartSlider::onEnable() {
    InterfaceFocus::selected = Ref<Object>(object());
    const Ref<Slider> slider = object().tryGet<Slider>();
    if (!slider) return;
    for (const Ref<PauseCotrol>& pause : findComponents<PauseCotrol>()) pause->focusOn(*slider);
}

}  // namespace roller
