/*
 * Covers a change of scene in two halves. Before it, the curtain shows a tip, waits and loads the
 * scene that the shared StagesParser state calls for. After it, the new scene runs UcitanaScena,
 * which places the surviving curtain and hands over to a routine of the curtain's own: the tips
 * leave, the door opens and the object is destroyed.
 */
#include "level/loading/curtain.h"

#include "level/build_index.h"
#include "level/interface/door.h"
#include "level/progress/progress_store.h"
#include "level/sound/sound_bank.h"
#include "level/texts/language_manager.h"
#include "level/texts/text_effects.h"

namespace level {
namespace {

// Seconds.
constexpr float kReadingTime = 3;
// Has to cover the door's opening animation, as the curtain is destroyed when it is over.
constexpr float kOpeningTime = 1;
constexpr float kShutOnMapTime = 0.65f;
constexpr float kShutTime = 0.45f;

constexpr float kMapScale = 0.334f;
constexpr Vec3 kPlaceOnMap{9, -44.061f, -25.05859f};
constexpr Vec3 kPlaceOnOverview{82.20029f, -40.65633f, -25.05859f};
constexpr float kCameraDistance = 5;

}  // namespace

void Loading::describe(Type<Loading>& type) {
    type.field("door", &Loading::door);
    type.field("tips", &Loading::tips);
    type.field("loadingText", &Loading::loadingText);
    type.field("tipTitle", &Loading::tipTitle);
    type.field("tipText", &Loading::tipText);
    type.field("tipPicture", &Loading::tipPicture);
    type.field("pictures", &Loading::pictures);
}

void Loading::onStart() {
    persistAs(object(), "LOADING ZA BRISANJE");
    if (StagesParser::LoadingPoruke.empty()) StagesParser::reloadTips();
    PlaySounds::Stop_BackgroundMusic_Menu();
    PlaySounds::Stop_BackgroundMusic_Gameplay();
    startRoutine(loadNextLevel());
    showTip();
}

void Loading::showTip() {
    // A beginner's tip has the picture of its own number.
    const std::array beginners{LanguageManager::LoadingTip1, LanguageManager::LoadingTip2,
                               LanguageManager::LoadingTip3};
    // A loadingTip from 1 to 3 picks the tip of that number. Another value, such as the -1 that
    // UcitanaScena leaves, asks for a random one.
    const bool forBeginner = StagesParser::loadingTip >= 1 && StagesParser::loadingTip <= std::ssize(beginners);
    // Tip 1 also stands in when no tips are loaded, which keeps the index below within the array.
    int picture = forBeginner ? StagesParser::loadingTip : 1;
    std::string text = beginners[picture - 1];
    if (!forBeginner && !StagesParser::LoadingPoruke.empty()) {
        const int tip = randomInt(0, static_cast<int>(StagesParser::LoadingPoruke.size()));
        text = StagesParser::LoadingPoruke[tip];
        // The two lists run in parallel, so RedniBrojSlike needs an entry for each text.
        picture = StagesParser::RedniBrojSlike.at(tip);
    }

    setText(*loadingText, LanguageManager::Loading, Fit::Shrink);
    setText(*tipTitle, LanguageManager::Tip, Fit::Shrink);
    setText(*tipText, text, Fit::Shrink);
    // Picture numbers count from 1; one out of range leaves the sprite as it was.
    if (picture >= 1 && picture <= std::ssize(pictures)) tipPicture->image = pictures[picture - 1];
}

Routine Loading::loadNextLevel() {
    co_await seconds(kReadingTime);
    if (StagesParser::odgledaoTutorial == 0) {
        // Set before the load, so that while it stays 1 later curtains go on to the bonus or
        // random choice below.
        StagesParser::odgledaoTutorial = 1;
        if (StagesParser::nivoZaUcitavanje == kMainMenuScene) {
            StagesParser::nivoZaUcitavanje = 0;
            scenes().load(kMainMenuScene);
        } else {
            scenes().load("_World 1 Banana");
        }
    } else if (StagesParser::bonusLevel) {
        scenes().load("_Bonus Level Clouds");
    } else {
        // The range is symmetric about 0, so either world is about equally likely.
        scenes().load(randomFloat(-10, 10) > 0 ? "_World 1 Banana" : "_World 2 Banana");
    }
}

Routine Loading::UcitanaScena(Ref<Camera> camera, int skaliraj, float delay) {
    const Ref<Loading> self = this;  // The routine belongs to the caller.
    StagesParser::loadingTip = -1;
    // Placed before the delay, so that the curtain is already in position while it waits.
    const float doorDelay = place(*camera, skaliraj);
    co_await realSeconds(delay);
    // Started on the curtain itself, so that the opening does not depend on the caller's routine.
    self->startRoutine(openAndVanish(doorDelay));
}

float Loading::place(const Camera& camera, int placement) {
    switch (placement) {
        case kOnMap:
        case kOnOverview:
            object().setLocalScale(Vec3(kMapScale));
            object().setPosition(placement == kOnMap ? kPlaceOnMap : kPlaceOnOverview);
            return kShutOnMapTime;
        case kOnFinalScene:
            object().setPosition({0, 0, -5});
            door->get<Animator>().speed = 2;
            return 0;
        // Levels and the main menu come here: the curtain goes 5 units from the camera along
        // kForward, whichever way the camera is turned.
        default:
            object().setPosition(camera.object().position() + kCameraDistance * kForward);
            return kShutTime;
    }
}

Routine Loading::openAndVanish(float doorDelay) {
    tips->get<ClipPlayer>().play("Leave");
    // The head start of the tips over the door: 0.65 seconds on the maps, 0.45 in a level, none on
    // the final scene.
    co_await realSeconds(doorDelay);
    openDoor(*door);
    co_await realSeconds(kOpeningTime);
    object().destroy();
}

}  // namespace level
