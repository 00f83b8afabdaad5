#include "level/progress/result_writer.h"

#include "level/manager/level_manager.h"
#include "level/progress/progress_store.h"

namespace level {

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
        prefs().setInt("CurrentStars", StagesParser::currentStarsNEW);
        StagesParser::storeFigureStage(currSet, currStage + 1);
        openNextWorld();
    }
    StagesParser::saving = true;
}

void SetRandomStarsManager::writeRecord() {
    const int slot = levelSlot(currSet, currStage);
    const LevelRecord best = StagesParser::record(slot);
    if (best.won() && Manage::points <= best.points) return;

    StagesParser::setRecord(slot, get<Manage>().starsGained, Manage::points);
    const bool hasNext = currStage + 1 < kStagesPerWorld && !StagesParser::atLastLevel();
    if (hasNext && StagesParser::openLevel(slot + 1)) StagesParser::zadnjiOtkljucanNivo = currStage + 2;
    StagesParser::storeLevels();
}

void SetRandomStarsManager::openNextWorld() {
    const int next = StagesParser::lastUnlockedWorldIndex + 1;
    if (next >= StagesParser::totalSets || StagesParser::unlockedWorlds[next] || !StagesParser::worldEarned(next)) {
        StagesParser::NemaRequiredStars_VratiULevele = true;
        return;
    }
    logDebug("World {} opens with {} stars", next + 1, StagesParser::currentStarsNEW);
    StagesParser::unlockedWorlds[next] = true;
    StagesParser::openedButNotPlayed[next] = true;
    StagesParser::isJustOpened = true;
    StagesParser::lastUnlockedWorldIndex = next;
    StagesParser::openLevel(levelSlot(next, 0));
    StagesParser::storeLevels();
}

}  // namespace level
