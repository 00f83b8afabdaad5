/*
 * Drives one clip at a time on top of `Playback`, which keeps the time and applies the poses.
 * `advance` runs the current clip and, once that has ended, goes on to the queue, then to the
 * clip's own `next`, and otherwise stops. A clip is current whenever `playing_` is set, because
 * `begin` enters it first.
 */
#include "platform/animation/clip_player.h"

#include "platform/animation/clip.h"

namespace platform {

void ClipPlayer::describe(Type<ClipPlayer>& type) {
    Playback::describe(type);
    type.field("autoplay", &ClipPlayer::autoplay);
    type.operation("play", &ClipPlayer::play);
}

void ClipPlayer::play(std::string_view clip) {
    queued_.clear();
    begin(clipNamed(clip));
}

void ClipPlayer::queue(std::string_view clip) {
    if (!playing_) return play(clip);
    queued_.push_back(&clipNamed(clip));
}

void ClipPlayer::stop() {
    playing_ = false;
    queued_.clear();
}

float ClipPlayer::length(std::string_view clip) const {
    return clipNamed(clip).length;
}

bool ClipPlayer::loops(std::string_view clip) const {
    return clipNamed(clip).loop;
}

void ClipPlayer::setClipSpeed(std::string_view clip, float clipSpeed) {
    clipSpeeds_[&clipNamed(clip)] = clipSpeed;
}

void ClipPlayer::sample(std::string_view clip, float normalizedTime) {
    const Clip& sampled = clipNamed(clip);
    // No fade, so the pose lands in full at once. Whether the player is playing stays as it was.
    enter(sampled, clamp01(normalizedTime) * sampled.length, 0);
    applyPose();
}

void ClipPlayer::onEnable() {
    Playback::onEnable();
    if (autoplay && !playing_) play();
}

void ClipPlayer::onDisable() {
    stop();
}

void ClipPlayer::advance(float step) {
    // The clip's speed scales its own time but not the fade's. `run` also returns false when an
    // event has entered another clip, which leaves the queue untouched for that one.
    if (!playing_ || !run(step * speedOf(*currentClip()), step)) return;
    if (!queued_.empty()) {
        // Not `play`, which would drop the rest of the queue.
        begin(*queued_.front());
        queued_.erase(queued_.begin());
    } else if (playing_ && !currentClip()->next.empty()) {
        play(currentClip()->next);
    } else {
        playing_ = false;
    }
}

void ClipPlayer::begin(const Clip& clip) {
    // The signs of both speeds count: -1 and 2 start at the end, -1 and -2 at the beginning.
    enter(clip, speed * speedOf(clip) < 0 ? clip.length : 0, set().fade);
    playing_ = true;
}

const Clip& ClipPlayer::clipNamed(std::string_view clip) const {
    // In a set without clips an empty name goes to the look-up too, which throws, instead of to
    // `front` on an empty list.
    if (!clip.empty() || set().clips.empty()) return set().clip(clip);
    return set().defaultClip ? *set().defaultClip : set().clips.front();
}

float ClipPlayer::speedOf(const Clip& clip) const {
    const auto changed = clipSpeeds_.find(&clip);
    return changed == clipSpeeds_.end() ? clip.speed : changed->second;
}

}  // namespace platform
