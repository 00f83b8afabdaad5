/*
 * Reads options back within their ranges and hands the volumes to the mixer.
 */
#include "physics_hero/options/stored_options.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/mixer.h"

namespace roller {

float StoredFloat::read() const {
    const float value = prefs().getFloat(key);
    // Tested first, because comparisons with NaN are false and clamp would pass it through.
    if (std::isnan(value)) return fallback;
    return std::clamp(value, min, max);
}

void applyStoredVolumes() {
    Mixer& mixer = service<Mixer>();
    mixer.setParameter(kMusicMix, kMusicVolume.read());
    mixer.setParameter(kEffectsMix, kEffectsVolume.read());
}

}  // namespace roller
