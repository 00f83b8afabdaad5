#pragma once

#include "kelvane/stage/set_objects/oriskel_object.h"

namespace kelvane {

/// The goal: the hero who touches it is stopped, the ring shrinks away, the screen fades to black and the stage's
/// menu loads. The run's checkpoint is cleared, so that the next visit starts from the beginning.
class GoalRing : public OriskelObject {
public:
    static void describe(Type<GoalRing>& type);

    /// The hero's state while the ring holds it: nothing moves it.
    void StateStart() {}
    void State() {}
    void StateEnd() {}

    static constexpr std::string_view kMenuScene = "MainMenu";

    bool IsMessageOn = false;
    float Radius = 4;
    Vec3 ResultPosition{0};
    float SENumber = 6;
    float AddRange = 0;
    float BossKeyType = 3;
    bool IsMessageON = false;
    Ref<Object> goalRingMesh;  ///< Spins.
    SoundName sound;
    bool get = false;
    Ref<AudioSource> audioSource;

protected:
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter3D(Collider3D& other) override;
};

}  // namespace kelvane
