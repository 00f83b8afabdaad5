// The main menu's settings panel, its sound switches and resets, and the leaderboard.

#include "frontend/menus/main_menu/main_scene.h"
#include "level/progress/progress_store.h"
#include "level/sound/sound_bank.h"
#include "level/texts/language_manager.h"

namespace menus {
namespace {

// A list is switched on only when its board has had time to arrive, so that it is not swiped on
// the way.
constexpr float kListDelay = 1;       ///< Seconds from a board's slide until its swipe list is switched.
constexpr float kPanelSlide = 0.35f;  ///< Seconds of the settings panel's slide out.

/// The home buttons in the screen's corners, which the settings panel's back arrow can land on at narrow screens.
constexpr std::string_view kCornerButtons[] = {"Exit Button", "Custumization", "FreeCoins", "Kovceg"};

// The size is made positive because a box may have negative sides, which would swap min and max
// and spoil the overlap test. The result is in world space.
Bounds tapArea(const Object& object) {
    const auto& box = object.get<BoxCollider>();
    return Bounds::around(box.center(), glm::abs(box.size())).transformed(object.matrix());
}

// Depth is ignored, and edges that merely touch do not count: spans 0 to 2 and 2 to 4 do not
// overlap.
bool overlapOnScreen(const Bounds& a, const Bounds& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

void playClip(const Object& object, std::string_view clip) {
    object.get<ClipPlayer>().play(clip);
}

void showMark(const Object& row, bool shown) {
    row.child("Shop Tab Element Selected").get<Renderer>().setEnabled(shown);
}

}  // namespace

void MainScene::openSettings() {
    playClip(*settingsPanel, "SettingsDolazak");
    makeRoomForBackArrow();
    PrikaziSettings();
}

// Where the screen is narrow the arrow comes to rest on a corner button: that button steps aside until the panel has
// slid away again, so that no badge or half a button peeps out from under the arrow.
void MainScene::makeRoomForBackArrow() {
    // If the panel is opened again before the delayed call has run, the buttons hidden last time
    // are shown first, so that they are tested afresh and not listed twice.
    bringBackHomeButtons();
    // The panel comes to rest at x 0 and z 0 of its parent, at its present height.
    const Vec3 resting = transformPoint(settingsPanel->parent()->matrix(), {0, settingsPanel->localPosition().y, 0});
    // The arrow is measured where it is now and moved by the rest of the way: a panel at x -20
    // that will rest at 0 shifts the box by 20.
    const Vec3 slide = resting - settingsPanel->position();
    Bounds arrow = tapArea(settingsPanel->child("BackButtonSettings"));
    arrow.min += slide;
    arrow.max += slide;
    for (const std::string_view name : kCornerButtons) {
        Object& button = find(name);
        // A button that is already off stays out of the list, or bringBackHomeButtons would switch
        // on something that was hidden for another reason.
        if (!button.activeSelf() || !overlapOnScreen(tapArea(button), arrow)) continue;
        button.setActive(false);
        steppedAside.emplace_back(&button);
    }
}

void MainScene::bringBackHomeButtons() {
    for (const Ref<Object>& button : steppedAside) {
        // A button may have gone by the time the delayed call arrives, so each reference is
        // checked.
        if (button) button->setActive(true);
    }
    steppedAside.clear();
}

void MainScene::PrikaziSettings() {
    SettingState = SettingsView::Rows;
    SettingsOtvoren = true;
    // The other list goes off at once while this one comes on later, so the two do not answer the
    // same swipe.
    DeaktivirajLanguages();
    callLater(kListDelay, &MainScene::AktivirajSettings);
    playClip(settingsPanel->child("Settings Tabs"), "TabSettingsDolazak");
}

void MainScene::PrikaziJezike() {
    SettingState = SettingsView::LanguagesFromRows;
    DeaktivirajSettings();
    callLater(kListDelay, &MainScene::AktivirajLanguages);
    // Noted on the way in, for checkLanguageChange to compare with on the way out.
    jezikPreUlaskaUPromenuJezika = LanguageManager::chosenLanguage;
    playClip(settingsPanel->child("Language Tabs"), "TabSettingsDolazak");
}

void MainScene::openLanguagesFromFlag() {
    playClip(*settingsPanel, "SettingsDolazak");
    makeRoomForBackArrow();
    PrikaziJezike();
    SettingsOtvoren = true;
    // Has to follow PrikaziJezike, which sets the view to LanguagesFromRows; with that value the
    // back arrow would lead to the settings rows instead of closing the panel.
    SettingState = SettingsView::LanguagesFromFlag;
}

void MainScene::openLanguagesFromRows() {
    playClip(settingsPanel->child("Settings Tabs"), "TabSettingsOdlazak");
    PrikaziJezike();
}

// Languages opened from the rows go back to the rows, and the panel stays open. The rows
// themselves, and languages opened from the flag, close the whole panel.
void MainScene::stepBackInSettings() {
    if (!SettingsOtvoren) return;
    // The view is reset to Rows in each case, while the old one decides what is played and
    // switched off below.
    const SettingsView left = std::exchange(SettingState, SettingsView::Rows);

    if (left == SettingsView::LanguagesFromRows) {
        playClip(settingsPanel->child("Settings Tabs"), "TabSettingsDolazak");
        AktivirajSettings();
    } else {
        SettingsOtvoren = false;
        playClip(*settingsPanel, "SettingsOdlazak");
        // The corner buttons wait for the panel to slide away, or they would show under the arrow
        // while it is still there.
        callLater(kPanelSlide, &MainScene::bringBackHomeButtons);
    }

    if (left == SettingsView::Rows) {
        callLater(kListDelay, &MainScene::DeaktivirajSettings);
    } else {
        playClip(settingsPanel->child("Language Tabs"), "TabSettingsOdlazak");
        checkLanguageChange();
    }
}

void MainScene::closeLeaderboard() {
    LeaderboardOtvoren = false;
    playClip(*leaderboard, "MeniOdlazak");
    callLater(kListDelay, &MainScene::DeaktivirajLeaderboard);
}

std::vector<Object*> MainScene::leaderboardRows() const {
    // Without an invite object there are no rows, so callers can loop over the result without a
    // check of their own.
    return LeaderBoardInvite ? LeaderBoardInvite->child("../Friends Tabs").children() : std::vector<Object*>();
}

void MainScene::OcistiLeaderboard() {
    for (const Object* row : leaderboardRows()) row->child("Friend/LeaderboardYou").get<Renderer>().setEnabled(false);
}

void MainScene::showSwitches() {
    // The mark stands for off, hence the negation: with music on, both the row's mark and the
    // button's "Off" child are hidden.
    showMark(*SettingsObjects.at(kMusicRow), !PlaySounds::musicOn);
    showMark(*SettingsObjects.at(kSoundRow), !PlaySounds::soundOn);
    find("ButtonMusic").child("Off").setActive(!PlaySounds::musicOn);
    find("ButtonSound").child("Off").setActive(!PlaySounds::soundOn);
}

void MainScene::markDone(Row row) {
    // The row can then be tapped only once, and its mark shows that the reset has been carried
    // out.
    setTappable(*SettingsObjects.at(row), false);
    showMark(*SettingsObjects.at(row), true);
}

void MainScene::tapResetProgress() {
    markDone(kResetProgressRow);
    ResetProgress();
}

void MainScene::tapResetTutorials() {
    markDone(kResetTutorialsRow);
    ResetTutorials();
}

void MainScene::ResetProgress() {
    Object& overlay = find("Loading Buffer HOLDER");
    const Vec3 centre = Camera::main().object().position();
    // Only x and y follow the camera; the overlay keeps its own depth and so its place in front of
    // or behind other things.
    overlay.setPosition({centre.x, centre.y, overlay.position().z});
    // This child being active is also what goBack reads to hold the settings rows open.
    overlay.child(0).setActive(true);
    overlay.child(0).get<Animator>().play("LoadingBufferUlazAnimation");

    StagesParser::resetLevels();
    // Takes away exactly what is there: 250 points get -250 added and end at 0.
    StagesParser::addPoints(-StagesParser::currentPoints);
    StagesParser::UgasiLoading();
}

void MainScene::ResetTutorials() {
    StagesParser::odgledaoTutorial = 0;
    // Sets and stages restart at 0, worlds and levels at 1; both pairs name the same first place
    // and have to be reset together.
    StagesParser::currSetIndex = StagesParser::currStageIndex = 0;
    StagesParser::currentWorld = StagesParser::currentLevel = 1;
    StagesParser::nivoZaUcitavanje = 0;  // While it names the menu, the loading scene leads back here.
    // Comes last, after the tutorial flag has been cleared, so that the cleared value is the one
    // stored.
    StagesParser::storeTutorial();
}

}  // namespace menus
