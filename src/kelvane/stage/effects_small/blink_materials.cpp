/*
 * Flashes the emission colour of a list of materials from a timed routine, and can put one of them
 * on a whole object tree at edit time.
 */
#include "kelvane/stage/effects_small/blink_materials.h"

namespace kelvane {

void BlinkMaterials::describe(Type<BlinkMaterials>& type) {
    type.field("materials", &BlinkMaterials::materials);
    type.field("numberOfTimes", &BlinkMaterials::numberOfTimes);
    type.field("interval", &BlinkMaterials::interval);
    type.field("color", &BlinkMaterials::color);
    type.field("painted", &BlinkMaterials::painted);
    type.operation("Blink", &BlinkMaterials::Blink);
}

void BlinkMaterials::onEdit() {
    // Just the first material is painted on, so an empty list or a null first entry leaves the
    // renderers as they are.
    if (!painted || materials.empty() || !materials.front()) return;
    painted->forTree([&](Object& part) {
        part.forEach<MeshRenderer>([&](MeshRenderer& renderer) { renderer.setSharedMaterial(materials.front()); });
    });
}

void BlinkMaterials::glow(Color glow) const {
    for (Material* material : materials) {
        if (material) material->setColor("_EmissionColor", glow);
    }
}

Routine BlinkMaterials::flashes() {
    // The defaults take 10 * (0.05 + 0.05) = 1 second. The glow ends at black, whatever it was
    // before, and a count of 0 changes nothing.
    for (int flash = 0; flash < numberOfTimes; ++flash) {
        glow(color);
        co_await seconds(interval);
        glow({0, 0, 0, 1});
        co_await seconds(interval);
    }
}

}  // namespace kelvane
