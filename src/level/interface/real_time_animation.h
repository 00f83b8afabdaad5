#pragma once

#include "level/common.h"

namespace level {

/// Plays a clip in real time, for what has to move while the game stands still.
struct AnimationExtensions {
    using Completion = std::function<void(bool)>;

    /// Calls `onComplete` a frame after the clip's end, so never for a looping clip. With `useTimeScale` it only
    /// starts the clip the ordinary way, and calls nothing.
    static Routine Play(Ref<ClipPlayer> player, std::string clipName, bool useTimeScale, Completion onComplete = {});

    /// The same from the clip's end to its start. With `useTimeScale` it does nothing.
    static Routine Reverse(Ref<ClipPlayer> player, std::string clipName, bool useTimeScale, Completion onComplete = {});
};

}  // namespace level
