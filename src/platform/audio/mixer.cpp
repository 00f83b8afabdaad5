/*
 * Runs the game's sound over OpenAL. Playing wraps a cached clip in a voice and keeps it in a
 * list, which afterUpdate advances by one fixed frame at a time, dropping those that have
 * finished. Parameters are stored as they are set, and applyParameters turns them into the gains
 * and filter of levels_, which each voice is given when it is made. That has to run again whenever
 * the output changes, because the filter belongs to the output.
 */
#include "platform/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <cmath>

#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/game.h"
#include "platform/render/camera.h"

namespace platform {
namespace {

// An index into this list is cast to MixerGroup, and the volumes below share the same indices, so
// both lists must keep the enum's order.
constexpr std::string_view kGroupNames[] = {"Master", "Effects", "Music", "Voice"};
constexpr std::string_view kParameterNames[] = {"MasterVolume", "EffectsVolume", "MusicVolume", "VoiceVolume",
                                                "Lowpass"};
constexpr int kLowpass = kMixerGroupCount;

/// The device's low-pass filter is a shelf: it keeps the lows whole and scales everything above its reference of
/// 5 kHz by one gain. A cut-off maps onto the gain that a first-order low-pass at that cut-off has at 5 kHz.
constexpr float kFilterReference = 5'000;

// Every 20 decibels are a factor of 10: 0 gives 1 and -20 gives 0.1. At -80 the formula would
// still leave 0.0001, so silence is a case of its own.
float gainOf(float decibels) {
    return decibels <= Mixer::kSilent ? 0 : std::pow(10.0f, decibels / 20);
}

// A cut-off of 5,000 gives 1 / sqrt(2), about 0.71, and one of 2,500 gives 1 / sqrt(5), about
// 0.45. Zero is caught before it can divide.
float highGainOf(float cutOff) {
    if (cutOff <= 0) return 0;
    const float ratio = kFilterReference / cutOff;
    return 1 / std::sqrt(1 + ratio * ratio);
}

int parameterIndex(std::string_view name) {
    const auto found = std::ranges::find(kParameterNames, name);
    if (found == std::end(kParameterNames)) fail("the mixer has no parameter \"{}\"", name);
    return static_cast<int>(found - std::begin(kParameterNames));
}

}  // namespace

/// An OpenAL device, its context, current while this lives, and its low-pass filter.
class Mixer::Output {
public:
    /// Takes the device over. Null if there is none, or if it refuses the attributes.
    static std::unique_ptr<Output> open(ALCdevice* device, const ALCint* attributes) {
        if (!device) return nullptr;
        // The output owns the device from here on, so the early return below closes it through the
        // destructor.
        auto output = std::make_unique<Output>(device, alcCreateContext(device, attributes));
        if (!output->context_ || !alcMakeContextCurrent(output->context_)) return nullptr;
        if (alcIsExtensionPresent(device, "ALC_EXT_EFX")) {
            alGenFilters(1, &output->filter_);
            alFilteri(output->filter_, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
        }
        return output;
    }

    Output(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}

    // The order matters: the filter is deleted while its context is current, the context is
    // released before it is destroyed, and the device closes last, when no context is left on it.
    ~Output() {
        if (filter_) alDeleteFilters(1, &filter_);
        alcMakeContextCurrent(nullptr);
        if (context_) alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    ALCdevice* device() const { return device_; }
    /// 0 on a device without filters.
    ALuint filter() const { return filter_; }

private:
    ALCdevice* device_;
    ALCcontext* context_;
    ALuint filter_ = 0;
};

Mixer::Mixer() {
    if (game().options().headless) return;
    // Filtering for headphones would only colour the music; positioned sounds pan and fade without it.
    const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    output_ = Output::open(alcOpenDevice(nullptr), attributes);
    if (!output_) logWarning("There is no sound device; the game runs silently");
    applyParameters();
}

Mixer::~Mixer() = default;

std::weak_ptr<Voice> Mixer::play(std::string_view clipName, VoiceSettings settings, float delay, Ref<Object> anchor) {
    return voices_.emplace_back(
        std::make_shared<Voice>(clip(clipName), settings, levels_, output_ != nullptr, delay, anchor));
}

float Mixer::clipLength(std::string_view clipName) {
    return static_cast<float>(clip(clipName)->seconds);
}

const std::shared_ptr<const SoundClip>& Mixer::clip(std::string_view clipName) {
    auto known = clips_.find(clipName);
    // A load that throws stores nothing, so a later request tries the file again. Clips once
    // loaded stay for the mixer's life.
    if (known == clips_.end()) known = clips_.emplace(clipName, SoundClip::load(clipName)).first;
    return known->second;
}

MixerGroup Mixer::group(std::string_view name) {
    const auto found = std::ranges::find_if(
        kGroupNames, [&](std::string_view group) { return group.find(name) != std::string_view::npos; });
    // Every group's name contains the empty string, so without this test an empty name would pick
    // the first group.
    if (name.empty() || found == std::end(kGroupNames)) fail("the mixer has no group \"{}\"", name);
    return static_cast<MixerGroup>(found - std::begin(kGroupNames));
}

void Mixer::setParameter(std::string_view name, float value) {
    parameters_[parameterIndex(name)] = value;
    applyParameters();
}

float Mixer::parameter(std::string_view name) const {
    return parameters_[parameterIndex(name)];
}

void Mixer::applyParameters() {
    for (int group = 0; group < kMixerGroupCount; ++group) levels_.gains[group] = gainOf(parameters_[group]);
    levels_.lowpass = output_ ? output_->filter() : 0;
    if (levels_.lowpass) {
        // OpenAL copies a filter's values when it is attached to a source. A change here reaches
        // voices already playing because they attach the filter again each time they feed their
        // streams.
        alFilterf(levels_.lowpass, AL_LOWPASS_GAIN, 1);
        alFilterf(levels_.lowpass, AL_LOWPASS_GAINHF, highGainOf(parameters_[kLowpass]));
    }
}

void Mixer::openLoopback() {
    // Voices go first, as their streams delete sources and buffers that need the old context.
    voices_.clear();
    // Closed before the next one opens: the destructor leaves no context current, and run later it
    // would unset the new one.
    output_.reset();
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate, 0};
    output_ = Output::open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
    if (!output_) fail("the loopback sound device cannot be opened");
    applyParameters();
}

std::vector<float> Mixer::listen(int sampleCount) {
    std::vector<float> samples(sampleCount);
    // With no output the samples stay at zero, so the caller still gets silence of the length it
    // asked for.
    if (output_) alcRenderSamplesSOFT(output_->device(), samples.data(), sampleCount);
    return samples;
}

void Mixer::afterUpdate() {
    const Ref<Camera> camera = Camera::tryMain();
    // A scale of 1 stands in for the camera's own, which would otherwise stretch the distances
    // that voices are heard at. Without a camera the listener is at the world's origin.
    levels_.toListener =
        camera ? glm::inverse(composeMatrix(camera->object().position(), camera->object().rotation(), Vec3(1)))
               : Mat4(1);
    // Comes after the matrix above, since advancing a voice also feeds its stream, which is placed
    // by it.
    for (const auto& voice : voices_) voice->advance(kFrameTime);
    std::erase_if(voices_, [](const auto& voice) { return voice->isFinished(); });
    clock_ += kFrameTime;
}

void Mixer::focusChanged(bool focused) {
    if (output_) (focused ? alcDeviceResumeSOFT : alcDevicePauseSOFT)(output_->device());
}

}  // namespace platform
