#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/voice.h"
#include "platform/scene/type.h"

namespace platform {

/// A clip's name: "jump" is assets/sounds/jump.ogg. As a scene field, it is checked when the scene loads.
struct SoundName {
    std::string name;  ///< Empty for no clip.
};

void parseValue(std::string_view text, SoundName& value);
/// A group's name, or part of one: "Music".
void parseValue(std::string_view text, MixerGroup& value);

/// Plays a clip, through one of the mixer's groups. A spatial source is heard from its object's place, relative to
/// the main camera; a plain one is heard the same wherever it is. It falls silent when it stops being live, and
/// cannot play until it is live again.
class AudioSource : public Component {
public:
    static void describe(Type<AudioSource>& type);

    /// From the start, even if it is playing already. Does nothing without a clip.
    void play();
    /// The same after `seconds` of sound, during which it counts as playing already.
    void playDelayed(float seconds);
    /// The same at a time of the mixer's clock; a time passed starts at once.
    void playScheduled(double clockTime);
    /// Plays another clip once, over whatever this source is playing, at its volume and pitch.
    void playOneShot(std::string_view clipName);
    /// One-shots too.
    void stop();
    /// Holds its clip and one-shots where they are, silent, until `unpause`; `play` starts anew.
    void pause();
    void unpause();
    /// Whether its own clip plays or waits to, and is not paused. The answer is the same with a sound device or
    /// without.
    bool isPlaying() const;

    const std::string& clip() const { return clip_.name; }
    bool loop() const { return loop_; }
    float volume() const { return volume_; }
    float pitch() const { return pitch_; }
    MixerGroup group() const { return group_; }
    bool spatial() const { return spatial_; }

    void setClip(std::string_view clipName);  ///< Holds from the next `play`.
    void setLoop(bool loop);
    void setVolume(float volume);
    void setPitch(float pitch);
    // These hold from the next `play` or one-shot.
    void setGroup(MixerGroup group) { group_ = group; }
    void setSpatial(bool spatial) { spatial_ = spatial; }
    /// Metres: full volume within `nearest`, fading with distance, and no fainter beyond `farthest`.
    void setDistances(float nearest, float farthest);

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override { stop(); }
    void start(float delay);
    void setPaused(bool paused);
    VoiceSettings settings() const;
    void applySettings();

    SoundName clip_;
    bool loop_ = false;
    float volume_ = 1;
    float pitch_ = 1;
    bool playOnCreate_ = false;  ///< Plays by itself, and again whenever its object is activated anew.
    MixerGroup group_ = MixerGroup::Master;
    bool spatial_ = false;
    float nearest_ = 1;
    float farthest_ = 500;

    std::weak_ptr<Voice> voice_;
    std::vector<std::weak_ptr<Voice>> oneShots_;
};

}  // namespace platform
