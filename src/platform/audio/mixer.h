#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/voice.h"
#include "platform/core/service.h"
#include "platform/core/strings.h"

namespace platform {

/// Owns the sound device, the clips and all that is playing. Headless, or on a machine with no device, voices run
/// their course in silence. Sound ignores the time scale, and is held while the game is out of focus.
class Mixer : public Service {
public:
    static constexpr int kLoopbackRate = 44'100;  ///< Samples a second.

    Mixer();
    ~Mixer() override;

    /// Starts a clip of assets/sounds. The handle expires some time after the voice has stopped playing.
    /// Throws an error that names the file if the clip is missing or malformed.
    std::weak_ptr<Voice> play(std::string_view clipName, VoiceSettings settings);

    /// Ends all voices and sends later ones to `listen` in place of a device.
    void openLoopback();
    /// The next samples of the mix, in mono.
    std::vector<float> listen(int sampleCount);

private:
    class Output;

    void afterUpdate() override;
    void focusChanged(bool focused) override;

    std::unique_ptr<Output> output_;
    StringMap<std::shared_ptr<const SoundClip>> clips_;
    std::vector<std::shared_ptr<Voice>> voices_;  ///< After the output, which they must not outlive.
};

}  // namespace platform
