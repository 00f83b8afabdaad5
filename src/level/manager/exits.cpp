// Every way out of a level.

#include "level/build_index.h"
#include "level/interface/door.h"
#include "level/manager/adverts.h"
#include "level/manager/level_manager.h"
#include "level/progress/progress_store.h"
#include "level/sound/sound_bank.h"

namespace level {
namespace {

int currentMap() {
    return mapScene(StagesParser::currSetIndex);
}

/// "VecPokrenuto" is "already launched".
void markFirstLevelPlayed() {
    if (prefs().has("VecPokrenuto")) return;
    prefs().setInt("VecPokrenuto", 1);
    prefs().save();
}

void advanceTutorial() {
    constexpr int kStagesByPlaying = 2;  // The shop's tutorial gives the last one.
    if (StagesParser::odgledaoTutorial >= kStagesByPlaying) return;
    if (StagesParser::odgledaoTutorial == 0) {
        StagesParser::loadingTip = 2;
        markFirstLevelPlayed();
    }
    ++StagesParser::odgledaoTutorial;
    StagesParser::storeTutorial();
}

/// Points the cursors at the world that the result has opened, if it has opened one.
bool moveOnToOpenedWorld() {
    if (!std::exchange(StagesParser::isJustOpened, false)) return false;
    StagesParser::currSetIndex = StagesParser::worldToFocus = StagesParser::lastUnlockedWorldIndex;
    StagesParser::currStageIndex = 0;
    return true;
}

}  // namespace

void Manage::showFailedScreen() {
    if (!hasWon) leaveFor(scenes().currentIndex());
}

void Manage::restart() {
    playSound(PlaySounds::Play_Button_RestartLevel);
    leaveFor(scenes().currentIndex());
}

void Manage::leaveFromPause() {
    if (StagesParser::bonusLevel) StagesParser::dodatnaProveraIzasaoIzBonusa = true;
    playSound(PlaySounds::Play_Button_GoBack);
    leaveFor(StagesParser::odgledaoTutorial != 0 ? currentMap() : kMainMenuScene);
}

void Manage::mapAfterFailure() {
    playSound(PlaySounds::Play_Button_GoBack);
    StagesParser::nemojDaAnimirasZvezdice = true;
    leaveFor(currentMap());
}

void Manage::homeAfterFailure() {
    playSound(PlaySounds::Play_Button_GoBack);
    leaveFor(kMainMenuScene);
}

void Manage::mapAfterWin() {
    playSound(PlaySounds::Play_Button_GoBack);
    advanceTutorial();
    // In a bonus level the cursors still stand on the level that was played before it.
    if (!StagesParser::bonusLevel && StagesParser::atLastLevel()) return leaveFor(kFinalScene);
    moveOnToOpenedWorld();
    leaveFor(kOverviewScene);
}

void Manage::nextAfterWin() {
    playSound(PlaySounds::Play_Button_NextLevel);
    if (StagesParser::otvaraoShopNekad == 0) {
        StagesParser::otvaraoShopNekad = 2;
        StagesParser::storeTutorial();
    }
    advanceTutorial();

    if (StagesParser::bonusLevel) {
        leaveFor(currentMap());
    } else if (StagesParser::atLastLevel()) {
        leaveFor(kFinalScene);
    } else if (moveOnToOpenedWorld()) {
        StagesParser::nemojDaAnimirasZvezdice = true;
        leaveFor(kOverviewScene);
    } else if (StagesParser::NemaRequiredStars_VratiULevele) {
        leaveFor(currentMap());
    }
}

void Manage::restartAfterWin() {
    if (StagesParser::odgledaoTutorial == 0) markFirstLevelPlayed();
    restart();
}

void Manage::leaveFor(int buildIndex) {
    if (leaving) return;
    leaving = true;
    pauseEnabled = false;
    if (buildIndex != scenes().currentIndex()) {
        StagesParser::bonusLevel = false;
        PlaySounds::Stop_BackgroundMusic_Gameplay();  // The maps and menus start their tune without stopping this one.
    }
    StagesParser::nivoZaUcitavanje = buildIndex;
    setTimeScale(1);
    startRoutine(closeDoorAndPlay());
}

Routine Manage::closeDoorAndPlay() {
    get<Ads_control>().ShowAd();
    closeDoor(child(kDoorPath));
    // The hero runs on behind the door, and may meet a tutorial that stops game time.
    co_await realSeconds(kDoorClosingTime);
    setTimeScale(1);
    scenes().load(StagesParser::nivoZaUcitavanje);
}

}  // namespace level
