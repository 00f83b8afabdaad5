#include "platform/animation/clip.h"

#include <algorithm>

#include "platform/core/error.h"

namespace platform {

glm::vec4 Track::sample(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return next->value;
    const Keyframe& previous = *(next - 1);
    if (next == keys.end()) return previous.value;
    const float fraction = applyEase(next->ease, (time - previous.time) / (next->time - previous.time));
    return previous.value + (next->value - previous.value) * fraction;
}

bool Transition::Condition::holds(float actual) const {
    return test == Test::Greater ? actual > value : (actual == value) == (test == Test::Equal);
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

}  // namespace platform
