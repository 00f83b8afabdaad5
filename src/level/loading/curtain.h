#pragma once

#include "level/common.h"

namespace level {

/// The closed door of the loading scene. It shows a tip, chooses the gameplay scene and outlives that one load; the
/// new scene then has it open:
///
///     if (Loading::Instance()) startRoutine(Loading::Instance()->UcitanaScena(camera, Loading::kOnMap, 0));
class Loading : public Behaviour {
public:
    enum Placement { kInLevel = 1, kOnMap, kOnOverview, kOnMainMenu, kOnFinalScene };

    static void describe(Type<Loading>& type);
    static Ref<Loading> Instance() { return cachedOrFound(instance); }

    /// "Scene loaded": puts the curtain where `skaliraj` (a `Placement`) says, opens it and destroys it. It keeps to
    /// real time, so that a pause cannot leave the screen covered.
    Routine UcitanaScena(Ref<Camera> camera, int skaliraj, float delay);

private:
    void onCreate() override { instance = this; }
    void onStart() override;
    void showTip();
    Routine loadNextLevel();
    Routine openAndVanish(float doorDelay);

    /// Returns the seconds that the door then stays shut.
    float place(const Camera& camera, int placement);

    static inline Ref<Loading> instance;

    Ref<Object> door;
    Ref<Object> tips;  ///< The board that holds the rest.
    Ref<TextLabel> loadingText;
    Ref<TextLabel> tipTitle;
    Ref<TextLabel> tipText;
    Ref<Sprite> tipPicture;
    std::vector<Image> pictures;  ///< By a tip's picture number, from 1.
};

}  // namespace level
