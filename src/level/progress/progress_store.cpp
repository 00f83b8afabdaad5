/*
 * Changes the player's levels, worlds, currencies and power-ups in shared static fields and writes
 * them to the preferences. The texts in `allLevels` are the source from which the star counts are
 * rebuilt. Setting a record or opening a level touches memory only, so the caller ends with
 * `storeLevels`, while the `add...` operations save at once. Whether a world is earned depends on
 * the star total, so a recount has to come first.
 */
#include "level/progress/progress_store.h"

#include <climits>

namespace level {
namespace {

constexpr int kLastStage = 19;  ///< Of the last world, from 0.

// The sum is made in 64 bits and then clamped, so it cannot overflow: 100 with -250 gives 0, and
// the largest int with 1 added stays as it is.
void addAndStore(int& total, int amount, std::string_view key) {
    total = static_cast<int>(std::clamp<int64_t>(int64_t{total} + amount, 0, INT_MAX));
    prefs().setInt(key, total);
    prefs().save();
}

void storeText(std::string_view key, std::string text) {
    prefs().setText(key, std::move(text));
    prefs().save();
}

}  // namespace

void StagesParser::describe(Type<StagesParser>& type) {
    type.operation("CallLoad", &StagesParser::CallLoad);
    type.operation("CallSave", &StagesParser::CallSave);
    type.operation("ObrisiProgresNaLogOut", &StagesParser::ObrisiProgresNaLogOut);
}

void StagesParser::setRecord(int slot, int stars, int points) {
    allLevels.at(slot) = LevelRecord{slot + 1, stars, points}.toString();
}

// Records beyond the last known level are put back after the known ones, so storing does not lose
// them.
void StagesParser::storeLevels() {
    std::string text = join(allLevels, "_");
    for (const std::string& surplus : surplusLevels) text += "_" + surplus;
    storeText("AllLevels", std::move(text));
}

// A level that is open or won is left alone, so its stars and points survive a second call.
bool StagesParser::openLevel(int slot) {
    if (!record(slot).locked()) return false;
    setRecord(slot, LevelRecord::kOpen, 0);
    StarsPoNivoima[slot] = LevelRecord::kOpen;
    return true;
}

// The first world returns early because it has no level before it: its slot would be -1. For world
// 2 the slot is 2 * 66 - 1 = 131, the last level of world 1.
bool StagesParser::worldEarned(int world) {
    if (world == 0) return true;
    return currentStarsNEW >= SetsInGame.at(world).starRequirement && record(levelSlot(world, 0) - 1).won();
}

void StagesParser::openEarnedWorlds() {
    for (int world = 0; world < totalSets; ++world) {
        if (!worldEarned(world)) continue;
        unlockedWorlds[world] = true;
        openLevel(levelSlot(world, 0));  // No result will, now that the world is open.
    }
}

bool StagesParser::atLastLevel() {
    return currSetIndex == kWorldCount - 1 && currStageIndex == kLastStage;
}

// Needs `totalSets` entries in `SetsInGame`. Locked levels hold -1 and are left out of the sums:
// stages with 3, 0, -1 and 2 stars give 5 stars and a highest level of 4.
void StagesParser::RecountTotalStars() {
    currentStarsNEW = 0;
    for (int world = 0; world < totalSets; ++world) {
        Set& set = SetsInGame.at(world);
        maxLevelNaOstrvu.at(world) = 0;
        set.currentStarsInStageNEW = 0;
        for (int stage = 0; stage < set.stagesOnSet; ++stage) {
            const int slot = levelSlot(world, stage);
            const int stars = record(slot).stars;
            set.SetStarOnStage(stage, stars);
            StarsPoNivoima[slot] = stars;
            if (stars <= 0) continue;
            set.currentStarsInStageNEW += stars;
            maxLevelNaOstrvu[world] = stage + 1;
        }
        currentStarsNEW += set.currentStarsInStageNEW;
    }
}

void StagesParser::resetLevels() {
    for (int slot = 0; slot < kLevelCount; ++slot) allLevels[slot] = LevelRecord::fresh(slot).toString();
    surplusLevels.clear();
    storeLevels();
    for (int world = 0; world < kWorldCount; ++world) storeFigureStage(world, 1);

    // A set's stars only ever rise, so the recount alone would leave the old ones in it.
    for (Set& set : SetsInGame) {
        set.starsPerStage.assign(set.stagesOnSet, Set::kNoData);
        set.currentStarsInStage = 0;
    }
    // Has to follow both the fresh records and the emptied sets, since it reads the former and
    // fills the latter.
    RecountTotalStars();
    // The entries not named become false, which closes the other worlds.
    unlockedWorlds = {true};
    lastUnlockedWorldIndex = 0;
}

// Starts from the stored text, changes one state and writes all of it back, surplus records
// included. `id` counts from 1.
void StagesParser::storeBonusState(int world, int id, BonusState state) {
    BonusRecords records = BonusRecords::parse(prefs().getText("BonusLevel"));
    records.at(world, id) = state;
    bonusLevels = records.toString();
    storeText("BonusLevel", bonusLevels);
}

void StagesParser::storeFigureStage(int world, int stageNumber) {
    trenutniNivoNaOstrvu.at(world) = stageNumber;
    prefs().setInt(fmt::format("TrenutniNivoNaOstrvu{}", world), stageNumber);
    prefs().save();
}

// The order must match the values of `PowerUp`. The temporary array holds addresses of static
// fields, so the returned reference outlives it.
int& StagesParser::stockOf(PowerUp powerUp) {
    return *std::array{&powerup_doublecoins, &powerup_magnets, &powerup_shields}[static_cast<int>(powerUp)];
}

int StagesParser::costOf(PowerUp powerUp) {
    return std::array{cost_doublecoins, cost_magnet, cost_shield}[static_cast<int>(powerUp)];
}

void StagesParser::addMoney(int amount) {
    addAndStore(currentMoney, amount, "TotalMoney");
}

void StagesParser::addBananas(int amount) {
    addAndStore(currentBananas, amount, "TotalBananas");
}

void StagesParser::addPoints(int amount) {
    addAndStore(currentPoints, amount, "TotalPoints");
}

void StagesParser::addPowerUps(PowerUp powerUp, int amount) {
    int& stock = stockOf(powerUp);
    stock = static_cast<int>(std::clamp<int64_t>(int64_t{stock} + amount, 0, INT_MAX));
    storePowerUps();
}

// The start-up code reads the three counts back by position, so this order must stay the same
// there.
void StagesParser::storePowerUps() {
    storeText("PowerUps", fmt::format("{}#{}#{}", powerup_doublecoins, powerup_magnets, powerup_shields));
}

void StagesParser::storeTutorial() {
    storeText("OdgledaoTutorial", fmt::format("{}#{}", odgledaoTutorial, otvaraoShopNekad));
}

}  // namespace level
