/*
 * Answers what animation data means at a given moment: the value of a track at a time, the two
 * clips that a blend mixes for a parameter value, whether a condition holds, and where a named
 * clip or parameter stands. Keys and motions are found by binary search, so keys must rise by time
 * and motions by `at`. `pairTracks` has to run before a blend is posed, since `Rig::applyBlend`
 * indexes the lists that it fills.
 */
#include "platform/animation/clip.h"

#include <algorithm>

#include "platform/core/error.h"
#include "platform/core/log.h"

namespace platform {

glm::vec4 Track::sample(float time) const {
    // The first key later than `time`, so the divisor below is above 0 even where two keys share a
    // time. With keys at 1 and 3, time 1.5 gives a fraction of 0.25 before easing. Needs at least
    // one key.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return next->value;
    const Keyframe& previous = *(next - 1);
    if (next == keys.end()) return previous.value;
    const float fraction = applyEase(next->ease, (time - previous.time) / (next->time - previous.time));
    return previous.value + (next->value - previous.value) * fraction;
}

Blend::Segment Blend::segment(float value) const {
    const auto above = std::ranges::upper_bound(motions, value, {}, &BlendMotion::at);
    if (above == motions.begin()) return {0, 0};
    // A share of 0 tells callers not to reach for a next motion, which the last one lacks.
    if (above == motions.end()) return {static_cast<int>(motions.size()) - 1, 0};
    const BlendMotion& below = *(above - 1);
    // With motions at 0, 2 and 6, a value of 3 gives motion 1 and share 0.25.
    return {static_cast<int>(above - motions.begin()) - 1, (value - below.at) / (above->at - below.at)};
}

const Clip& Blend::heaviest(float value) const {
    const Segment part = segment(value);
    // An even split goes to the lower clip, as in `Rig::applyBlend`, so that events and looks come
    // from the same clip.
    return *motions[part.motion + (part.share > 0.5f ? 1 : 0)].clip;
}

// Appends to the lists, so it must run once per blend. The last motion gets none, as it has no
// next clip.
void Blend::pairTracks() {
    for (size_t motion = 0; motion + 1 < motions.size(); ++motion) {
        BlendMotion& lower = motions[motion];
        const Clip& upper = *motions[motion + 1].clip;
        std::vector<bool> taken(upper.tracks.size());
        for (const Track& track : lower.clip->tracks) {
            const auto same = [&](const Track& other) {
                return other.target == track.target && other.property == track.property && other.field == track.field &&
                       other.component == track.component;
            };
            const auto found = std::ranges::find_if(upper.tracks, same);
            const int partner = found == upper.tracks.end() ? -1 : static_cast<int>(found - upper.tracks.begin());
            lower.partners.push_back(partner);
            if (partner >= 0) taken[partner] = true;
        }
        for (size_t i = 0; i < taken.size(); ++i) {
            if (!taken[i]) lower.unpartnered.push_back(static_cast<int>(i));
        }
    }
}

bool Transition::Condition::holds(float actual) const {
    switch (test) {
        case Test::Greater:
            return actual > value;
        case Test::Less:
            return actual < value;
        case Test::Equal:
            return actual == value;
        case Test::NotEqual:
            return actual != value;
    }
    return false;
}

const Clip& AnimationSet::clip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    if (found == clips.end()) fail("{} has no clip \"{}\"", file, name);
    return *found;
}

int AnimationSet::parameterIndex(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name, &AnimatorParameter::name);
    if (found == parameters.end()) fail("{} has no parameter \"{}\"", file, name);
    return static_cast<int>(found - parameters.begin());
}

int AnimationSet::findParameter(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name, &AnimatorParameter::name);
    if (found != parameters.end()) return static_cast<int>(found - parameters.begin());
    // `emplace` reports true just for a name that is new to the set, which limits the warning to
    // one per name.
    if (unknownParameters_.emplace(name).second) logWarning("{} has no parameter \"{}\"; it is ignored", file, name);
    return -1;
}

}  // namespace platform
