/*
 * Scrolls the camera sideways along a strip of islands, shows each world's progress and locks, and
 * loads a world's map when its unlocked island is tapped. Progress lives in `StagesParser`, which
 * `InitWorlds` both reads and updates. `showLocks` must follow `InitWorlds`, because it goes by
 * the unlocked flags and the clouds that the latter has settled. Each frame `onUpdate` scrolls
 * first and then looks at presses and taps; a nonzero `makniPopup` holds back dragging.
 */
#include "frontend/menus/overview/overview.h"

namespace menus {
namespace {

constexpr float kPixelsPerStep = 45;
constexpr float kDragShare = 0.75f;  ///< Of a step, while the finger is down; a glide takes all of it.
constexpr float kRebound = 0.04f;    ///< Units a frame, away from the strip's end.
constexpr float kCloudDelay = 1;     ///< Seconds.
constexpr float kLoginViewportX = 0.91f;
constexpr float kConfirmationScale = 1.2f;  ///< A popup's OK button grows under the finger.
constexpr float kWideAspect = 16.0f / 9;    ///< Narrower screens see the strip as wide as this one does.

constexpr std::string_view kLockDetails[] = {
    "Level Number",
    "Level Text",
    "Fields/BlueFields/BlueField2",
    "Fields/BlueFields/BlueField4",
    "Fields/BlueFields/WhiteFields/WhiteField2",
    "Fields/BlueFields/WhiteFields/WhiteField3",
    "Fields/TextField2",
    "Fields/Senka",
    "Fields/LastIslandIconHOLDER",
};

// Pointers and not copies, so that `changeLanguage` reads the texts as they are when it runs.
const std::string* const kWorldNames[kWorldCount] = {
    &LanguageManager::Corvella,     &LanguageManager::SavannaIsland, &LanguageManager::JungleIsland,
    &LanguageManager::TempleIsland, &LanguageManager::VolcanoIsland, &LanguageManager::FrozenIsland,
};

}  // namespace

void AllMapsManageFull::describe(Type<AllMapsManageFull>& type) {
    type.field("levo", &AllMapsManageFull::levo);
    type.field("desno", &AllMapsManageFull::desno);
    type.operation("RefreshScene", &AllMapsManageFull::RefreshScene);
    type.operation("IspisiBrojLevela", &AllMapsManageFull::IspisiBrojLevela);
    type.order(1);  // After the labels that it writes have built their outlines.
}

void AllMapsManageFull::onCreate() {
    // Without the key the first world counts as opened but not played, and a stored 1 clears that.
    // Other stored values leave the flag alone.
    if (!prefs().has("PrvoPokretanjeIgre")) StagesParser::openedButNotPlayed[0] = true;
    if (prefs().getInt("PrvoPokretanjeIgre") == 1) StagesParser::openedButNotPlayed[0] = false;

    frame.attach("Bananas");
    worlds = find("AllWorlds_holder");
    // Kept before `measureBounds` changes the camera's size, since that method scales from this
    // value.
    viewSize = Camera::main().size;
    measureBounds();
    InitWorlds();
    // Needs the bounds from `measureBounds`, as the move is clamped to them.
    moveCameraTo(island(StagesParser::worldToFocus).position().x);
}

void AllMapsManageFull::onStart() {
    makniPopup = 0;
    changeLanguage();
    if (Loading::Instance()) startRoutine(Loading::Instance()->UcitanaScena(frame.camera(), Loading::kOnOverview, 0));
    // The exchange uses up the flag, so the door opens once for each return.
    if (std::exchange(StagesParser::vratioSeNaSvaOstrva, false)) openDoor(frame.door());
    frame.showCounters();
    frame.showLoginReward();
    frame.pin("Social Login", kLoginViewportX);
    keepMenuMusicPlaying();
    showLocks();
}

void AllMapsManageFull::RefreshScene() {
    InitWorlds();
    frame.showCounters();
    frame.showLoginReward();
    showLocks();
    changeLanguage();
    StagesParser::reloadTips();
}

void AllMapsManageFull::InitWorlds() {
    for (int index = 0; index < StagesParser::totalSets; ++index) {
        const Set& set = StagesParser::SetsInGame.at(index);
        const Object& group = island(index);
        setText(group.child("TotalStars/Stars Number"), outOf(set.currentStarsInStageNEW, set.stagesOnSet * kMaxStars),
                Fit::Shrink);
        setText(group.child("LevelsHolder/LevelText"), LanguageManager::Level, Fit::Shrink);
        setText(group.child("LevelsHolder/LevelValue"), outOf(StagesParser::maxLevelNaOstrvu[index], set.stagesOnSet),
                Fit::Shrink);
        // The first world has no lock or clouds to set up.
        if (index == 0) continue;

        setText(lock(index).child("Stars Number"), set.starRequirement);
        setText(lock(index).child("Level Text"), LanguageManager::Level, Fit::Shrink);
        if (StagesParser::worldEarned(index)) {
            openWorld(index);
        } else if (StagesParser::currentStarsNEW >= set.starRequirement) {
            // Stars alone do not open a world: with enough of them but `worldEarned` false, it is
            // marked as locked. With too few stars the flag is left as it was.
            StagesParser::unlockedWorlds[index] = false;
        }
    }
    frame.showStars(StagesParser::currentStarsNEW, StagesParser::totalStars);
}

void AllMapsManageFull::openWorld(int index) {
    StagesParser::openLevel(levelSlot(index, 0));
    StagesParser::unlockedWorlds[index] = true;
    // `InitWorlds` goes upwards, so this ends on the highest open world.
    StagesParser::lastUnlockedWorldIndex = index;
    // The clouds part once; on a later pass the flag is spent and they are simply hidden.
    if (std::exchange(StagesParser::openedButNotPlayed[index], false)) {
        startRoutine(AnimacijaOblakaOstrvo(index));
    } else {
        clouds(index).setActive(false);
    }
}

Routine AllMapsManageFull::AnimacijaOblakaOstrvo(int index) {
    co_await seconds(kCloudDelay);
    clouds(index).child("CloudsMove").get<ClipPlayer>().play("CloudsOpenMap");
}

void AllMapsManageFull::showLocks() {
    bool firstLocked = true;
    for (int index = 1; index < StagesParser::totalSets; ++index) {
        const bool clouded = clouds(index).activeSelf();
        island(index).child("LevelsHolder").setActive(!clouded);
        // While its clouds are still parting, an unlocked world is clouded too. Its lock is left
        // alone, and its level count stays hidden until `IspisiBrojLevela` shows it.
        if (!clouded || StagesParser::unlockedWorlds[index]) continue;
        // With world 1 open and 2 to 5 locked, 2 gets the first call and 3 to 5 the second.
        std::exchange(firstLocked, false) ? UpaliOstrvce(index) : UgasiOstrvce(index);
    }
}

void AllMapsManageFull::showLockDetails(int index, bool shown) {
    for (const std::string_view detail : kLockDetails) lock(index).child(detail).setActive(shown);
}

void AllMapsManageFull::IspisiBrojLevela(int index) {
    island(index).child("LevelsHolder").setActive(true);
}

void AllMapsManageFull::changeLanguage() {
    setText(find("Coming Soon"), LanguageManager::ComingSoon, Fit::Fill);
    for (int index = 0; index < kWorldCount; ++index)
        setText(island(index).child("Title"), *kWorldNames[index], Fit::Shrink);
}

void AllMapsManageFull::onUpdate() {
    // Repeated each frame so that the counters follow a resized window.
    frame.pinCounters();
    // With a popup up, Escape only resets its state; it leaves the scene when there was none.
    if (input().released(Key::Escape) && std::exchange(makniPopup, 0) == 0) leaveForMenu();
    scroll();

    if (input().pressed()) {
        const Ref<Object> picked = pickObject(frame.camera());
        // An empty name records a press on nothing.
        gesture.press(picked ? picked->name() : std::string());
        if (picked && picked->name() == "ButtonBackToMenu") pressedButton.press(*picked);
        if (picked && picked->name() == "Button_CheckOK") pressedButton.press(*picked, kConfirmationScale);
    }
    if (!input().released()) return;
    // Done before the tap test, so that a button also springs back when the finger has slid off
    // it.
    pressedButton.release();
    const Ref<Object> released = pickObject(frame.camera());
    if (!gesture.isTap(released, frame.camera())) return;
    const std::string& name = released->name();
    const int index = parseInt(name).value_or(-1);
    // An island is named by its index and other names give -1, so the range test has to come
    // before the flag is looked up.
    if (index >= 0 && index < kWorldCount && StagesParser::unlockedWorlds[index]) UcitajOstrvo(index);
    if (name == "ButtonBackToMenu") leaveForMenu();
}

void AllMapsManageFull::UcitajOstrvo(int index) {
    StagesParser::currSetIndex = index;
    // Counted from 1, unlike the index: island 2 is world 3 and loads "_Mapa 3 Jungle".
    StagesParser::currentWorld = index + 1;
    StagesParser::zadnjiOtkljucanNivo = 0;
    playSound(PlaySounds::Play_Button_OpenWorld);
    startRoutine(frame.leaveFor(std::string(kMapScenes[index])));
}

void AllMapsManageFull::leaveForMenu() {
    playSound(PlaySounds::Play_Button_GoBack);
    scenes().load(kMainMenuScene);
}

// On a screen narrower than 16:9 the strip is seen from farther away, so that the locks and labels of the islands
// beside the one in view are no more cut by the screen's edges than they are at 16:9.
void AllMapsManageFull::measureBounds() {
    Camera& camera = Camera::main();
    // Scales the stored size and not the current one, so repeated calls do not add up. A 4:3
    // screen gets 1.33 times the size; one wider than 16:9 keeps it.
    camera.size = viewSize * std::max(1.0f, kWideAspect / camera.aspect());
    // Read after the size is set, because the half extents depend on it.
    const float halfWidth = camera.halfExtents().x;
    levaGranica = levo->position().x + halfWidth;
    desnaGranica = desno->position().x - halfWidth;
}

void AllMapsManageFull::scroll() {
    const float pointerX = input().pointer().x;
    const float x = Camera::main().object().position().x;
    if (input().pressed()) {
        released = false;
        // Without this the first frame of a press would drag by the distance from the last press.
        startX = pointerX;
        measureBounds();  // The window may have been resized.
    }
    if (input().held() && makniPopup == 0) {
        // The exchange makes this frame's pointer the next one's start. A move of 90 pixels is 2
        // steps, so the camera goes 1.5 units the other way.
        pomerajX = (pointerX - std::exchange(startX, pointerX)) / kPixelsPerStep;
        moved |= pomerajX != 0;
        moveCameraTo(x - kDragShare * pomerajX);
    }
    if (released && std::abs(pomerajX) > kGlideRest) {
        const bool atLeftEnd = x <= levaGranica + kGlideEdge;
        if (bounce && (atLeftEnd || x >= desnaGranica - kGlideEdge)) {
            // The camera moves by the negative of this, so the left end sends it right and the
            // right end left. With the friction the rebound covers about half a unit in all.
            pomerajX = atLeftEnd ? -kRebound : kRebound;
            // Spent at the first edge, or the rebound would be started afresh each frame near it.
            bounce = false;
        }
        moveCameraTo(x - pomerajX);
        pomerajX *= kGlideFriction;
    }
    // Comes after the glide, which so begins a frame after the release. A press that moved nothing
    // starts none.
    if (input().released() && std::exchange(moved, false)) released = bounce = true;
}

// The strip's start position, drags and glides all pass through this clamp, so none of them can
// show what lies beyond the strip's ends.
void AllMapsManageFull::moveCameraTo(float x) const {
    Camera::main().object().setX(clamp(x, levaGranica, desnaGranica));
}

void OpeningClouds::describe(Type<OpeningClouds>& type) {
    type.field("overview", &OpeningClouds::overview);
    type.field("world", &OpeningClouds::world);
    type.operation("IspisiBrojLevela", &OpeningClouds::IspisiBrojLevela);
}

}  // namespace menus
