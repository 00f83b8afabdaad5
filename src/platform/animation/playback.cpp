/*
 * Carries time from the frame to the pose and the events. `AnimationService` calls `advance` on
 * the listed playbacks, and a subclass passes the step to `run`, which moves the time, poses the
 * objects through the `Rig` and then calls the events passed. An event may enter another clip in
 * the middle of this, so `entries_` is compared before and after wherever the old clip's state
 * would be used again. Playbacks join the list when enabled and drop out after a frame in which
 * they are found not live.
 */
#include "platform/animation/playback.h"

#include <algorithm>

#include "platform/animation/clip.h"
#include "platform/animation/rig.h"
#include "platform/core/service.h"
#include "platform/core/time.h"

namespace platform {
namespace {

/// Seconds. Lets a clip of a whole number of frames end in that frame despite rounding.
constexpr double kEndTolerance = 1e-4;

}  // namespace

/// Moves every live animator and clip player on, and keeps the files that they have read while a scene uses them.
class AnimationService : public Service {
public:
    void add(Playback& playback) {
        // `listed_` keeps a playback that is enabled repeatedly from moving twice in a frame.
        if (!std::exchange(playback.listed_, true)) playbacks_.emplace_back(playback);
    }

    std::shared_ptr<const AnimationSet> load(std::string_view name) {
        auto known = sets_.find(name);
        // The set is built before the map is touched, so a file that throws leaves no entry
        // behind.
        if (known == sets_.end()) known = sets_.emplace(name, std::make_shared<AnimationSet>(name)).first;
        return known->second;
    }

private:
    void sceneLoaded() override {
        // A count of 1 means that the map holds the last reference.
        std::erase_if(sets_, [](const auto& entry) { return entry.second.use_count() == 1; });
    }

    void animate() override {
        // A clip can wake further objects, which join the list and move in this frame too.
        for (size_t i = 0; i < playbacks_.size(); ++i) {
            // Taken out as a pointer, because `advance` may add playbacks and so move the list's
            // storage.
            Playback* playback = playbacks_[i].get();
            if (!playback || !playback->live()) continue;
            const float step = (playback->realTime ? kFrameTime : deltaTime()) * playback->speed;
            playback->guard([&] { playback->advance(step); });
        }
        std::erase_if(playbacks_, [](const Ref<Playback>& playback) {
            // Clearing the flag along with the entry lets a later `onEnable` list the playback
            // again.
            if (playback) playback->listed_ = playback->live();
            return !playback || !playback->listed_;
        });
    }

