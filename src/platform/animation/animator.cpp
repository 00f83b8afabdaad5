/*
 * Runs the states of an animation set: each advance first looks for a transition, then moves the
 * current state on, applies its root motion and, at its end, enters the next state or rests.
 * Parameters steer both the transitions and the mix of a blend. Every way into a state goes
 * through enterState, which also ends the rest.
 */
#include "platform/animation/animator.h"

#include <algorithm>

#include "platform/animation/clip.h"

namespace platform {

void Animator::describe(Type<Animator>& type) {
    Playback::describe(type);
    type.field("applyRootMotion", &Animator::applyRootMotion);
    type.operation("play", &Animator::play);
}

void Animator::play(std::string_view state) {
    crossFade(state, set().fade);
}

void Animator::crossFade(std::string_view state, float seconds) {
    enterState(set().clip(state), seconds);
}

void Animator::enterState(const Clip& state, float fade) {
    // A state that plays backwards starts at its end, or it would be over at once.
    enter(state, state.speed < 0 ? state.length : 0, fade);
    resting_ = false;
}

void Animator::onEnable() {
    Playback::onEnable();
    // Enabling the animator again keeps the state it was in.
    if (!currentClip() && set().defaultClip) enterState(*set().defaultClip, 0);
}

void Animator::advance(float step) {
    if (!currentClip()) return;
    // Comes before the test for rest, so that a state that has ended can still be left.
    takeTransition();
    if (resting_) return;

    const Clip& state = *currentClip();
    const float before = normalizedTime();
    Vec3 motion = state.motion;
    float length = 1;  // A blend runs in fractions of its clips' lengths, and a clip in seconds.
    if (state.isBlend()) {
        const Blend::Segment part = state.blend.segment(blendInput(state.blend));
        const auto mixed = [&](auto of) {
            const auto lower = of(*state.blend.motions[part.motion].clip);
            // A share of 0 must not touch the next motion, which may not exist. With a share of
            // 0.25, lengths of 1 and 2 mix to 1.25.
            return part.share > 0 ? lerp(lower, of(*state.blend.motions[part.motion + 1].clip), part.share) : lower;
        };
        motion = mixed([](const Clip& clip) { return clip.motion; });
        length = mixed([](const Clip& clip) { return clip.length; });
        if (length <= 0) length = 1;  // Poses with no time of their own.
    }
    const bool ended = run(step * state.speed / length, step);
    // If another state was entered during the run, the normalized time no longer measures this
    // one. The motion is the way covered over the whole state, so each step moves by its fraction.
    if (applyRootMotion && currentClip() == &state && motion != Vec3(0)) {
        object().translate(motion * (normalizedTime() - before));
    }
    if (!ended) return;
    // Set before play, which clears it again; only a state without a successor stays at rest.
    resting_ = true;
    if (!state.next.empty()) play(state.next);
}

void Animator::takeTransition() {
    const Clip* state = currentClip();
    // The first transition that fits wins, so their order in the file is their priority.
    for (const Transition& transition : set().transitions) {
        const bool leaves =
            transition.from.empty() ? transition.to != state : std::ranges::count(transition.from, state) > 0;
        const auto holds = [&](const Transition::Condition& test) { return test.holds(parameters()[test.parameter]); };
        if (!leaves || normalizedTime() < transition.after || !std::ranges::all_of(transition.conditions, holds)) {
            continue;
        }
        // Triggers are used up only by the transition that is taken; one that fails another
        // condition leaves them set.
        for (const Transition::Condition& test : transition.conditions) {
            if (set().parameters[test.parameter].trigger) parameters()[test.parameter] = 0;
        }
        return enterState(*transition.to, transition.fade);
    }
}

std::vector<float>& Animator::parameters() const {
    if (parameters_.empty()) {
        for (const AnimatorParameter& declared : set().parameters) parameters_.push_back(declared.value);
    }
    return parameters_;
}

void Animator::setParameter(std::string_view name, float value) {
    if (const int index = set().findParameter(name); index >= 0) parameters()[index] = value;
}

float Animator::getParameter(std::string_view name) const {
    const int index = set().findParameter(name);
    return index >= 0 ? parameters()[index] : 0;
}

float Animator::blendInput(const Blend& blend) const {
    return parameters()[blend.parameter];
}

std::string_view Animator::clipName() const {
    const Clip* state = currentClip();
    if (!state || !state->isBlend()) return currentClipName();
    return state->blend.heaviest(blendInput(state->blend)).name;
}

}  // namespace platform
