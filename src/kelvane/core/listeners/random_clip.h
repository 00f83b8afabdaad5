#pragma once

#include <string_view>
#include <vector>

#include "kelvane/core/common.h"

namespace kelvane {

/// The clip that the hero's sound and voice pick from a list: any but the last, which is the list's spare; the only
/// clip of a list of one; none of an empty list.
inline const SoundName* pickClip(const std::vector<SoundName>& clips) {
    if (clips.empty()) return nullptr;
    return &clips[randomInt(0, static_cast<int>(clips.size()) - 1)];
}

/// Plays that pick once on the source; the clip's name, or empty when nothing played.
inline std::string_view playPicked(AudioSource* source, const std::vector<SoundName>& clips) {
    const SoundName* clip = pickClip(clips);
    if (!source || !clip || clip->name.empty()) return {};
    source->playOneShot(clip->name);
    return clip->name;
}

}  // namespace kelvane
