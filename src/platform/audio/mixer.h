#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/voice.h"
#include "platform/core/service.h"
#include "platform/core/strings.h"

namespace platform {

/// Owns the sound device, the clips and all that is playing. Headless, or on a machine with no device, voices run
/// their course in silence. Sound ignores the time scale, and is held while the game is out of focus.
///
/// The mix has the groups "Master", "Effects", "Music" and "Voice", each with a volume in decibels that it exposes as
/// "MasterVolume" and so on, and a low-pass filter over everything whose cut-off, in Hz, is "Lowpass". The listener
/// is the main camera.
class Mixer : public Service {
public:
    static constexpr int kLoopbackRate = 44'100;  ///< Samples a second.
    static constexpr float kSilent = -80;         ///< Decibels; a group at this volume or below is not heard at all.
    static constexpr float kOpenCutOff = 22'000;  ///< Hz; the low-pass filter lets everything through.

    Mixer();
    ~Mixer() override;

    /// Starts a clip of assets/sounds, after `delay` seconds. The handle expires some time after the voice has stopped
    /// playing. A spatial voice is heard from `anchor`. Throws an error that names the file if the clip is missing or
    /// malformed.
    std::weak_ptr<Voice> play(std::string_view clipName, VoiceSettings settings, float delay = 0,
                              Ref<Object> anchor = {});

    /// Seconds, at a pitch of 1: how long to wait for the end of an intro, say. Throws as `play` does.
    float clipLength(std::string_view clipName);

    /// The first group whose name holds `name`, as "Music" finds "Music". Throws when none does.
    static MixerGroup group(std::string_view name);

    /// Throw for a name that the mix does not expose. A value reads back as it was set.
    void setParameter(std::string_view name, float value);
    float parameter(std::string_view name) const;

    /// Seconds of sound since the game began, which is what a scheduled start counts in.
    double clock() const { return clock_; }

    /// Ends all voices and sends later ones to `listen` in place of a device.
    void openLoopback();
    /// The next samples of the mix, in mono.
    std::vector<float> listen(int sampleCount);

private:
    class Output;

    void afterUpdate() override;
    void focusChanged(bool focused) override;
    void applyParameters();
    const std::shared_ptr<const SoundClip>& clip(std::string_view clipName);

    std::unique_ptr<Output> output_;
    std::array<float, kMixerGroupCount + 1> parameters_{0, 0, 0, 0, kOpenCutOff};  ///< The volumes, then the cut-off.
    MixLevels levels_;
    double clock_ = 0;
    StringMap<std::shared_ptr<const SoundClip>> clips_;
    std::vector<std::shared_ptr<Voice>> voices_;  ///< After the output, which they must not outlive.
};

}  // namespace platform
