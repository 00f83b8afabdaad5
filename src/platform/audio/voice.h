#pragma once

#include <memory>

#include "platform/audio/sound_clip.h"

namespace platform {

struct VoiceSettings {
    bool loop = false;
    float volume = 1;  ///< Linear, from 0 to 1.
    float pitch = 1;   ///< Playback speed; 2 is an octave up.
};

/// One playing of a clip.
///
/// Its position is counted in the game's own time and never asked of the device, so the game plays the same with
/// sound or without.
class Voice {
public:
    /// An audible voice needs a current OpenAL context for all its life.
    Voice(std::shared_ptr<const SoundClip> clip, VoiceSettings settings, bool audible);
    ~Voice();

    bool isPlaying() const { return playing_; }
    /// Stopped, or played out and heard to its last sample.
    bool isFinished() const { return !playing_ && !stream_; }

    void change(VoiceSettings settings) { settings_ = settings; }
    void stop();
    /// Moves on by a frame's length and keeps the device fed.
    void advance(float seconds);

private:
    class Stream;

    void feed();

    std::shared_ptr<const SoundClip> clip_;
    VoiceSettings settings_;
    double position_ = 0;  ///< Seconds into the clip.
    bool playing_ = true;
    std::unique_ptr<Stream> stream_;
};

}  // namespace platform
