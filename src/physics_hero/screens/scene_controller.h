#pragma once

#include "physics_hero/common.h"

namespace roller {

class PlayerMotor;

/// Lives from the first scene that holds one for the rest of the run, and opens the stage select. The scenes keep it
/// out of the stage select itself, which it would otherwise open again and again.
class SceneController : public Behaviour {
public:
    static void describe(Type<SceneController>& type);

    /// Opens the stage select, in place of every scene.
    static void LoadGameplay();
    /// Opens the loading screen over the scenes that are open, to bring in stage `index`.
    static void LoadStageLoading(int index);
    /// Swaps the stage loaded last by this for stage `index`.
    static void LoadStage(int index);

    static inline Ref<SceneController> Instance;
    static inline int LastLoadedLevel = -1;  ///< None yet.
    Ref<PlayerMotor> Player;

private:
    void onCreate() override;
};

/// Opens the loading screen for the first stage as soon as its scene starts: a quick way into a stage.
class DebugLoadStage : public Behaviour {
public:
    static void describe(Type<DebugLoadStage>&) {}

    static constexpr int kStage = 3;

private:
    void onStart() override { SceneController::LoadStageLoading(kStage); }
};

}  // namespace roller
