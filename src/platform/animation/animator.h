#pragma once

#include <string_view>
#include <vector>

#include "platform/animation/playback.h"

namespace platform {

/// A state machine whose states are the clips and blends of an animation file. An unknown state throws; an unknown
/// parameter is logged once, reads as 0 and ignores what it is set to.
///
/// Parameters are game state: they read back what was set whether or not anything is drawn or posed.
class Animator : public Playback {
public:
    static void describe(Type<Animator>& type);

    /// Enters `state` from its start. It reads back as current at once; the pose follows in this frame's animation.
    void play(std::string_view state);
    void crossFade(std::string_view state, float seconds);

    /// Empty before any state is entered.
    std::string_view currentState() const { return currentClipName(); }
    /// The state's name, or in a blend the name of the clip that weighs most.
    std::string_view clipName() const;

    void setBool(std::string_view name, bool value) { setParameter(name, value ? 1.0f : 0.0f); }
    void setInt(std::string_view name, int value) { setParameter(name, static_cast<float>(value)); }
    void setFloat(std::string_view name, float value) { setParameter(name, value); }
    /// Stays set until a transition that tests it is taken, or it is reset.
    void setTrigger(std::string_view name) { setParameter(name, 1); }
    void resetTrigger(std::string_view name) { setParameter(name, 0); }
    bool getBool(std::string_view name) const { return getParameter(name) != 0; }
    int getInt(std::string_view name) const { return static_cast<int>(getParameter(name)); }
    float getFloat(std::string_view name) const { return getParameter(name); }

    bool applyRootMotion = false;

private:
    void onEnable() override;
    void advance(float step) override;
    void takeTransition();
    void enterState(const Clip& state, float fade);
    float blendInput(const Blend& blend) const override;
    std::vector<float>& parameters() const;
    void setParameter(std::string_view name, float value);
    float getParameter(std::string_view name) const;

    mutable std::vector<float> parameters_;  ///< Filled on first use.
    bool resting_ = false;                   ///< The state has ended and its last pose is applied.
};

}  // namespace platform
