#pragma once

#include <string>
#include <vector>

#include "kelvane/core/common.h"

namespace kelvane {

class Player;

/// What the stage needs of a checkpoint gate, which is a stage object of its own.
class Checkpoint {
public:
    virtual ~Checkpoint() = default;

    /// The gate's number, which the game manager keeps as the run's last checkpoint.
    virtual float checkpointNumber() const = 0;
};

/// What the stage needs of the water's air countdown.
class DrowningAlarm {
public:
    static inline Ref<DrowningAlarm> current;

    virtual ~DrowningAlarm() = default;

    /// True while the drowning countdown plays, when the stage's music keeps quiet.
    virtual bool drowning() const = 0;
};

enum class MusicVelocityModes { Normal, Fast, Boost };

/// One in every stage of the fast hero. It decides where the hero starts: where it is placed when the run enters the
/// stage, and at the last checkpoint passed when the stage is reloaded after a fall; it re-arms the gates that were
/// still armed and stores them when the stage is left. It plays the stage's music in three layers, normal, fast and
/// boost, that follow the hero's speed, and the boss's battle music until the boss dies and the goal ring shows.
///
/// Sources: stage.cpp (start and checkpoints), stage_music.cpp.
class Stage : public Behaviour {
public:
    static void describe(Type<Stage>& type);

    /// The hero of the running stage.
    static inline Ref<Player> player;

    static constexpr float kFastSpeed = 30;  ///< Units a second above which the fast layer plays.

    void StartBossBattle();
    /// The boss's message: the stage's music again, and the goal ring.
    void BossDied();

    std::string stageName = "test stage";
    std::string act = "act 1";
    std::vector<Ref<Object>> checkpoints;  ///< The gates, each with a `Checkpoint`, in a fixed order.
    Ref<Object> spawnPoint;                ///< Where the hero starts when no gate matches.
    MusicVelocityModes musicVelocityModes = MusicVelocityModes::Normal;
    bool playMusicOnStart = false;  ///< Off on the main road, where the level plays its own.
    /// The back key and the "Start" button pause the stage through the game manager; off on the main road, where the
    /// level has its own pause.
    bool pausing = false;
    SoundName start, loop, startFast, loopFast, startBoost, loopBoost;
    SoundName bossBattle;
    Ref<AudioSource> audioSource, audioSourceFast, audioSourceBoost;  ///< Added when the stage starts.
    Ref<Object> goalring;                                             ///< Shown when the boss dies.
    Ref<TextLabel> stageNameUI, actUI;

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;

    // stage.cpp
    /// Re-arms the stored gates, and gives the spawn point the pose of the one passed last.
    void restoreCheckpoints();
    void placeHero();
    /// A stage that lists no gates, such as one of the main road, takes its course's once the scene is there, and
    /// only then restores them and places the hero.
    void findTheCoursesGates();

    // stage_music.cpp
    void addMusicSources();
    void setUpMusic();
    void setUpLayer(AudioSource& source, const SoundName& intro, const SoundName& loopClip);
    void stopMusic();
    void followHeroSpeed();
    void readPause();
    void setVolumes(float normal, float fast, float boost);

    Vec3 spawnPosition_{0};
    bool placeAtStart_ = false;  ///< A reload of a stage that lists no gates places the hero when it starts.
    Quat spawnRotation_ = kNoRotation;
};

}  // namespace kelvane
