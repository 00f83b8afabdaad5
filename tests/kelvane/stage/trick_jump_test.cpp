/*
 * Puts the hero on a ramp, waits for the trick to start, then either lets its time run out or
 * presses buttons. The ramp's seed holds four digits from 0 to 3, each an index into kButtons, so
 * a test can play the right answer, or a wrong one, from the seed itself.
 */
#include "kelvane/stage/gimmicks/trick_jump.h"
#include "kelvane/core/event_manager.h"
#include "stage_objects.h"

namespace kelvane {
namespace {

constexpr std::string_view kRamp = R"(
    <object name="Ramp" prefab="kelvane/stage/trick_jump" position="0 0 0"/>)";

TEST(ComboTrickJump, SlowsTheGameAsksForFourButtonsAndTimesOutWithoutThem) {
    ObjectStage stage(kRamp);
    std::string shown;
    EventManager::OnTrickStart.add(stage.hero(), "Show", [&](const std::string& seed) { shown = seed; });
    stage.place({0, 0, 2.5f});
    ASSERT_TRUE(stage.until("StateComboTrickJump", 10));
    EXPECT_EQ(timeScale(), 0.2f);
    const ComboTrickJump& ramp = find("Ramp").get<ComboTrickJump>();
    ASSERT_EQ(ramp.seed.size(), 4);
    EXPECT_EQ(ramp.seed.find_first_not_of("0123"), std::string::npos);
    EXPECT_EQ(shown, ramp.seed);
    EXPECT_NEAR(glm::length(stage.body().velocity), 41, 0.5f);
    const float start = stage.hero().stateMachine.lastStateTime();
    EXPECT_EQ(stage.nextState(400), "StateTransition");
    // At a time scale of 0.2 a frame adds 0.2 / 60 s of game time, so the tolerance is one and a
    // half slowed frames.
    EXPECT_NEAR(gameTime() - start, ComboTrickJump::kTrickTime, 0.2f / 60 * 1.5f);
    EXPECT_EQ(timeScale(), 1);
    // The listener writes to a local variable by reference, so it is taken off at the end.
    EventManager::OnTrickStart.remove(stage.hero(), "Show");
}

TEST(ComboTrickJump, TheFourRightButtonsGiveEnergyAndAWrongOneEndsTheTrick) {
    for (const bool right : {true, false}) {
        ObjectStage stage(kRamp);
        stage.place({0, 0, 2.5f});
        ASSERT_TRUE(stage.until("StateComboTrickJump", 10));
        const ComboTrickJump& ramp = find("Ramp").get<ComboTrickJump>();
        stage.hero().ringEnergy = 50;
        for (const char digit : ramp.seed) {
            // The wrong button is the next index, wrapping from 3 to 0, so it differs from the
            // right one and stays in range.
            const int button = right ? digit - '0' : (digit - '0' + 1) % 4;
            const Control control = controlNamed(ComboTrickJump::kButtons[button]);
            stage.hold(control);
            stage.game.frames(2);
            // Letting go between digits makes each a fresh press, even where the seed repeats a
            // digit.
            stage.letGo(control);
            stage.game.frames(2);
            if (stage.state() != "StateComboTrickJump") break;
        }
        EXPECT_NE(stage.state(), "StateComboTrickJump") << (right ? "done" : "failed");
        EXPECT_EQ(timeScale(), 1);
        EXPECT_EQ(stage.hero().ringEnergy > 55, right);
    }
}

}  // namespace
}  // namespace kelvane
