#pragma once

#include "kelvane/core/common.h"
#include "kelvane/core/stage.h"

namespace kelvane {

/// The hero's air under water, on the game manager's object: after every 10 s of continuous diving a warning plays,
/// the same one twice, then the urgent one, then the countdown; the stage's music stays off from then on until the
/// count is reset, by surfacing or a breath. Also muffles the game's sound while the camera is under water.
///
/// A new stage starts with the air full and the sound open, whatever the last one left.
class UnderwaterManager : public Behaviour, public DrowningAlarm {
public:
    static void describe(Type<UnderwaterManager>& type);

    static inline Ref<UnderwaterManager> instance;

    static constexpr float kWarningInterval = 10;  ///< Seconds of game time between warnings.
    static constexpr int kCountdownPlayed = 4;     ///< The alert state once the countdown has played.
    static constexpr float kMuffledCutOff = 800;   ///< Hz, of the "Lowpass" filter under water.
    static constexpr float kOpenCutOff = 22'000;

    void UnderwaterStart();
    void UnderwaterEnd();
    void UnderwaterReset();

    bool drowning() const override { return underwaterAlertState == kCountdownPlayed; }

    SoundName underwaterAlert1;     ///< The first and second warning.
    SoundName underwaterAlert2;     ///< The third.
    SoundName underwaterCountdown;  ///< The fourth and last.
    int underwaterAlertState = 0;   ///< Warnings played since the last reset, 0 to 4.
    float underwaterTimer = 0;      ///< Game time from which the next 10 s count.
    Ref<AudioSource> audioSource;

private:
    void onCreate() override;
    void onDestroy() override;
    void onFixedUpdate() override { startOfStage(); }
    void onUpdate() override;
    /// Clears what a stage left behind when another one has begun.
    void startOfStage();

    int sceneId_ = 0;
};

/// On the camera beside its underwater filter: the filter is on, and the sound muffled, while the camera is inside
/// a trigger tagged "Underwater".
class EnableUnderwater : public Behaviour {
public:
    static void describe(Type<EnableUnderwater>& type);

    Ref<Component> underwater;  ///< The camera's `UnderwaterEffect`.

private:
    void onStart() override;
    void onTriggerEnter3D(Collider3D& other) override;
    void onTriggerExit3D(Collider3D& other) override;
};

/// Bubbles that stream from their object only while it is under water.
class UnderwaterBubble : public Behaviour {
public:
    static void describe(Type<UnderwaterBubble>&) {}

private:
    void onTriggerEnter3D(Collider3D& other) override;
    void onTriggerExit3D(Collider3D& other) override;
};

}  // namespace kelvane
