#pragma once

#include <vector>

#include "kelvane/core/common.h"

namespace kelvane {

/// Flashes materials: their glow turns to `color` and back, `numberOfTimes` times. Each call flashes on its own.
/// A model's renderers cannot name a material in a scene, so `painted` puts every renderer below it onto the first.
class BlinkMaterials : public Behaviour {
public:
    static void describe(Type<BlinkMaterials>& type);

    void Blink() { startRoutine(flashes()); }

    std::vector<Material*> materials;
    int numberOfTimes = 10;
    float interval = 0.05f;  ///< Seconds lit, and seconds dark.
    Color color{1, 1, 1, 1};
    Ref<Object> painted;

private:
    void onEdit() override;
    Routine flashes();
    void glow(Color glow) const;
};

}  // namespace kelvane
