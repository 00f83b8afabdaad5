#pragma once

#include <memory>
#include <string_view>

#include "platform/scene/type.h"

namespace platform {

struct AnimationSet;
struct Blend;
struct Clip;
class Rig;

/// The clips of one file under assets/animations, shared by all who play them.
struct AnimationFile {
    std::shared_ptr<const AnimationSet> set;
};

void parseValue(std::string_view text, AnimationFile& value);

/// What animators and clip players share: a file of clips, the current one, and the objects that they key.
class Playback : public Component {
public:
    static void describe(Type<Playback>& type);

    Playback();
    ~Playback() override;

    /// How far the current clip has come: 1 at its end, and counting on for a looping one.
    float normalizedTime() const;

    /// Seconds; a blend's is 1. Throws for an unknown clip.
    float clipLength(std::string_view clip) const;
    /// Applies the pose that `clip` has `seconds` into it without changing what plays, and calls none of its events:
    /// a timeline drives objects so.
    void pose(std::string_view clip, float seconds);

    AnimationFile file;
    float speed = 1;
    bool realTime = false;  ///< Goes on while the time scale is 0.

protected:
    void onEnable() override;

    const AnimationSet& set() const;
    const Clip* currentClip() const { return clip_; }
    std::string_view currentClipName() const;

    /// Makes `clip` current at `time`. With a fade, the pose blends there from where it stands.
    void enter(const Clip& clip, float time, float fade);

    /// Moves through the current clip by `clipStep` seconds, applies its pose and calls the events passed. True when
    /// the clip has ended. `step` is the time that has passed, for the fade.
    bool run(float clipStep, float step);
    void applyPose();

    /// The value of a blend's parameter.
    virtual float blendInput(const Blend& /*blend*/) const { return 0; }

private:
    friend class AnimationService;

    virtual void advance(float step) = 0;
    /// The events of `clip` between those two times, where `loop` says whether it repeats.
    void callEvents(const Clip& clip, bool loop, double from, double to, bool includeStart);
    /// Below a `weight` of 1, transforms blend from the pose noted when the fade began.
    void poseAt(const Clip& clip, float time, float weight);
    Rig& rig();

    std::unique_ptr<Rig> rig_;
    const Clip* clip_ = nullptr;
    double time_ = 0;
    float fadeLength_ = 0;
    float fadeTime_ = 0;
    int entries_ = 0;     ///< Tells `run` that an event has entered another clip.
    bool fresh_ = false;  ///< The current clip has not been run yet.
    bool listed_ = false;
};

}  // namespace platform
