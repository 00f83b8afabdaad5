/*
 * Stores the result of a won level and opens what it earns. A bonus level is only marked as
 * completed. Any other level goes through a fixed order: the record is written, the stars are
 * recounted, and only then is the next world tested against the new total.
 */
#include "level/progress/result_writer.h"

#include "level/manager/level_manager.h"
#include "level/progress/progress_store.h"

namespace level {

// A normal result is written to the level noted here, even if the cursors move before `GoBack`.
void SetRandomStarsManager::onStart() {
    currSet = StagesParser::currSetIndex;
    currStage = StagesParser::currStageIndex;
    StagesParser::NemaRequiredStars_VratiULevele = false;
}

void SetRandomStarsManager::GoBack() {
    if (StagesParser::bonusLevel) {
        StagesParser::storeBonusState(StagesParser::currSetIndex, StagesParser::bonusID, BonusState::Completed);
    } else {
        writeRecord();
        StagesParser::RecountTotalStars();
        // Not saved by itself; the save inside `storeFigureStage` covers this key as well.
        prefs().setInt("CurrentStars", StagesParser::currentStarsNEW);
        StagesParser::storeFigureStage(currSet, currStage + 1);
        openNextWorld();
    }
    StagesParser::saving = true;
}

void SetRandomStarsManager::writeRecord() {
    const int slot = levelSlot(currSet, currStage);
    const LevelRecord best = StagesParser::record(slot);
    // Points decide, not stars: after a best of 540, another 540 changes nothing. A level not yet
    // won is written even with 0 points.
    if (best.won() && Manage::points <= best.points) return;

    StagesParser::setRecord(slot, get<Manage>().starsGained, Manage::points);
    // The last stage of a world opens nothing here, because the next slot belongs to another world
    // and is left to `openNextWorld`.
    const bool hasNext = currStage + 1 < kStagesPerWorld && !StagesParser::atLastLevel();
    // Stages count from 1 for the map: winning stage index 4 opens index 5, shown as 6.
    if (hasNext && StagesParser::openLevel(slot + 1)) StagesParser::zadnjiOtkljucanNivo = currStage + 2;
    StagesParser::storeLevels();
}

void SetRandomStarsManager::openNextWorld() {
    const int next = StagesParser::lastUnlockedWorldIndex + 1;
    // With all six worlds open, `next` is 6 and the slot is 395, still the last valid one.
    const LevelRecord last = StagesParser::record(levelSlot(next, 0) - 1);
    // The `min` keeps the index valid when no world is left; `nextIsClosed` is then false, so the
    // borrowed requirement opens nothing.
    const int requirement = StagesParser::SetsInGame.at(std::min(next, StagesParser::totalSets - 1)).starRequirement;
    const bool nextIsClosed = next < StagesParser::totalSets && !StagesParser::unlockedWorlds[next];
    const bool uslovNivo = last.won();                                                        // "The level condition".
    const bool uslovZvezdice = nextIsClosed && StagesParser::currentStarsNEW >= requirement;  // "The star condition".
    logDebug("Last level {}: {}; {} of {} stars: {}; open worlds: {}", last.toString(), uslovNivo,
             StagesParser::currentStarsNEW, requirement, uslovZvezdice, join(StagesParser::unlockedWorlds, " "));
    if (!uslovNivo || !uslovZvezdice) {
        StagesParser::NemaRequiredStars_VratiULevele = true;
        return;
    }

    StagesParser::unlockedWorlds[next] = true;
    StagesParser::openedButNotPlayed[next] = true;
    StagesParser::isJustOpened = true;
    StagesParser::lastUnlockedWorldIndex = next;
    StagesParser::openLevel(levelSlot(next, 0));
    // Stored again because the new world's first level was opened after `writeRecord` had
    // finished.
    StagesParser::storeLevels();
}

}  // namespace level
