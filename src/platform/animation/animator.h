#pragma once

#include <string_view>
#include <vector>

#include "platform/animation/playback.h"

namespace platform {

/// A state machine whose states are the clips of an animation file. Unknown states and parameters throw.
class Animator : public Playback {
public:
    static void describe(Type<Animator>& type);

    /// Enters `state` from its start. It reads back as current at once; the pose follows in this frame's animation.
    void play(std::string_view state);
    void crossFade(std::string_view state, float seconds);

    /// Empty before any state is entered.
    std::string_view currentState() const { return currentClipName(); }

    void setBool(std::string_view name, bool value) { parameter(name) = value ? 1.0f : 0.0f; }
    void setInt(std::string_view name, int value) { parameter(name) = static_cast<float>(value); }
    void setFloat(std::string_view name, float value) { parameter(name) = value; }
    void setTrigger(std::string_view name) { setBool(name, true); }
    bool getBool(std::string_view name) { return parameter(name) != 0; }
    int getInt(std::string_view name) { return static_cast<int>(parameter(name)); }
    float getFloat(std::string_view name) { return parameter(name); }

    bool applyRootMotion = false;

private:
    void onEnable() override;
    void advance(float step) override;
    void takeTransition();
    void enterState(const Clip& state, float fade);
    std::vector<float>& parameters();
    float& parameter(std::string_view name);

    std::vector<float> parameters_;
    bool resting_ = false;  ///< The state has ended and its last pose is applied.
};

}  // namespace platform
