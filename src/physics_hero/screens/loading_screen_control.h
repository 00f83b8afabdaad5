#pragma once

#include "physics_hero/common.h"
#include "platform/text/text_label.h"

namespace roller {

/// The screen shown while a stage loads. The stage is loaded beside it, and once the stage has said that it is there
/// the screen plays its way out and unloads itself, leaving the stage alone.
class LoadingScreenControl : public Behaviour {
public:
    static void describe(Type<LoadingScreenControl>& type);

    int count = 0, endCount = 0;  ///< Fixed steps since the screen opened, and since the stage arrived.
    bool over = false;
    Ref<Animator> Anim;
    int LoadingStart = 1;  ///< The step in which the stage starts loading.
    int LevelToLoad = 0;
    Ref<TextLabel> StageName1txt, StageName2txt;

    /// The stage to load, among the hero's own scenes; set by the stage select.
    static inline int StageToLoad = 3;
    /// Raised by the stage when it has arrived.
    static inline bool StageLoaded = false;
    /// The two lines of the stage's name.
    static inline std::string StageName1, StageName2;

    static constexpr int kOutroStep = 10;  ///< Steps after the stage arrives; the screen starts playing its way out.
    static constexpr int kLeaveStep = 61;  ///< And is unloaded.

private:
    void onStart() override;
    void onFixedUpdate() override;
};

/// Placed in every stage: tells the loading screen that the stage has arrived.
class CheckIfLoaded : public Behaviour {
public:
    static void describe(Type<CheckIfLoaded>&) {}

private:
    void onStart() override { LoadingScreenControl::StageLoaded = true; }
};

}  // namespace roller
