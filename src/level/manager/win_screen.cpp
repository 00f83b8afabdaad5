// Winning: the score, the stars and the stored result.

#include "level/manager/level_manager.h"
#include "level/missions/mission_manager.h"
#include "level/progress/progress_store.h"
#include "level/progress/result_writer.h"
#include "level/sound/sound_bank.h"

namespace level {
namespace {

// Seconds.
constexpr float kQuickRunTime = 40;  ///< A win within this adds the three-star score.
constexpr float kConfettiDelay = 1.2f;
constexpr float kCountDelay = 2;
constexpr float kStarInterval = 0.25f;

constexpr float kBarSpeed = 0.5f;  ///< Lengths a second.
constexpr float kSecondStarShare = 0.7f;
constexpr int kNominalThreeStarScore = 500;  ///< Shown for a level that has none.
constexpr int kRatingStage = 5;              ///< From 0.

/// How much of the bar a score fills.
float barShare(int score) {
    // With a three-star score of 500, a score of 350 fills 0.7 of the bar and 800 is held at 1. In
    // a level without a three-star score a positive score fills the whole bar, and 0 still leaves
    // it empty.
    if (score <= 0) return 0;
    const int full = MissionManager::points3Stars;
    return full <= 0 ? 1 : clamp01(static_cast<float>(score) / static_cast<float>(full));
}

}  // namespace

// Once the level is decided, a further call returns at once. Otherwise the popups are closed
// first, and the rest is handed on: waitForStars counts the score, storeResult banks it and
// WaitForSave opens the exits.
void Manage::ShowWinScreen() {
    if (decided()) return;
    hasWon = true;
    pauseEnabled = false;
    measureTime = false;
    makniPopup = PopupState::None;
    setTimeScale(1);  // Also when a tutorial has opened in this very frame: the stars are counted in game time.
    closePausePopup();
    keepPlayingPopup.close(*this);
    if (Hero::current) Hero::current->stopOnWin();
    if (const Ref<Object> hero = tryFindTagged("Player")) hero->setActive(false);

    openWinPopup();
    // A bonus level skips the score and the stars, so its result is stored without any count.
    if (StagesParser::bonusLevel) return storeResult();

    setText(winHolder->child("Popup za WIN/Header za win popup/Text/Level No"), StagesParser::currStageIndex + 1);
    // Must come before waitForStars, which counts up to the pointsForDisplay that is set here.
    settleScore();
    StagesParser::ServerUpdate = 1;
    startRoutine(waitForStars());
}

void Manage::openWinPopup() {
    winHolder->setActive(true);
    PlaySounds::Stop_BackgroundMusic_Gameplay();
    playSound(PlaySounds::Play_Level_Completed_Popup);

    Object& results = *winHolder->parent();
    results.setPosition({Vec2(guiCamera->object().position()), results.position().z});
    results.get<Animator>().play("LevelWinLoseDolazak");
    winHolder->get<Animator>().play("LevelWinUlaz");
    callLater(kConfettiDelay, &Manage::OpaliPartikle);
}

void Manage::OpaliPartikle() {
    winHolder->child("../Partikli Level Finish Win").setActive(true);
}

// The quick-win addition comes first, so it reaches the display as well as the bank. With a
// three-star score of 500, 300 points in 35 seconds become 800; over a stored best of 650, 150 are
// left to bank. Against a best of 900, points becomes 900 and pointsToBank is left alone, while
// the display still shows the 800 of this run.
void Manage::settleScore() {
    if (aktivnoVreme <= kQuickRunTime) points += MissionManager::points3Stars;
    pointsForDisplay = points;

    const int best = StagesParser::record(StagesParser::currentLevel - 1).points;
    if (best < points) {
        pointsToBank = points - best;
    } else {
        points = best;
    }
}

// `star` runs from 1 to 3, since star - 1 picks the sound. A star already given is passed over, so
// waitForStars can ask again in each frame without replaying the effects.
void Manage::giveStar(int star) {
    if (starsGained >= star) return;
    starsGained = star;
    const Object& place = winHolder->child(fmt::format("Popup za WIN/Stars Polja {}", star));
    place.get<ClipPlayer>().play();
    place.child("Star Vatromet").setActive(true);
    playSound(std::array{PlaySounds::Play_GetStar, PlaySounds::Play_GetStar2, PlaySounds::Play_GetStar3}[star - 1]);
}

Routine Manage::waitForStars() {
    const Ref<Object> popup = winHolder->child("Popup za WIN");
    const int fullScore = MissionManager::points3Stars;
    setText(popup->child("ProgressBarHolder/3StarsPtsText"), fullScore > 0 ? fullScore : kNominalThreeStarScore);
    // Lowered before the result is stored, because WaitForSave goes on as soon as it finds the
    // flag raised.
    StagesParser::saving = false;
    co_await seconds(kCountDelay);

    const Ref<Object> bar = popup->child("ProgressBarHolder/ProgressBarPivot");
    const Ref<Object> score = popup->child("Polje za unos poena Na Level WIN/Points Number level win");
    const float target = barShare(pointsForDisplay);
    // The number and the bar arrive at about the same time.
    const float pointsPerFrame =
        target > 0 ? deltaTime() * static_cast<float>(pointsForDisplay) * kBarSpeed / target : 0;
    // The bar takes target / kBarSpeed seconds. For 350 points, a target of 0.7 and frames of 0.02
    // seconds that is 1.4 seconds, or 70 frames of 5 points each. The step is fixed here from one
    // frame's length, and is at least 1 so that the count ends even for a score of 0.
    const int step = std::max(1, static_cast<int>(pointsPerFrame));

    giveStar(1);
    float filled = 0;
    // Goes on until the bar has arrived and the number has passed its goal, which is why the text
    // is capped at pointsForDisplay.
    for (int shown = 0; filled < target || shown <= pointsForDisplay;) {
        if (filled >= kSecondStarShare) giveStar(2);
        shown += step;
        setText(*score, std::min(shown, pointsForDisplay));
        co_await nextFrame();
        filled = moveTowards(filled, target, deltaTime() * kBarSpeed);
        bar->setLocalScale({filled, bar->localScale().y, bar->localScale().z});
    }
    // The bar's last move comes after the test inside the loop, so the second star is tested once
    // more.
    if (filled >= kSecondStarShare) giveStar(2);
    if (filled == 1) giveStar(3);
    storeResult();
}

Routine Manage::waitForStars1() {
    StagesParser::saving = false;
    co_await seconds(kCountDelay);
    giveStar(1);
    co_await seconds(kStarInterval);
    if (static_cast<float>(points) >= static_cast<float>(MissionManager::points3Stars) * kSecondStarShare) {
        giveStar(2);
        co_await seconds(kStarInterval);
        if (points >= MissionManager::points3Stars) giveStar(3);
    }
    storeResult();
}

void Manage::storeResult() {
    // Banked in the frame that stores the record, so that one save holds the whole win.
    StagesParser::addMoney(coinsCollected);
    if (!StagesParser::bonusLevel) StagesParser::addBananas(bananas);
    // Banking the gain also sets it to 0, so that the same points are not added again by a later
    // call.
    StagesParser::addPoints(std::exchange(pointsToBank, 0));
    get<SetRandomStarsManager>().GoBack();
    startRoutine(WaitForSave());
}

// The three exits become tappable only after the saving flag has gone up, so the player cannot
// leave through them earlier.
Routine Manage::WaitForSave() {
    while (!StagesParser::saving) co_await nextFrame();
    StagesParser::saving = false;
    for (const char* exit : {"Button Mapa_Win", "Button Next_Win", "Button Restart_Win"}) {
        const Object& button = winHolder->child("Popup za WIN").child(exit);
        setTappable(button, true);
        button.get<Tint>().color = kWhite;
    }
    if (StagesParser::bonusLevel) co_return;

    // The index counts from 0, so 5 is the stage that the popup's header shows as 6.
    if (!prefs().has("AlreadyRated") && StagesParser::currStageIndex == kRatingStage) {
        ratePopup.open();
        makniPopup = PopupState::Rate;
    }
    // "The last level played".
    if (prefs().getInt("PoslednjiOdigranNivo") < StagesParser::currentLevel) {
        prefs().setInt("PoslednjiOdigranNivo", StagesParser::currentLevel);
        prefs().save();
    }
}

void Manage::closeRatePopup() {
    ratePopup.close(*this);
    makniPopup = PopupState::None;
}

void Manage::UnlockWorld(int world) {
    constexpr float kDesignedViewSize = 7.5f;
    Object& banner = child("WORLD UNLOCKED TURBO HOLDER");
    banner.child(fmt::format("WORLD UNLOCKED HOLDER/AllWorldPicturesHolder/WorldBg{}", world)).setActive(true);
    banner.child(fmt::format("WORLD UNLOCKED HOLDER/Number Holder/WorldNumber{}", world)).setActive(true);

    const Camera& camera = Camera::main();
    banner.setPosition(camera.object().position() + camera.object().rotation() * kForward * 2.0f);
    // A camera size of 7.5 keeps the scale as it is, and 9 multiplies it by 1.2.
    banner.setLocalScale(banner.localScale() * camera.size / kDesignedViewSize);
    banner.setActive(true);
}

}  // namespace level
