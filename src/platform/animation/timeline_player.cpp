/*
 * Each late update hands a new time to advanceTo, which poses clips and sends calls track by
 * track, then ends the run at the timeline's full length. The state carried between updates is
 * playing_, time_ and fresh_. Starting resets them and takes a step at time 0 at once, so what
 * lies at the very start happens before play returns. A call may itself stop or restart the
 * timeline, so the step looks at that state again after each one.
 */
#include "platform/animation/timeline_player.h"

#include <algorithm>

#include "platform/animation/playback.h"
#include "platform/core/time.h"
#include "platform/scene/fields.h"

namespace platform {
namespace {

/// How long `clip` is held on `player`.
float heldFor(const TimelineClip& clip, const Playback& player) {
    return clip.length >= 0 ? clip.length : player.clipLength(clip.name);
}

}  // namespace

void TimelinePlayer::describe(Type<TimelinePlayer>& type) {
    type.field("file", &TimelinePlayer::file);
    type.field("realTime", &TimelinePlayer::realTime);
    type.field("finished", &TimelinePlayer::finished);
    type.operation("playTimeline", &TimelinePlayer::play);
    type.operation("stopTimeline", &TimelinePlayer::stop);
}

const TimelineSet& TimelinePlayer::timeline() const {
    if (!file.timeline) fail("\"{}\" has no timeline file", object().path());
    return *file.timeline;
}

float TimelinePlayer::length() const {
    float length = timeline().length;
    for (const TimelineTrack& track : timeline().tracks) {
        if (track.clips.empty()) continue;
        const Playback& player = resolveReference(object(), track.path).get<Playback>();
        // A clip at 4 that is held for 2.5 stretches a timeline of 5 seconds to 6.5.
        for (const TimelineClip& clip : track.clips) length = std::max(length, clip.at + heldFor(clip, player));
    }
    return length;
}

void TimelinePlayer::play() {
    playing_ = true;
    fresh_ = true;
    time_ = 0;
    advanceTo(0);
}

void TimelinePlayer::stop() {
    playing_ = false;
}

void TimelinePlayer::onLateUpdate() {
    if (playing_) advanceTo(time_ + (realTime ? kFrameTime : deltaTime()));
}

void TimelinePlayer::advanceTo(double to) {
    const double from = time_;
    // Only the first step after play takes calls at exactly its start. Later steps take those
    // after `from`, up to and including `to`, so a call on the border of two steps goes out once.
    const bool includeStart = std::exchange(fresh_, false);
    const float end = length();
    to = std::min<double>(to, end);
    time_ = to;
    for (const TimelineTrack& track : timeline().tracks) {
        Object& target = resolveReference(object(), track.path);
        for (const TimelineClip& clip : track.clips) {
            Playback& player = target.get<Playback>();
            const double until = clip.at + heldFor(clip, player);
            // A clip poses while it is held, and once more at its end so that a step past it leaves its last pose.
            if (clip.at <= to && (to <= until || from < until)) {
                // A clip at 1 held for 2, in a step from 2.9 to 3.1, is posed at 2, its end; the
                // next step starts beyond it and leaves it alone.
                player.pose(clip.name, static_cast<float>(std::min(to, until) - clip.at));
            }
        }
        for (const TimelineCall& call : track.calls) {
            const bool passed = call.at <= to && (call.at > from || (includeStart && call.at == from));
            // A call that falls due while its target is inactive is dropped, since the next step
            // looks only beyond `to`.
            if (passed && target.active())
                target.send(call.operation, call.argument.empty() ? Argument() : Argument(call.argument));
            if (!playing_ || time_ != to) return;  // A call stopped or restarted the timeline.
        }
    }
    if (to < end || !playing_) return;
    // Cleared before the listeners run, so that one of them can call play and the new run goes on.
    playing_ = false;
    if (onFinished) onFinished();
    finished.raise();
}

}  // namespace platform
