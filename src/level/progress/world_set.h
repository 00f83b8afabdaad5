#pragma once

#include <string>
#include <vector>

namespace level {

/// The star bookkeeping of one world.
struct Set {
    static constexpr int kNoData = -42;

    Set() = default;
    explicit Set(int numberOfStages) : stagesOnSet(numberOfStages), starsPerStage(numberOfStages, kNoData) {}

    /// `kNoData` for a stage that the world does not have.
    int GetStarOnStage(int lvl) const;

    /// Only ever raises a stage's stars.
    void SetStarOnStage(int lvl, int starN);

    /// Throws for a stage that the world does not have.
    bool IsLvlUnlocked(int lvl) const;

    // The fields below as properties, to read and to assign.
    int& TotalStarsInStage() { return totalStarsInStage; }
    int& CurrentStarsInStage() { return currentStarsInStage; }
    int& CurrentStarsInStageNEW() { return currentStarsInStageNEW; }
    int& StarRequirement() { return starRequirement; }
    std::string& SetID() { return setID; }
    int& StagesOnSet() { return stagesOnSet; }

    int totalStarsInStage = 0;       ///< Stars that the world can give.
    int currentStarsInStage = 0;     ///< The sum of `starsPerStage`.
    int currentStarsInStageNEW = 0;  ///< Stars held, recounted from the level records.
    int starRequirement = 0;         ///< The total, over all worlds, that opens this one.
    std::string setID = "NoTNamed";
    int stagesOnSet = 0;
    std::vector<int> starsPerStage;  ///< -1 for a locked stage.

private:
    bool holds(int lvl) const;
};

}  // namespace level
