#pragma once

#include <gmock/gmock.h>

#include "level/manager/level_manager.h"
#include "level/missions/mission_manager.h"
#include "level/progress/progress_store.h"
#include "support/whole_game.h"

namespace level {

/// Stands in for the hero and the level assembly, and notes what it is asked to do.
class StandIn : public Behaviour, public Hero, public LevelAssembly {
public:
    std::vector<std::string> calls;
    bool dead = false;

    void startMeasuringDistance() override { calls.emplace_back("measure"); }
    void stopOnWin() override { calls.emplace_back("stop"); }
    bool fallen() const override { return dead; }
    void revive() override { calls.emplace_back("revive"); }
    void applyPowerUp(PowerUp powerUp) override { note("power-up {}", static_cast<int>(powerUp)); }
    void setDifficulty(int difficulty) override { note("difficulty {}", difficulty); }
    void setQuota(MissionKind kind, float quota) override { note("quota {} {}", static_cast<int>(kind), quota); }
    void resetPlacement(MissionKind kind) override { note("reset {}", static_cast<int>(kind)); }

private:
    void onCreate() override;
    void onStart() override { MissionManager::setLevelMissions(); }

    template <class... Values>
    void note(fmt::format_string<Values...> format, Values&&... values) {
        calls.push_back(fmt::format(format, std::forward<Values>(values)...));
    }
};

/// What every record of the mission table asks for, and which level is played.
struct LevelSetUp {
    std::map<MissionKind, int> targets{{MissionKind::Coins, 5}};
    int threeStarScore = 500;
    std::string description = "Mission";
    int level = 1;  ///< Over all worlds.
    bool bonus = false;
    bool withHero = true;
    std::string hero;    ///< The record's `hero`; unset, the runner's.
    std::string course;  ///< The record's `course`.
    /// Objects of the two level scenes besides the interface.
    std::string levelScene =
        R"(<object name="Main Camera" tag="MainCamera" position="0 0 -10"><Camera layers="Default"/></object>)";
};

/// The real boot scene and level interface. Every other scene of the build list is empty.
class LevelGame : public WholeGame {
public:
    static constexpr int kLevelScene = 10;

    explicit LevelGame(LevelSetUp setUp = {});

    void boot() { run("boot"); }

    /// Boots unless it has, and plays the level until its door has opened.
    void start();

    /// Wins with that score after so many seconds of play, and waits until the result is stored.
    void win(int points, float seconds = 50);

    /// Taps an exit, and tells the build index of the scene that follows.
    int leaveBy(std::string_view button);

    Manage& manager() const { return *Manage::Instance(); }
    const std::vector<std::string>& calls() const { return standIn->calls; }

    /// How many lines of the log hold that text.
    int logged(std::string_view text) const;

private:
    LevelSetUp setUp;
    Ref<StandIn> standIn;
};

inline std::string textOf(std::string_view label) {
    return find(label).get<TextLabel>().text;
}

/// Runs frames while game time stands still, so that the server has all the time it needs.
void awaitNetwork(TestGame& game, const std::function<bool()>& done);

/// "AllLevels" in which the first levels are won with these stars and 100 points each, and the next is open.
std::string levelsWon(const std::vector<int>& stars);

/// A level's record as it is stored.
std::string storedRecord(int level);

}  // namespace level
