/*
 * Drives switches, flames and bombs from their prefabs with the hero or a loose crate, stepping
 * the game by frames or seconds. The scene wires the events of one switch and one flame to Lamp,
 * which notes each with its game time in a static list. That list outlives a stage, so Stage
 * empties it once the scene is loaded.
 */
#include <gmock/gmock.h>

#include "kelvane/stage/gimmicks/bomb.h"
#include "kelvane/stage/gimmicks/flame.h"
#include "kelvane/stage/gimmicks/switch.h"
#include "stage_objects.h"

namespace kelvane {
namespace {

/// Notes the events that reach it.
class Lamp : public Behaviour {
public:
    // The scene's "/Lamp: Mark on" reaches the method by the name registered here.
    static void describe(Type<Lamp>& type) { type.operation("Mark", &Lamp::Mark); }
    void Mark(std::string what) { seen.push_back(fmt::format("{} at {:.1f}", what, gameTime())); }
    static inline std::vector<std::string> seen;
};

constexpr std::string_view kSwitches = R"(
    <object name="Lamp"><Lamp/></object>
    <object name="Switch" prefab="kelvane/stage/switch" position="0 0 6">
      <Switch OnBecomeActive="/Lamp: Mark on" OnBecomeInactive="/Lamp: Mark off"/>
    </object>
    <object name="Latch" prefab="kelvane/stage/switch" position="10 0 6" latch="true"/>
    <object name="Flame" prefab="kelvane/stage/flame" position="-10 0 6">
      <Flame OnStateStart="/Lamp: Mark lit" OnStateEnd="/Lamp: Mark out"/>
    </object>
    <object name="Plain Flame" prefab="kelvane/stage/flame" position="-15 0 -6"/>
    <object name="Fused Bomb" prefab="kelvane/stage/bomb" position="20 0 20" fuse="1" water="true"/>
    <object name="Bomb" prefab="kelvane/stage/bomb" position="-20 0 20"/>
    <object name="Crate" position="0 3 -20"><Body3D/><BoxCollider size="0.5 0.5 0.5"/></object>)";

// The scene can only hold a Lamp if its type is registered, so the test adds it to its own copy of
// the game's registry.
platform::Registry withLamp() {
    platform::Registry registry = app::behaviours();
    registry.add<Lamp>();
    return registry;
}

class Stage : public HeroStage {
public:
    Stage() : HeroStage(kSwitches, withLamp()) { Lamp::seen.clear(); }
};

TEST(Switch, AnythingPressesItAndStepsOffItUnlessItLatches) {
    Stage stage;
    find("Crate").setPosition({0, 0.6f, 6});
    stage.game.frames(3);
    const Switch& plain = find("Switch").get<Switch>();
    EXPECT_TRUE(plain.active) << "a crate presses it too";
    EXPECT_EQ(find("Switch/Plate/switchLight").get<MeshRenderer>().color, Switch::kOnColor);
    find("Crate").setPosition({0, 0.6f, -20});
    stage.game.frames(3);
    EXPECT_FALSE(plain.active);
    EXPECT_EQ(find("Switch/Plate/switchLight").get<MeshRenderer>().color, Switch::kOffColor);
    // One mark for the press and one for the release; the flame's first comes at 2 s, long after
    // these six frames.
    EXPECT_EQ(Lamp::seen.size(), 2);

    stage.place({10, 0, 6});
    stage.game.frames(3);
    stage.place({10, 0, -6});
    stage.game.frames(3);
    EXPECT_TRUE(find("Latch").get<Switch>().active) << "latched";
}

TEST(Flame, IsOutTwoSecondsThenBurnsFiveOverAndOverUntilDeactivated) {
    Stage stage;
    const auto flames = [] {
        std::vector<std::string> told;
        std::ranges::copy_if(Lamp::seen, std::back_inserter(told), [](const std::string& line) {
            return line.starts_with("lit") || line.starts_with("out");
        });
        return told;
    };
    stage.game.wait(9.5f);
    // Two seconds out, five burning, two out again: 2, 7 and 9. The wait ends at 9.5, in the
    // middle of the second burn.
    EXPECT_THAT(flames(), testing::ElementsAre("lit at 2.0", "out at 7.0", "lit at 9.0"));
    find("Flame").get<Flame>().Deactivate();
    stage.game.wait(10);
    // Left alone, the flame would have gone out at 14 and lit again at 16. The count of three
    // shows that Deactivate marks no end either.
    EXPECT_EQ(flames().size(), 3);
}

TEST(Flame, HurtsTheHeroStandingInItOnlyWhileItBurns) {
    Stage stage;
    stage.hero().rings() = 5;
    stage.place({-15, 0, -6});
    stage.game.wait(1.5f);
    EXPECT_NE(stage.state(), "StateHurt") << "out";
    // 1.5 and 0.6 make 2.1 s, just past the first lighting at 2.
    stage.game.wait(0.6f);
    EXPECT_EQ(stage.state(), "StateHurt") << "lit";
}

TEST(Bomb, ExplodesOnItsFuseWithASplashOnWaterAndOnlyOnce) {
    Stage stage;
    // The checks at 0.9 and 1.1 s lie on either side of the fuse of 1.
    stage.game.wait(0.9f);
    EXPECT_TRUE(tryFind("Fused Bomb"));
    stage.game.wait(0.2f);
    EXPECT_FALSE(tryFind("Fused Bomb"));
    const Ref<Object> splash = tryFind("Splash");
    ASSERT_TRUE(splash);
    EXPECT_NEAR(splash->position().y, -0.5f, 1e-4f);
    EXPECT_TRUE(tryFind("Explosion"));

    Bomb& lasting = find("Bomb").get<Bomb>();
    stage.game.wait(5);
    EXPECT_TRUE(tryFind("Bomb")) << "no fuse, no blast";
    lasting.Explode();
    // Both calls use the same reference within one frame, so the object must last until the frame
    // below runs.
    lasting.Explode();
    stage.game.frames();
    EXPECT_FALSE(tryFind("Bomb"));
}

TEST(Bomb, HurtsTheHeroWhoRunsIntoIt) {
    Stage stage;
    stage.hero().rings() = 5;
    stage.place({-20, 0, 20});
    stage.game.frames(3);
    EXPECT_EQ(stage.state(), "StateHurt");
}

}  // namespace
}  // namespace kelvane
