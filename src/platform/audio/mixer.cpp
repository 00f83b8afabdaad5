#include "platform/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/game.h"

namespace platform {

/// An OpenAL device and its context, current while this lives.
class Mixer::Output {
public:
    /// Takes the device over. Null if there is none, or if it refuses the attributes.
    static std::unique_ptr<Output> open(ALCdevice* device, const ALCint* attributes) {
        if (!device) return nullptr;
        auto output = std::make_unique<Output>(device, alcCreateContext(device, attributes));
        return output->context_ && alcMakeContextCurrent(output->context_) ? std::move(output) : nullptr;
    }

    Output(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}

    ~Output() {
        alcMakeContextCurrent(nullptr);
        if (context_) alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    ALCdevice* device() const { return device_; }

private:
    ALCdevice* device_;
    ALCcontext* context_;
};

Mixer::Mixer() {
    if (game().options().headless) return;
    // Nothing has a position, and filtering for headphones would only colour the music.
    const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    output_ = Output::open(alcOpenDevice(nullptr), attributes);
    if (!output_) logWarning("There is no sound device; the game runs silently");
}

Mixer::~Mixer() = default;

std::weak_ptr<Voice> Mixer::play(std::string_view clipName, VoiceSettings settings) {
    auto clip = clips_.find(clipName);
    if (clip == clips_.end()) clip = clips_.emplace(clipName, SoundClip::load(clipName)).first;
    return voices_.emplace_back(std::make_shared<Voice>(clip->second, settings, output_ != nullptr));
}

void Mixer::openLoopback() {
    voices_.clear();
    output_.reset();
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate, 0};
    output_ = Output::open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
    if (!output_) fail("the loopback sound device cannot be opened");
}

std::vector<float> Mixer::listen(int sampleCount) {
    std::vector<float> samples(sampleCount);
    if (output_) alcRenderSamplesSOFT(output_->device(), samples.data(), sampleCount);
    return samples;
}

void Mixer::afterUpdate() {
    for (const auto& voice : voices_) voice->advance(kFrameTime);
    std::erase_if(voices_, [](const auto& voice) { return voice->isFinished(); });
}

void Mixer::focusChanged(bool focused) {
    if (output_) (focused ? alcDeviceResumeSOFT : alcDevicePauseSOFT)(output_->device());
}

}  // namespace platform
