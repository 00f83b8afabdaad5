#include "platform/audio/voice.h"

#include <AL/al.h>
#include <AL/efx.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/scene/object.h"

namespace platform {
namespace {

// The queue holds about a second of sound, which outlasts a scene load. It fills over a few frames to spread the work.
constexpr int kFramesPerBuffer = 4096;
constexpr int kBufferCount = 12;
constexpr int kBuffersPerFeed = 3;

}  // namespace

/// An OpenAL source with a queue of decoded sound, which a delay starts with silence: counted in samples, it keeps a
/// scheduled loop in step with the intro that it follows.
class Voice::Stream {
public:
    Stream(const SoundClip& clip, std::size_t silentFrames) : clip_(clip), decoder_(clip), silentFrames_(silentFrames) {
        alGenSources(1, &source_);
        alGenBuffers(kBufferCount, buffers_.data());
        idle_.assign(buffers_.begin(), buffers_.end());
        alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    }

    ~Stream() {
        alDeleteSources(1, &source_);
        alDeleteBuffers(kBufferCount, buffers_.data());
    }

    /// False once there is nothing left to hear, or if the device had no source to spare. `where` is in the
    /// listener's space.
    bool feed(const VoiceSettings& settings, const MixLevels& levels, Vec3 where, bool paused) {
        if (source_ == 0) return false;
        if (paused) {
            alSourcePause(source_);
            return true;
        }
        const float groupGain =
            settings.group == MixerGroup::Master ? 1 : levels.gains[static_cast<int>(settings.group)];
        alSourcef(source_, AL_GAIN, std::clamp(settings.volume, 0.0f, 1.0f) * groupGain * levels.gains[0]);
        alSourcef(source_, AL_PITCH, std::max(settings.pitch, 0.0f));
        alSourcei(source_, AL_DIRECT_FILTER, static_cast<ALint>(levels.lowpass));
        place(settings, where);

        // Asked first: if the source runs dry after this, restarting it now would replay what is still queued. A
        // paused source goes on from where it was.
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

    /// The device's own distance rule, with the listener at the origin looking down its -z: our z is turned round.
    void place(const VoiceSettings& settings, Vec3 where) {
        const Vec3 at = settings.spatial ? Vec3(where.x, where.y, -where.z) : Vec3(0);
        alSource3f(source_, AL_POSITION, at.x, at.y, at.z);
        alSourcef(source_, AL_ROLLOFF_FACTOR, settings.spatial ? 1.0f : 0.0f);
        alSourcef(source_, AL_REFERENCE_DISTANCE, std::max(settings.nearest, 1e-3f));
        alSourcef(source_, AL_MAX_DISTANCE, std::max(settings.farthest, settings.nearest));
    }

    void queueBuffer(bool loop) {
        std::array<std::int16_t, 2 * kFramesPerBuffer> samples;
        const int channels = clip_.channels;
        const std::size_t silent = std::min<std::size_t>(silentFrames_, kFramesPerBuffer);
        std::fill_n(samples.begin(), silent * channels, std::int16_t{0});
        silentFrames_ -= silent;
        std::size_t count = silent * channels;
        if (silent < kFramesPerBuffer) {
            count += decoder_.read(std::span(samples).subspan(count, (kFramesPerBuffer - silent) * channels), loop);
        }
        if (count == 0) return;
        alBufferData(idle_.back(), channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(count * sizeof samples[0]), clip_.sampleRate);
        alSourceQueueBuffers(source_, 1, &idle_.back());
        idle_.pop_back();
    }

    const SoundClip& clip_;
    SoundDecoder decoder_;
    std::size_t silentFrames_;
    ALuint source_ = 0;
    std::array<ALuint, kBufferCount> buffers_{};
    std::vector<ALuint> idle_;
};

Voice::Voice(std::shared_ptr<const SoundClip> clip, VoiceSettings settings, const MixLevels& levels, bool audible,
             float delay, Ref<Object> anchor)
    : clip_(std::move(clip)), settings_(settings), levels_(levels), anchor_(anchor) {
    // The wait is counted in the clip's own time, as its length is.
    position_ = -std::max(delay, 0.0f) * std::max(settings_.pitch, 0.0f);
    if (audible) {
        stream_ =
            std::make_unique<Stream>(*clip_, static_cast<std::size_t>(std::lround(-position_ * clip_->sampleRate)));
    }
    feed();
}

Voice::~Voice() = default;

void Voice::stop() {
    playing_ = false;
    stream_.reset();
}

void Voice::advance(float seconds) {
    if (!paused_) position_ += seconds * std::max(settings_.pitch, 0.0f);
    if (settings_.loop && position_ > 0) position_ = std::fmod(position_, clip_->seconds);
    if (position_ >= clip_->seconds) playing_ = false;
    feed();
}

void Voice::feed() {
    if (!stream_) return;
    if (const Object* anchor = anchor_.get()) place_ = anchor->position();
    if (!stream_->feed(settings_, levels_, transformPoint(levels_.toListener, place_), paused_)) stream_.reset();
}

}  // namespace platform
