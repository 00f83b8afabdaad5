#include "kelvane/core/main_component.h"

namespace kelvane {

void Main::describe(Type<Main>& type) {
    type.field("gravity", &Main::gravity);
    type.field("debug", &Main::debug);
    type.operation("EnablePlayerMovement", &Main::EnablePlayerMovement);
}

void Main::onCreate() {
    if (instance && instance.get() != this) {
        // The gravity is this stage's own; the platform gives the next scene its own again.
        startStage();
        object().setActive(false);
        object().destroy();
        return;
    }
    instance = this;
    object().setParent({});  // It persists alone, whatever holds it.
    object().persist();
}

void Main::onStart() {
    startStage();
}

void Main::startStage() const {
    setGravity3D({0, gravity, 0});
    canControl = false;
}

}  // namespace kelvane
