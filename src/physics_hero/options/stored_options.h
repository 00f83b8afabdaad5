#pragma once

#include "physics_hero/common.h"

namespace roller {

/// A float option of the pause menu as the preferences hold it, with the range of its slider.
struct StoredFloat {
    std::string_view key;
    float min = 0, max = 1;
    float fallback = 0;  ///< What a value that is not a number reads as.

    /// The stored value held within the slider's range, so that a damaged store cannot reach the mixer or the camera
    /// with a wild value. An absent key reads as 0 held in range, as the preferences give it.
    float read() const;
    void write(float value) const { prefs().setFloat(key, value); }
};

/// Volumes are decibels of the mix, and go to it as they are stored; sensitivities scale the camera's turning.
inline constexpr StoredFloat kMusicVolume{"MUSIC_VOL", -80, 0, 0};
inline constexpr StoredFloat kEffectsVolume{"SFX_VOL", -80, 0, 0};
inline constexpr StoredFloat kSensitivityX{"X_SENS", 0.1f, 3, 1};
inline constexpr StoredFloat kSensitivityY{"Y_SENS", 0.1f, 3, 1};

inline constexpr std::string_view kInvertX = "X_INV";
inline constexpr std::string_view kInvertY = "Y_INV";

/// The mix's volumes that the music and effects options drive.
inline constexpr std::string_view kMusicMix = "MusicVolume";
inline constexpr std::string_view kEffectsMix = "EffectsVolume";

/// Sets both volumes of the mix from the store.
void applyStoredVolumes();

}  // namespace roller
