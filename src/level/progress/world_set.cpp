/*
 * Looks up and raises the stars of a world's stages.
 */
#include "level/progress/world_set.h"

#include "level/common.h"

namespace level {

bool Set::holds(int lvl) const {
    // `stagesOnSet` can be assigned without resizing the vector, so both bounds are tested.
    return lvl >= 0 && lvl < stagesOnSet && lvl < std::ssize(starsPerStage);
}

int Set::GetStarOnStage(int lvl) const {
    return holds(lvl) ? starsPerStage[lvl] : kNoData;
}

void Set::SetStarOnStage(int lvl, int starN) {
    if (lvl >= stagesOnSet) return;
    if (starsPerStage.empty()) {
        starsPerStage.assign(stagesOnSet, kNoData);
        starsPerStage.at(lvl) = starN;
        return;
    }
    int& stars = starsPerStage.at(lvl);
    if (stars >= starN) return;
    // Negative marks count as zero stars: a rise from -1 to 2 adds 2, not 3.
    currentStarsInStage += std::max(0, starN) - std::max(0, stars);
    stars = starN;
}

bool Set::IsLvlUnlocked(int lvl) const {
    if (!holds(lvl)) fail("ERROR!");
    return starsPerStage[lvl] >= 0;
}

}  // namespace level
