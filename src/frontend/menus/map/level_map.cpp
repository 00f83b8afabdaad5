/*
 * Runs a level map from its creation to the moment it is left. onCreate binds the scene's objects
 * and draws the progress, onStart opens the door and dresses the figure, and onUpdate turns
 * presses and releases into named commands. What may happen at a given time hangs on two pieces of
 * shared state, makniPopup and `leaving`, which mapIsFree combines with the card shop. Choices
 * made here reach the next scene through StagesParser, so they have to be stored before that scene
 * is loaded.
 */
#include "frontend/menus/map/level_map.h"

#include "level/outfit.h"

namespace menus {
namespace {

constexpr float kOutfitDelay = 1;  ///< Seconds, for the shop to have started.

}  // namespace

void KameraMovement::describe(Type<KameraMovement>& type) {
    type.field("doleLevo", &KameraMovement::doleLevo);
    type.field("doleDesno", &KameraMovement::doleDesno);
    type.field("goreLevo", &KameraMovement::goreLevo);
    type.field("goreDesno", &KameraMovement::goreDesno);
    type.field("izmedjneTacke", &KameraMovement::izmedjneTacke);
    type.field("BonusNivoi", &KameraMovement::BonusNivoi);
    type.field("Televizori", &KameraMovement::Televizori);
    type.field("TutorialShopPrefab", &KameraMovement::TutorialShopPrefab);
    type.operation("RefreshScene", &KameraMovement::RefreshScene);
    type.operation("WatchVideoCallback", &KameraMovement::WatchVideoCallback);
    type.order(1);  // After the labels that it writes have built their outlines.
}

void KameraMovement::onCreate() {
    // A map that is opened directly, as with --scene, makes its own world current.
    const int shownWorld = scenes().currentIndex() - kFirstMapScene;
    // Scenes outside the range of maps leave the current world alone. The third map gives
    // currSetIndex 2 and currentWorld 3, as one counts from 0 and the other from 1.
    if (shownWorld >= 0 && shownWorld < kWorldCount) {
        StagesParser::currSetIndex = shownWorld;
        StagesParser::currentWorld = shownWorld + 1;
    }

    // makniPopup is static and outlives the map, so a state left by the previous one would block
    // this one.
    makniPopup = kNoPopup;
    frame.attach("BananaHolder/Bananas");
    const auto popup = [this](std::string_view holder) {
        return Popup(frame.root().child(holder).child("AnimationHolderGlavni"));
    };
    missionPopup = popup("MISSION HOLDER");
    unlockPopup = popup("UNLOCK HOLDER");
    videoPopup = popup("WATCH VIDEO HOLDER");
    rewardPopup = popup("REWARD HOLDER");
    holderMajmun = find("HolderMajmun");
    majmun = holderMajmun->child(0).child(0);
    // The camera gets its corners before placeFigure asks it to show the figure.
    view.attach({doleLevo->position(), doleDesno->position(), goreLevo->position(), goreDesno->position()});

    hideWatchedTelevisions();
    // InitLevels has to precede placeFigure, which needs its star total and may start a chest's
    // opening over what drawChests drew.
    InitLevels();
    placeFigure();
    keepMenuMusicPlaying();
}

void KameraMovement::onStart() {
    changeLanguage();
    if (Loading::Instance()) {
        startRoutine(Loading::Instance()->UcitanaScena(frame.camera(), Loading::kOnMap, 0));
    } else {
        openDoor(frame.door());
    }
    frame.showCounters();
    frame.pinCounters();
    wearStoredOutfit(*majmun);
    // The flag is taken and cleared together, so the delayed call is made for one map only.
    if (std::exchange(StagesParser::obucenSeLogovaoNaDrugojSceni, false)) {
        callLater(kOutfitDelay, &KameraMovement::MaliDelayPreNegoDaSePozoveCompareScoresShopDeo);
    }
}

void KameraMovement::MaliDelayPreNegoDaSePozoveCompareScoresShopDeo() {
    StagesParser::Instance()->ShopDeoIzCompareScores();
}

void KameraMovement::onUpdate() {
    frame.pinCounters();
    // The card shop reads the pointer and the back key itself.
    if (input().released(Key::Escape) && !cardShopIsOpen()) goBack();
    // Runs even while the card shop is open, but is then told that the map is not free.
    view.update(*this, mapIsFree());
    if (cardShopIsOpen()) return;

    if (input().pressed()) {
        const Ref<Object> picked = pickObject(frame.camera());
        // A press on nothing is recorded as an empty name, which replaces the name of the press
        // before.
        const std::string name = picked ? picked->name() : std::string();
        gesture.press(name);
        if (name.starts_with("Button_") || name == "ButtonBackToWorlds" || name == "ShopKucica") {
            pressedButton.press(*picked);
        }
    }
    // Not an else branch: a press and its release may fall into the same frame.
    if (input().released()) {
        pressedButton.release();
        const Ref<Object> released = pickObject(frame.camera());
        // The object may be null, so it is dereferenced only after isTap has accepted it.
        if (gesture.isTap(released, frame.camera())) runCommand(released->name());
    }
}

void KameraMovement::changeLanguage() {
    using Texts = LanguageManager;
    // The texts hang below the first child of "AnimationHolder", whatever its name is, so another
    // object must not be put in front of it.
    const auto write = [](const Popup& popup, std::string_view path, const std::string& text) {
        setText(popup.panel().child("AnimationHolder").child(0).child(path), text, Fit::Shrink);
    };
    setText(missionBoard().child("Text/Level No"), Texts::Level, Fit::Fill);
    setText(missionBoard().child("Text/MissionText"), Texts::Mission, Fit::Fill);
    write(unlockPopup, "Text/Title", Texts::BonusLevel);
    write(unlockPopup, "Text/Unlock", Texts::Unlock);
    write(unlockPopup, "Button_UnlockBonusYES/Text", Texts::Yes);
    write(unlockPopup, "Button_UnlockBonusNO/Text", Texts::No);
    write(videoPopup, "Title", Texts::WatchVideo);
    write(videoPopup, "Button_WatchVideoYES/Text", Texts::Yes);
    write(videoPopup, "Button_WatchVideoNO/Text", Texts::No);
    write(rewardPopup, "Title", Texts::Congratulations);
    write(rewardPopup, "Button_CollectReward/Text", Texts::Collect);
}

// Draws the map anew after the progress has changed from outside. It can run while a chest is
// opening, which is why openChest cancels its earlier call.
void KameraMovement::RefreshScene() {
    for (int index = 0; index < StagesParser::totalSets; ++index) {
        StagesParser::unlockedWorlds[index] = StagesParser::worldEarned(index);
        // The loop rises, so the highest earned world remains: with 0, 1 and 2 earned the result
        // is 2, and a map of world 3 is left.
        if (StagesParser::unlockedWorlds[index]) StagesParser::lastUnlockedWorldIndex = index;
    }
    if (StagesParser::lastUnlockedWorldIndex < world()) return UcitajOstrvo("All Maps");

    InitLevels();
    placeFigure();
    frame.showCounters();
    frame.showLoginReward();
    showVideoReward();
    // The texts are written again in case the language has changed along with the progress.
    changeLanguage();
    StagesParser::reloadTips();
}

void KameraMovement::openPopup(Popup& popup, PopupState state) {
    popup.open();
    makniPopup = state;
}

void KameraMovement::closePopup(Popup& popup) {
    popup.close(*this);
    // The state is reset whichever popup was closed, so a popup that is to follow must be opened
    // after this call.
    makniPopup = kNoPopup;
}

bool KameraMovement::mapIsFree() const {
    return makniPopup == kNoPopup && !cardShopIsOpen() && !leaving;
}

void KameraMovement::UcitajOstrvo(std::string scene) {
    // Set before the routine starts, so mapIsFree refuses further choices while the map is being
    // left.
    leaving = true;
    stopWalk();
    // Zero stands for "not at a chest". Without it the next visit could take the figure for one
    // coming back from a bonus level.
    StagesParser::pozicijaMajmuncetaNaMapi = Vec3(0);
    StagesParser::worldToFocus = world();
    StagesParser::vratioSeNaSvaOstrva = true;
    playSound(PlaySounds::Play_Button_GoBack);
    startRoutine(frame.leaveFor(std::move(scene)));
}

// The callers may still prepare the level while the door closes, since loading starts only after
// kDoorClosingTime.
Routine KameraMovement::closeDoorAndPlay() {
    leaving = true;
    closeDoor(frame.door());
    co_await seconds(kDoorClosingTime);
    scenes().load(kLoadingScene);
}

// Stores the map's scene even when `load` is false. An index without a scene is logged and the map
// stays.
Routine KameraMovement::PlayAndWaitForAnimation(bool load, int buildIndex) {
    co_await nextFrame();
    StagesParser::nivoZaUcitavanje = mapScene(world());
    if (!load) co_return;
    if (scenes().exists(buildIndex)) {
        scenes().load(buildIndex);
    } else {
        logWarning("There is no scene with build index {}", buildIndex);
    }
}

void KameraMovement::UvecavajBrojac() {
    // Cycles through 1 to 8: the initial 0 becomes 1, 7 becomes 8, and 8 returns to 1.
    angleIndex = angleIndex % 8 + 1;
}

}  // namespace menus
