#include "platform/audio/voice.h"

#include <AL/al.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace platform {
namespace {

// The queue holds about a second of sound, which outlasts a scene load. It fills over a few frames to spread the work.
constexpr int kFramesPerBuffer = 4096;
constexpr int kBufferCount = 12;
constexpr int kBuffersPerFeed = 3;

}  // namespace

/// An OpenAL source with a queue of decoded sound.
class Voice::Stream {
public:
    explicit Stream(const SoundClip& clip) : clip_(clip), decoder_(clip) {
        alGenSources(1, &source_);
        alGenBuffers(kBufferCount, buffers_.data());
        idle_.assign(buffers_.begin(), buffers_.end());
    }

    ~Stream() {
        alDeleteSources(1, &source_);
        alDeleteBuffers(kBufferCount, buffers_.data());
    }

    /// False once there is nothing left to hear, or if the device had no source to spare.
    bool feed(const VoiceSettings& settings) {
        if (source_ == 0) return false;
        alSourcef(source_, AL_GAIN, std::clamp(settings.volume, 0.0f, 1.0f));
        alSourcef(source_, AL_PITCH, std::max(settings.pitch, 0.0f));

        // Asked first: if the source runs dry after this, restarting it now would replay what is still queued.
        const bool running = property(AL_SOURCE_STATE) == AL_PLAYING;
        for (int played = property(AL_BUFFERS_PROCESSED); played > 0; --played) {
            alSourceUnqueueBuffers(source_, 1, &idle_.emplace_back());
        }
        for (int i = 0; i < kBuffersPerFeed && !idle_.empty(); ++i) queueBuffer(settings.loop);

        if (property(AL_BUFFERS_QUEUED) == 0) return false;
        if (!running) alSourcePlay(source_);
        return true;
    }

private:
    int property(ALenum name) const {
        ALint value = 0;
        alGetSourcei(source_, name, &value);
        return value;
    }

    void queueBuffer(bool loop) {
        std::array<std::int16_t, 2 * kFramesPerBuffer> samples;
        const std::size_t count = decoder_.read(std::span(samples).first(clip_.channels * kFramesPerBuffer), loop);
        if (count == 0) return;
        alBufferData(idle_.back(), clip_.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(count * sizeof samples[0]), clip_.sampleRate);
        alSourceQueueBuffers(source_, 1, &idle_.back());
        idle_.pop_back();
    }

    const SoundClip& clip_;
    SoundDecoder decoder_;
    ALuint source_ = 0;
    std::array<ALuint, kBufferCount> buffers_{};
    std::vector<ALuint> idle_;
};

Voice::Voice(std::shared_ptr<const SoundClip> clip, VoiceSettings settings, bool audible)
    : clip_(std::move(clip)), settings_(settings), stream_(audible ? std::make_unique<Stream>(*clip_) : nullptr) {
    feed();
}

Voice::~Voice() = default;

void Voice::stop() {
    playing_ = false;
    stream_.reset();
}

void Voice::advance(float seconds) {
    position_ += seconds * std::max(settings_.pitch, 0.0f);
    if (settings_.loop) position_ = std::fmod(position_, clip_->seconds);
    if (position_ >= clip_->seconds) playing_ = false;
    feed();
}

void Voice::feed() {
    if (stream_ && !stream_->feed(settings_)) stream_.reset();
}

}  // namespace platform
