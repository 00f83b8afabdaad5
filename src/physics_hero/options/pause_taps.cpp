// The taps of the rolling hero's pause and options panels.

#include "level/interface/picking.h"
#include "physics_hero/options/pause_control.h"

namespace roller {

// Names must match the scene's objects exactly; a button renamed there but not in the table does
// nothing when tapped.
const PauseCotrol::TapCommand* PauseCotrol::findCommand(std::string_view name) {
    // Static, because the caller uses the returned pointer after this function has ended.
    static constexpr TapCommand kCommands[] = {
        {"Pause Button", [](PauseCotrol& menu) { menu.PauseToggle(); }},
        {"Resume Button", [](PauseCotrol& menu) { menu.Resume(); }},
        {"Options Button", [](PauseCotrol& menu) { menu.OptionsToggle(); }},
        {"Quit Button", [](PauseCotrol& menu) { menu.Quit(); }},
        {"Back Button", [](PauseCotrol& menu) { menu.OptionsToggle(); }},
        {"Invert X Button", [](PauseCotrol& menu) { menu.InvetInput(true); }},
        {"Invert Y Button", [](PauseCotrol& menu) { menu.InvetInput(false); }},
    };
    const TapCommand* command = std::ranges::find(kCommands, name, &TapCommand::name);
    return command == std::end(kCommands) ? nullptr : command;
}

// A command runs on release, and only if the finger is still over an object with the name it went
// down on, so sliding off a button cancels the tap. The two checks are independent, so a press and
// release within one frame still count.
void PauseCotrol::readPointer() {
    if (input().pressed()) {
        const Ref<Object> picked = pickObject(InterfaceCamera);
        pressed_ = picked ? picked->name() : "";
    }
    if (input().released()) {
        const Ref<Object> picked = pickObject(InterfaceCamera);
        if (picked && picked->name() == pressed_) {
            if (const TapCommand* command = findCommand(pressed_)) command->run(*this);
        }
        pressed_.clear();
    }
}

}  // namespace roller
