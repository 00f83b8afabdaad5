/*
 * Fills in missing volume preferences at the start, then passes the stored volumes to the mixer.
 */
#include "physics_hero/options/load_sound.h"

#include "physics_hero/options/stored_options.h"

namespace roller {

void LoadSound::describe(Type<LoadSound>& type) {
    type.operation("SetVolume", &LoadSound::SetVolume);
}

void LoadSound::onStart() {
    for (const StoredFloat& volume : {kMusicVolume, kEffectsVolume}) {
        // StoredFloat::read() holds this 1 down to 0 decibels, the top of the range.
        if (!prefs().has(volume.key)) volume.write(1);
    }
    SetVolume();
}

void LoadSound::SetVolume() {
    applyStoredVolumes();
}

}  // namespace roller
