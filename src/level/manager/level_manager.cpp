// The level's start, its clock and its counters.

#include "level/manager/level_manager.h"

#include "level/interface/door.h"
#include "level/loading/curtain.h"
#include "level/missions/mission_manager.h"
#include "level/progress/progress_store.h"
#include "level/sound/sound_bank.h"
#include "level/texts/language_manager.h"

namespace level {
namespace {

// Must stay in ascending order of time, because `runClock` walks it with a single index.
// Difficulty becomes 11 after 55 seconds of play and 16 after 70.
constexpr struct {
    float time;  ///< Seconds of active play.
    int difficulty;
} kDifficultyRaises[] = {{55, 11}, {70, 16}};

constexpr float kCurtainDelay = 0.5f;  ///< Seconds.
constexpr float kNarrowAspect = 1.4f;  ///< Up to here, three missions need a smaller display.

// The scale and position apply to the whole display; the missions' position is local to it.
struct DisplayLayout {
    float scale;
    Vec3 position;
    Vec3 missionsPosition;
};
constexpr DisplayLayout kRoomyDisplay{1, {0, 13.5f, 5}, {0, 0, 0}};
constexpr DisplayLayout kCrowdedDisplay{0.91f, {-1.2f, 13.5f, 5}, {1.6f, 0, 0}};

/// By `MissionKind`; none where the total is worked out.
constexpr std::array<int*, kMissionKindCount> kCounters = {&Manage::robot_walkKilled,
                                                           &Manage::robot_flyKilled,
                                                           &Manage::robot_rollKilled,
                                                           &Manage::gorillasKilled,
                                                           &Manage::fly_GorillasKilled,
                                                           &Manage::koplje_GorillasKilled,
                                                           nullptr,
                                                           &Manage::coinsCollected,
                                                           nullptr,
                                                           &Manage::barrelsSmashed,
                                                           &Manage::redDiamonds,
                                                           &Manage::blueDiamonds,
                                                           &Manage::greenDiamonds};

/// Half the view's height: a narrower screen shows more above and below, so that it still shows enough ahead.
float viewSizeFor(float aspect) {
    // A 4:3 screen (about 1.33) gets 18, a 16:9 screen (about 1.78) gets 15, and exactly 3:2 gets
    // the value midway between them.
    return aspect < 1.5f ? 18 : aspect > 1.5f ? 15 : 16.5f;
}

}  // namespace

void Manage::describe(Type<Manage>& type) {
    type.field("keepPlayingCount", &Manage::keepPlayingCount);
    type.field("PowerUp_doubleCoins", &Manage::PowerUp_doubleCoins);
    type.field("cardHolder", &Manage::cardHolder);
    type.field("cards", &Manage::cards);
    type.field("coinMagnet", &Manage::coinMagnet);

    type.operation("ShowWinScreen", &Manage::ShowWinScreen);
    type.operation("showFailedScreen", &Manage::showFailedScreen);
    type.operation("ShowKeepPlayingScreen", &Manage::ShowKeepPlayingScreen);
    type.operation("showPickPowers", &Manage::showPickPowers);
    type.operation("CoinAdded", &Manage::CoinAdded);
    type.operation("RemoveFog", &Manage::RemoveFog);
    type.operation("pustiAnimacijuBlinkanja", &Manage::pustiAnimacijuBlinkanja);
    type.operation("backToMenu", &Manage::backToMenu);
    type.operation("restartLevel", &Manage::restartLevel);
    type.operation("unPause", &Manage::unPause);
    type.operation("waitForStars1", &Manage::waitForStars1);
    type.operation("UnlockWorld", &Manage::UnlockWorld);

    // After whatever places the hero and its camera, and after the level assembly has set the missions.
    type.order(10);
}

// Gathers the scene objects that the other methods rely on and clears the counters. `instance` is
// set here, and the static `addPoints` and `addCoins` test it before they touch the display.
void Manage::onCreate() {
    instance = this;
    guiCamera = find("GUICamera").get<Camera>();
    goScreen = child("GO screen").child(0);
    const Object& pointsLabel = child("Gameplay Scena Interface/_TopLeft/PTS/PTS Number");
    pointsText = pointsLabel.get<TextLabel>();
    pointsEffects = pointsLabel.get<TextMeshEffects>();
    coinsCollectedText = child("Gameplay Scena Interface/_TopLeft/Coins/CoinsGamePlayText").get<TextLabel>();

    pausePopup = Popup(find("PAUSE HOLDER").child(0));
    keepPlayingPopup = Popup(find("Keep Playing HOLDER").child(0));
    ratePopup = Popup(find("RATE HOLDER").child(0));
    const Object& results = find("Level Win_Lose SCENA");
    loseHolder = results.child("Popup za LOSE HOLDER");
    // `leaveFor` keeps `bonusLevel` when the same scene is loaded again, so a restarted bonus
    // level still picks the bonus popup.
    winHolder = results.child(StagesParser::bonusLevel ? "Popup za WIN HOLDER_BONUS" : "Popup za WIN HOLDER");

    Camera::main().size = viewSizeFor(Camera::main().aspect());
    if (PlaySounds::musicOn) {
        PlaySounds::Play_BackgroundMusic_Gameplay();
        PlaySounds::Stop_Level_Failed_Popup();
    }

    // The counters are static and outlive the scene, so without this a restarted level would begin
    // with the last run's totals. Coins are cleared through `kCounters`, which leaves only these
    // two to be named. The null entries there stand for totals that have no counter of their own.
    points = bananas = 0;
    for (int* counter : kCounters) {
        if (counter) *counter = 0;
    }
}

void Manage::onStart() {
    pauseEnabled = false;
    writeTexts();
    if (const Ref<Loading> curtain = Loading::Instance()) {
        startRoutine(curtain->UcitanaScena(guiCamera, Loading::kInLevel, kCurtainDelay));
    } else {
        openDoor(child(kDoorPath));  // A restart comes straight from behind the level's own door.
    }
    loseHolder->setActive(false);
    winHolder->setActive(false);

    // Without a level assembly nothing else has set the missions. They must be known before the
    // next two lines, since the number of missions decides the layout.
    if (!LevelAssembly::current) MissionManager::setLevelMissions();
    threeMissions = MissionManager::NumberOfQuests == 3;
    fitDisplayToScreen();
    // `markFirstLevelPlayed` stores this flag when the first level is left after a win, so the
    // banana holder is shown only until then.
    if (scenes().currentName() == "_Tutorial Level" && prefs().has("VecPokrenuto")) {
        find("Banana_collect_Holder").setActive(false);
    }
}

void Manage::writeTexts() {
    using Texts = LanguageManager;
    // The stage index counts from zero: index 4 is shown as level 5.
    const std::string level = StagesParser::bonusLevel
                                  ? Texts::BonusLevel
                                  : fmt::format("{} {}", Texts::Level, StagesParser::currStageIndex + 1);
    // The prompt is fitted by itself first. The second call reads the label back and adds the
    // level on a line of its own, so the level's name takes no part in that fit.
    setText(*goScreen, Texts::TapScreenToStart, Fit::Shrink);
    setText(*goScreen, goScreen->get<TextLabel>().text + "\n" + level);

    const Object& winHeader = winHolder->child("Popup za WIN/Header za win popup/Text");
    setText(winHeader.child("Level"), StagesParser::bonusLevel ? Texts::BonusLevel : Texts::Level, Fit::Fill);
    setText(winHeader.child("Completed"), Texts::Completed, Fit::Fill);
    setText(loseHolder->child("Popup za LOSE/Header za LOSE popup/Text/Level Failed"), Texts::LevelFailed, Fit::Fill);
    setText(pausePopup.panel().child("AnimationHolder/PAUSE PopUp/PauseText"), Texts::Pause, Fit::Fill);
    setText(offer().child("Text/Keep Playing"), Texts::KeepPlaying, Fit::Fill);

    const Object& rate = ratePopup.panel().child("AnimationHolder/Popup za Rate");
    setText(rate.child("Title"), Texts::RateThisGame, Fit::Shrink);
    setText(rate.child("Question"), Texts::DoYouLikeOurGame, Fit::Shrink);
    setText(rate.child("RateButtonYES/Text"), Texts::Yes, Fit::Shrink);
    setText(rate.child("RateButtonNO/Text"), Texts::No, Fit::Shrink);
}

// Runs at the start and again whenever the screen size changes. It notes the size it worked for,
// which `onUpdate` compares on each frame.
void Manage::fitDisplayToScreen() {
    fittedScreen = screenSize();
    // With three missions, an aspect of 1.33 takes the crowded layout and 1.6 the roomy one. Fewer
    // missions take the roomy one at any aspect.
    const bool crowded = threeMissions && guiCamera->aspect() <= kNarrowAspect;
    const DisplayLayout& layout = crowded ? kCrowdedDisplay : kRoomyDisplay;
    Object& display = child("Gameplay Scena Interface");
    display.setLocalScale(Vec3(layout.scale));
    display.setLocalPosition(layout.position);
    display.child("_TopMissions").setLocalPosition(layout.missionsPosition);
    // The corners are placed last, because scaling or moving the display carries its children
    // along and would pull them off the view's edges.
    display.child("_TopLeft").setX(guiCamera->viewportToWorld({0, 0, 0}).x);
    display.child("_TopRight").setX(guiCamera->viewportToWorld({1, 1, 0}).x);
}

void Manage::onUpdate() {
    if (screenSize() != fittedScreen) {
        Camera::main().size = viewSizeFor(Camera::main().aspect());
        fitDisplayToScreen();
    }
    // Play starts by itself on the first update, except on a boss stage, where it waits until a
    // key or a tap dismisses the start prompt.
    if (!StagesParser::bossStage) startPlay();
    runClock();
    // Once the door is closing, no more input is read. Releasing the button here keeps one that
    // was held at that moment from staying shrunk.
    if (leaving) return pressedButton.release();
    readKeys();
    readPointer();
}

// Called on every frame outside boss stages and also by `dismissStartPrompt`; `pocniVreme` lets
// only the first call through.
void Manage::startPlay() {
    if (pocniVreme) return;
    pocniVreme = true;
    // Pausing was off since `onStart`. It stays off if the level has already been won or is being
    // left.
    pauseEnabled = !decided();
    setTimeScale(1);

    Object& prompt = child("GO screen");
    prompt.get<ClipPlayer>().play();
    // Distance is measured only in an ordinary level, after the first tutorial stage, and when the
    // played record asks for a distance.
    if (!StagesParser::bonusLevel && StagesParser::odgledaoTutorial > 0 &&
        MissionManager::playedRecord().distance > 0) {
        prompt.get<Collider3D>().setEnabled(true);
        if (Hero::current) Hero::current->startMeasuringDistance();
    }
}

// The text is taken out of the prompt and hidden by itself, while the prompt's own clip is left to
// `startPlay`. Hiding it also tells `readKeys` that there is no prompt left to answer.
void Manage::dismissStartPrompt() {
    goScreen->setParent(object());
    goScreen->setActive(false);
    startPlay();
}

void Manage::runClock() {
    // `measureTime` is false while the offer to keep playing is up, so that wait does not bring
    // the next raise nearer.
    if (!pocniVreme || !measureTime) return;
    aktivnoVreme += deltaTime();
    // A loop and not a single test, so that one long frame can pass several raises: from 54 to 71
    // seconds it sets 11 and then 16. The index moves on even without a level assembly, otherwise
    // the loop would not end.
    while (povecanaTezina < std::size(kDifficultyRaises) && aktivnoVreme >= kDifficultyRaises[povecanaTezina].time) {
        if (LevelAssembly::current) LevelAssembly::current->setDifficulty(kDifficultyRaises[povecanaTezina].difficulty);
        ++povecanaTezina;
    }
}

void Manage::addPoints(int amount) {
    // Works without an instance too: the points are then still added, and shown if there is a
    // label.
    if (instance && instance->hasWon) return;
    points += amount;
    if (pointsText) setText(*pointsText, points);
}

void Manage::addCoins(int amount) {
    if (instance && instance->hasWon) return;
    coinsCollected += amount;
    if (instance) setText(*instance->coinsCollectedText, coinsCollected);
    // The mission is given the new total, not the amount just added.
    MissionManager::CoinEvent(coinsCollected);
}

// Raises the counter first and reports the new total. With two blue diamonds already counted, the
// third red one reports 3 to the red mission and 5 to the one for any colour.
void Manage::count(MissionKind kind) {
    int* counter = kCounters[static_cast<int>(kind)];
    // Reached for the kinds whose entry in `kCounters` is null; their totals have to be reported
    // in another way.
    if (!counter) fail("that kind of mission is not counted one by one");
    MissionManager::report(kind, ++*counter);
    // Relies on the three diamond colours being the last kinds in `MissionKind`. A kind added
    // after them would be taken for a diamond.
    if (kind >= MissionKind::RedDiamonds) MissionManager::DiamondEvent(redDiamonds + blueDiamonds + greenDiamonds);
}

// Adds 2 while the double coins are active and 1 otherwise. The amount comes from `coinValue`, not
// from the caller.
void Manage::CoinAdded() {
    coinsCollected += coinValue();
    setText(*coinsCollectedText, coinsCollected);
}

void Manage::RemoveFog() {
    Camera::main().object().get<Animator>().play("FogOfWar_Remove");
}

}  // namespace level
