// The main menu's settings panel, its sound switches and resets, and the leaderboard.

#include "frontend/menus/main_menu/main_scene.h"
#include "level/progress/progress_store.h"
#include "level/sound/sound_bank.h"
#include "level/texts/language_manager.h"

namespace menus {
namespace {

constexpr float kListDelay = 1;  ///< Seconds from a board's slide until its swipe list is switched.

void playClip(const Object& object, std::string_view clip) {
    object.get<ClipPlayer>().play(clip);
}

void showMark(const Object& row, bool shown) {
    row.child("Shop Tab Element Selected").get<Renderer>().setEnabled(shown);
}

}  // namespace

void MainScene::openSettings() {
    playClip(*settingsPanel, "SettingsDolazak");
    PrikaziSettings();
}

void MainScene::PrikaziSettings() {
    SettingState = SettingsView::Rows;
    SettingsOtvoren = true;
    DeaktivirajLanguages();
    callLater(kListDelay, &MainScene::AktivirajSettings);
    playClip(settingsPanel->child("Settings Tabs"), "TabSettingsDolazak");
}

void MainScene::PrikaziJezike() {
    SettingState = SettingsView::LanguagesFromRows;
    DeaktivirajSettings();
    callLater(kListDelay, &MainScene::AktivirajLanguages);
    jezikPreUlaskaUPromenuJezika = LanguageManager::chosenLanguage;
    playClip(settingsPanel->child("Language Tabs"), "TabSettingsDolazak");
}

void MainScene::openLanguagesFromFlag() {
    playClip(*settingsPanel, "SettingsDolazak");
    PrikaziJezike();
    SettingsOtvoren = true;
    SettingState = SettingsView::LanguagesFromFlag;
}

void MainScene::openLanguagesFromRows() {
    playClip(settingsPanel->child("Settings Tabs"), "TabSettingsOdlazak");
    PrikaziJezike();
}

void MainScene::stepBackInSettings() {
    if (!SettingsOtvoren) return;
    const SettingsView left = std::exchange(SettingState, SettingsView::Rows);

    if (left == SettingsView::LanguagesFromRows) {
        playClip(settingsPanel->child("Settings Tabs"), "TabSettingsDolazak");
        AktivirajSettings();
    } else {
        SettingsOtvoren = false;
        playClip(*settingsPanel, "SettingsOdlazak");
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
    return LeaderBoardInvite ? LeaderBoardInvite->child("../Friends Tabs").children() : std::vector<Object*>();
}

void MainScene::OcistiLeaderboard() {
    for (const Object* row : leaderboardRows()) row->child("Friend/LeaderboardYou").get<Renderer>().setEnabled(false);
}

void MainScene::showSwitches() {
    showMark(*SettingsObjects.at(kMusicRow), !PlaySounds::musicOn);
    showMark(*SettingsObjects.at(kSoundRow), !PlaySounds::soundOn);
    find("ButtonMusic").child("Off").setActive(!PlaySounds::musicOn);
    find("ButtonSound").child("Off").setActive(!PlaySounds::soundOn);
}

void MainScene::markDone(Row row) {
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
    overlay.setPosition({centre.x, centre.y, overlay.position().z});
    overlay.child(0).setActive(true);
    overlay.child(0).get<Animator>().play("LoadingBufferUlazAnimation");

    StagesParser::resetLevels();
    StagesParser::addPoints(-StagesParser::currentPoints);
    StagesParser::UgasiLoading();
}

void MainScene::ResetTutorials() {
    StagesParser::odgledaoTutorial = 0;
    StagesParser::currSetIndex = StagesParser::currStageIndex = 0;
    StagesParser::currentWorld = StagesParser::currentLevel = 1;
    StagesParser::nivoZaUcitavanje = 0;  // While it names the menu, the loading scene leads back here.
    StagesParser::storeTutorial();
}

}  // namespace menus
