/*
 * Hands the component's gravity and layers to World3D, whose rules the free functions read and
 * change without touching the component.
 */
#include "platform/physics3d/settings3d.h"

#include "platform/physics3d/world3d.h"

namespace platform {

void Physics3DSettings::describe(Type<Physics3DSettings>& type) {
    type.field("gravity", &Physics3DSettings::gravity);
    type.field("layers", &Physics3DSettings::layers);
}

void Physics3DSettings::onEnable() {
    service<World3D>().setRules(*this);
}

void Physics3DSettings::onDisable() {
    // Empty braces bring back the defaults, such as a gravity of -9.81.
    service<World3D>().setRules({});
}

Vec3 gravity3D() {
    return service<World3D>().rules().gravity;
}

void setGravity3D(Vec3 gravity) {
    // setRules replaces everything, so the copy carries the layers over.
    Rules3D rules = service<World3D>().rules();
    rules.gravity = gravity;
    service<World3D>().setRules(rules);
}

bool layersMeet3D(Layer a, Layer b) {
    return service<World3D>().rules().layers.meet(a, b);
}

}  // namespace platform
