/*
 * Checks the debug overlay's text, partly through the labels that it fills during a frame and
 * partly by calling its static text functions directly. The direct calls allow exact figures,
 * because no physics step comes between setting a value and reading it.
 */
#include "../hero/hero_stage.h"
#include "kelvane/core/display/kelvane_debug.h"

namespace kelvane {
namespace {

// The attributes name the child objects whose labels receive the text, so the names must match.
constexpr std::string_view kPanels = R"(
    <object name="Overlay"><KelvaneDebug physicsContent="Physics" playerContent="Senses" statemachineContent="States"
                                         animationContent="Clip" miscContent="Rate"/>
      <object name="Physics"><TextLabel/></object><object name="Senses"><TextLabel/></object>
      <object name="States"><TextLabel/></object><object name="Clip"><TextLabel/></object>
      <object name="Rate"><TextLabel/></object>
    </object>)";

std::string panel(std::string_view name) {
    return find(name).get<TextLabel>().text;
}

TEST(DebugOverlay, ShowsTheFallingHeroInItsPanels) {
    platform::Registry registry;
    registry.add<Zandor, LostRing, KelvaneDebug>();
    HeroStage stage(kPanels, std::move(registry));
    stage.place({0, 30, 0});
    stage.enter("StateFall");
    // The labels are filled as a frame runs, so one has to pass before they are read.
    stage.game.frames();
    EXPECT_THAT(panel("Physics"), testing::StartsWith("Rigidbody velocity: ("));
    // The air state pushes forward in its steps, so the figures are read straight after the fall is set.
    stage.hero().rigidbody->velocity = Vec3(0, -10, 0);
    const std::string physics = KelvaneDebug::physicsText(stage.hero());
    // A velocity of (0, -10, 0) has no sideways part, and the vertical figure keeps its sign.
    EXPECT_THAT(physics, testing::HasSubstr("\r\nHorizontal velocity: 0.00\r\n"));
    EXPECT_THAT(physics, testing::HasSubstr("\r\nVertical velocity: -10.00\r\n"));
    EXPECT_THAT(physics, testing::HasSubstr("Gravity: (0.00, -35.00, 0.00)"));
    EXPECT_THAT(panel("Senses"), testing::StartsWith("Is grounded: False\r\nGround state: "));
    EXPECT_THAT(panel("States"), testing::HasSubstr("\n\rCurrent state: Fall\n\rPhysics state: FallPhysics"));
    // The rate is rounded to a whole number, not cut off.
    EXPECT_EQ(KelvaneDebug::miscText(59.6f), "FPS: 60");
    // Without a clip, the caption stands alone.
    EXPECT_EQ(KelvaneDebug::animationText(nullptr), "Current animation: ");
}

TEST(DebugOverlay, WithoutAHeroThePanelsStayAsTheyAre) {
    TestGame game(registryOf<KelvaneDebug>());
    game.load(kPanels);
    game.frames(3);
    EXPECT_EQ(panel("Physics"), "");
}

}  // namespace
}  // namespace kelvane
