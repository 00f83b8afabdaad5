#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/type.h"

namespace platform {

class Voice;

/// A clip's name: "jump" is assets/sounds/jump.ogg. As a scene field, it is checked when the scene loads.
struct SoundName {
    std::string name;  ///< Empty for no clip.
};

void parseValue(std::string_view text, SoundName& value);

/// Plays a clip. It falls silent when it stops being live, and cannot play until it is live again.
class AudioSource : public Component {
public:
    static void describe(Type<AudioSource>& type);

    /// From the start, even if it is playing already. Does nothing without a clip.
    void play();
    /// Plays another clip once, over whatever this source is playing, at its volume and pitch.
    void playOneShot(std::string_view clipName);
    /// One-shots too.
    void stop();
    /// Whether its own clip plays. The answer is the same with a sound device or without.
    bool isPlaying() const;

    const std::string& clip() const { return clip_.name; }
    bool loop() const { return loop_; }
    float volume() const { return volume_; }
    float pitch() const { return pitch_; }

    void setClip(std::string_view clipName);  ///< Holds from the next `play`.
    void setLoop(bool loop);
    void setVolume(float volume);
    void setPitch(float pitch);

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override { stop(); }
    void applySettings();

    SoundName clip_;
    bool loop_ = false;
    float volume_ = 1;
    float pitch_ = 1;
    bool playOnCreate_ = false;  ///< Plays by itself, and again whenever its object is activated anew.

    std::weak_ptr<Voice> voice_;
    std::vector<std::weak_ptr<Voice>> oneShots_;
};

}  // namespace platform