    std::vector<Ref<Playback>> playbacks_;
    StringMap<std::shared_ptr<const AnimationSet>> sets_;
};

void parseValue(std::string_view text, AnimationFile& value) {
    value.set = service<AnimationService>().load(text);
}

void Playback::describe(Type<Playback>& type) {
    type.field("file", &Playback::file);
    type.field("speed", &Playback::speed);
    type.field("realTime", &Playback::realTime);
}

Playback::Playback() = default;
Playback::~Playback() = default;

float Playback::normalizedTime() const {
    if (!clip_) return 0;
    return clip_->length > 0 ? static_cast<float>(time_ / clip_->length) : 1;
}

float Playback::clipLength(std::string_view clip) const {
    return set().clip(clip).length;
}

void Playback::pose(std::string_view clipName, float seconds) {
    const Clip& clip = set().clip(clipName);
    float time = std::clamp(seconds, 0.0f, clip.length);
    // `floor` wraps negative times as well: -0.5 in a clip of 2 s becomes 1.5.
    if (clip.loop) time = seconds - std::floor(seconds / clip.length) * clip.length;
    poseAt(clip, time, 1);
}

void Playback::onEnable() {
    service<AnimationService>().add(*this);
}

const AnimationSet& Playback::set() const {
    if (!file.set) fail("\"{}\" has no animation file", object().path());
    return *file.set;
}

std::string_view Playback::currentClipName() const {
    return clip_ ? clip_->name : std::string_view();
}

Rig& Playback::rig() {
    // Made at the first fade or pose, when the set's paths are looked up under this object.
    if (!rig_) rig_ = std::make_unique<Rig>(object(), set());
    return *rig_;
}

void Playback::enter(const Clip& clip, float time, float fade) {
    // The first clip has no earlier one to fade from and takes its pose at once.
    fadeLength_ = clip_ ? fade : 0;
    fadeTime_ = 0;
    // Must note the pose before the new clip changes it.
    if (fadeLength_ > 0) rig().beginFade();
    clip_ = &clip;
    time_ = time;
    fresh_ = true;
    ++entries_;
}

bool Playback::run(float clipStep, float step) {
    const double from = time_;
    time_ += clipStep;
    // The fade goes forward even when playback runs backward.
    fadeTime_ += std::abs(step);
    const bool ended = !clip_->loop && (clipStep < 0 ? time_ <= kEndTolerance : time_ >= clip_->length - kEndTolerance);
    // Snapping to the exact end brings an event placed there into range: in a clip of 0.5 s, a
    // time of 0.49995 counts as ended and becomes 0.5.
    if (ended) time_ = clipStep < 0 ? 0 : clip_->length;

    const int entry = entries_;
    // Cleared before the events are called, as one of them may enter a clip and set it anew.
    const bool includeStart = std::exchange(fresh_, false);
    applyPose();
    if (entry == entries_ && !clip_->isBlend()) {
        callEvents(*clip_, clip_->loop, from, time_, includeStart);
    } else if (entry == entries_) {
        // A blend's events are those of the clip that weighs most, at the same fraction of its length.
        const Clip& heaviest = clip_->blend.heaviest(blendInput(clip_->blend));
        // A blend's time is a fraction, so it is scaled to the clip's seconds: 0.2 to 0.3 in a
        // clip of 2 s gives 0.4 to 0.6.
        callEvents(heaviest, clip_->loop, from * heaviest.length, time_ * heaviest.length, includeStart);
    }
    // A clip shorter than its fade stays at its end until the fade is done. Its end events are not
    // repeated meanwhile, since the start of a later step is excluded.
    return ended && entry == entries_ && fadeTime_ >= fadeLength_;
}

void Playback::applyPose() {
    // Wraps a copy: `time_` itself keeps growing in a loop, which `normalizedTime` and the event
    // cycles rely on.
    const double time = clip_->loop ? time_ - std::floor(time_ / clip_->length) * clip_->length : time_;
    poseAt(*clip_, static_cast<float>(time), fadeTime_ < fadeLength_ ? fadeTime_ / fadeLength_ : 1);
}

void Playback::poseAt(const Clip& clip, float time, float weight) {
    if (clip.isBlend()) {
        rig().applyBlend(clip.blend, blendInput(clip.blend), time, weight);
    } else {
        rig().apply(clip, time, weight);
    }
}

void Playback::callEvents(const Clip& clip, bool loop, double from, double to, bool includeStart) {
    // A loop without length has no cycles to count, and would divide by 0 below.
    if (clip.events.empty() || (loop && clip.length <= 0)) return;
    const int entry = entries_;
    const auto [early, late] = std::minmax(from, to);
    const auto cycleOf = [&](double time) { return loop ? std::floor(time / clip.length) : 0; };

    // Visits each repetition that the step touches. From 3.5 to 4.5 in a loop of 2 s these are
    // cycles 1 and 2: an event at 1.75 is called at 3.75, one at 0.25 at 4.25.
    for (double cycle = cycleOf(early); cycle <= cycleOf(late); ++cycle) {
        for (const ClipEvent& event : clip.events) {
            const double time = cycle * clip.length + event.time;
            // An event exactly at `from` was already in the previous step's range, unless the clip
            // has just been entered.
            if (time < early || time > late || (time == from && !includeStart)) continue;
            const Argument argument = event.argument.empty() ? Argument() : Argument(event.argument);
            // An event of the model's own clip (with no target) finds a listener only where the scene gives one.
            if (event.target.empty()) {
                object().trySend(event.operation, argument);
                // Another clip is current now, so the remaining events of this one are dropped.
                if (entry != entries_) return;
                continue;
            }
            Object& target = resolveReference(object(), event.target);
            if (target.active()) target.send(event.operation, argument);
            if (entry != entries_) return;
        }
    }
}

}  // namespace platform
