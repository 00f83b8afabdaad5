/*
 * Samples a clip by hand once a frame instead of letting the player run it. Play and Reverse share
 * one routine, differ only in the direction of the samples, and finish when it does.
 */
#include "level/interface/real_time_animation.h"

namespace level {
namespace {

Routine sampleInRealTime(Ref<ClipPlayer> player, std::string clip, bool backwards,
                         AnimationExtensions::Completion onComplete) {
    // Nothing but the samples below may move the clip.
    player->stop();
    const float length = player->length(clip);
    const bool loops = player->loops(clip);
    float progress = 0;
    for (bool playing = true; playing; progress += kFrameTime) {
        // A clip without length goes straight to its last sample, which also avoids a division by
        // zero.
        const float share = length > 0 ? clamp01(progress / length) : 1;
        player->sample(clip, backwards ? 1 - share : share);
        if (progress >= length) {
            // The end is sampled before a looping clip wraps. The loop's header then adds a frame,
            // so the next pass samples at kFrameTime and not at 0.
            progress = 0;
            playing = loops;
        }
        co_await nextFrame();
    }
    if (onComplete) onComplete(true);
}

}  // namespace

Routine AnimationExtensions::Play(Ref<ClipPlayer> player, std::string clipName, bool useTimeScale,
                                  Completion onComplete) {
    if (useTimeScale) co_return player->play(clipName);
    Routine sampling = sampleInRealTime(player, clipName, false, onComplete);
    co_await std::move(sampling);
}

Routine AnimationExtensions::Reverse(Ref<ClipPlayer> player, std::string clipName, bool useTimeScale,
                                     Completion onComplete) {
    if (useTimeScale) co_return;
    Routine sampling = sampleInRealTime(player, clipName, true, onComplete);
    co_await std::move(sampling);
}

}  // namespace level
