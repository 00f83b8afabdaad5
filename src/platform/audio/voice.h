#pragma once

#include <array>
#include <memory>

#include "platform/audio/sound_clip.h"
#include "platform/math/math.h"
#include "platform/scene/ref.h"

namespace platform {

class Object;

/// The mixer's groups. Every group plays through the master one.
enum class MixerGroup { Master, Effects, Music, Voice };
inline constexpr int kMixerGroupCount = 4;

struct VoiceSettings {
    bool loop = false;
    float volume = 1;  ///< Linear, from 0 to 1.
    float pitch = 1;   ///< Playback speed; 2 is an octave up.
    MixerGroup group = MixerGroup::Master;
    bool spatial = false;  ///< Heard from its object's place: fainter far from the listener, and from its side.
    float nearest = 1;     ///< Metres within which a spatial voice is heard at its full volume.
    float farthest = 500;  ///< Metres beyond which it grows no fainter.
};

/// What the mixer lays over every voice.
struct MixLevels {
    std::array<float, kMixerGroupCount> gains{1, 1, 1, 1};  ///< Linear.
    unsigned lowpass = 0;                                   ///< The device's low-pass filter, or 0 without one.
    Mat4 toListener{1};                                     ///< From the world into the listener's space.
};

/// One playing of a clip.
///
/// Its position is counted in the game's own time and never asked of the device, so the game plays the same with
/// sound or without.
class Voice {
public:
    /// An audible voice needs a current OpenAL context for all its life, and `levels` must outlive it. A delayed voice
    /// counts as playing while it waits. A spatial one is heard from `anchor`, or from where it was last.
    Voice(std::shared_ptr<const SoundClip> clip, VoiceSettings settings, const MixLevels& levels, bool audible,
          float delay = 0, Ref<Object> anchor = {});
    ~Voice();

    /// Not while it is paused.
    bool isPlaying() const { return playing_ && !paused_; }
    /// Stopped, or played out and heard to its last sample.
    bool isFinished() const { return !playing_ && !stream_; }

    void change(VoiceSettings settings) { settings_ = settings; }
    void stop();
    /// A paused voice holds its place, silent, until it goes on.
    void setPaused(bool paused) { paused_ = paused; }
    /// Moves on by a frame's length and keeps the device fed.
    void advance(float seconds);

private:
    class Stream;

    void feed();

    std::shared_ptr<const SoundClip> clip_;
    VoiceSettings settings_;
    const MixLevels& levels_;
    Ref<Object> anchor_;
    Vec3 place_{0};        ///< The anchor's last place in the world.
    double position_ = 0;  ///< Seconds into the clip; below 0 while it waits.
    bool playing_ = true;
    bool paused_ = false;
    std::unique_ptr<Stream> stream_;
};

}  // namespace platform
