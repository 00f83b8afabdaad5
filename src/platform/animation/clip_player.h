#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/animation/playback.h"

namespace platform {

/// Plays one clip of an animation file at a time. An empty name means the default clip; an unknown one throws.
class ClipPlayer : public Playback {
public:
    static void describe(Type<ClipPlayer>& type);

    /// From the start, or from the end when the clip's speed is negative.
    void play(std::string_view clip = {});

    /// Plays after the running clip and those already queued have completed, or at once when none runs.
    void queue(std::string_view clip);

    /// Leaves the pose as it is.
    void stop();
    bool isPlaying() const { return playing_; }

    float length(std::string_view clip) const;  ///< Seconds.
    bool loops(std::string_view clip) const;
    void setClipSpeed(std::string_view clip, float clipSpeed);

    /// Moves `clip` to that fraction of its length and applies its pose at once, also while time stands still.
    void sample(std::string_view clip, float normalizedTime);

    bool autoplay = false;

private:
    void onEnable() override;
    void onDisable() override;
    void advance(float step) override;
    void begin(const Clip& clip);
    const Clip& clipNamed(std::string_view clip) const;
    float speedOf(const Clip& clip) const;

    bool playing_ = false;
    std::vector<const Clip*> queued_;
    std::unordered_map<const Clip*, float> clipSpeeds_;
};

}  // namespace platform
