/*
 * Exercises KelvaneObject, the base of stage objects that take control of the hero, through two
 * small behaviours. When the hero touches a Bouncer's trigger, its state becomes the pad's
 * objectState; the pad throws it up and, once it falls, changes it to StateFall, counting starts
 * and ends on the way. Lamp records activity events together with the switch's state at that
 * moment. The tests put the hero or other bodies on a pad, run frames, and read counters, state
 * and log.
 */
#include "hero_stage.h"
#include "kelvane/core/hero/kelvane_object.h"

namespace kelvane {
namespace {

/// A pad that takes the hero over, throws it up, and hands it back as it falls.
class Bouncer : public KelvaneObject {
public:
    // The operations are registered under the strings that states and events use to find them, so
    // a renamed method needs its string changed too.
    static void describe(Type<Bouncer>& type) {
        KelvaneObject::describe(type);
        type.operation("StateBounce", &Bouncer::StateBounce);
        type.operation("StateBounceStart", &Bouncer::StateBounceStart);
        type.operation("StateBounceEnd", &Bouncer::StateBounceEnd);
    }
    void StateBounce() {
        // StateBounceStart sets the speed to 12 upward, so this test stays false during the rise
        // and the hand-back comes just after the top.
        if (player->rigidbody->velocity.y < 0) player->stateMachine.ChangeState(player->state("StateFall"), object());
    }
    void StateBounceStart() {
        ++starts;
        player->rigidbody->velocity = {0, 12, 0};
        OnStateStart.raise();
    }
    void StateBounceEnd() {
        ++ends;
        OnStateEnd.raise();
    }
    int starts = 0, ends = 0;

private:
    void onCreate() override {
        // A pad whose name ends in "Unset" keeps its default objectState, which gives the tests a
        // pad that has no state to hand the hero.
        if (!object().name().ends_with("Unset")) objectState = StateMachine::State(*this, "StateBounce");
    }
};

/// Notes what it is told, and whether the switch was active then.
class Lamp : public Behaviour {
public:
    static void describe(Type<Lamp>& type) { type.operation("Mark", &Lamp::Mark); }
    void Mark(std::string what) {
        // Looks the switch up at the moment of the call, so a scene that uses Lamp needs an object
        // named "Switch" with a Bouncer.
        seen.push_back(what + (find("Switch").get<Bouncer>().active ? " while active" : " while inactive"));
    }
    // Static, so it outlives any one stage; a test has to clear it before recording.
    static inline std::vector<std::string> seen;
};

// Impostor carries the Player tag without being the hero, and Ring has another tag. Both start 9
// units to the side, clear of the pads, until a test moves them.
constexpr std::string_view kPads = R"(
    <object name="Pad" position="0 0.5 6"><BoxCollider size="2 1 2" isTrigger="true"/><Bouncer/></object>
    <object name="Pad Unset" position="0 0.5 -6"><BoxCollider size="2 1 2" isTrigger="true"/><Bouncer/></object>
    <object name="Impostor" tag="Player" position="9 3 0"><Body3D/><SphereCollider radius="0.3"/></object>
    <object name="Ring" tag="Ring" position="-9 3 0"><Body3D/><SphereCollider radius="0.3"/></object>)";

platform::Registry bouncers() {
    platform::Registry registry;
    registry.add<Bouncer>();
    return registry;
}

TEST(StageObject, TakesTheHeroOverOnceAndHandsItBack) {
    HeroStage stage(kPads, bouncers());
    Bouncer& pad = find("Pad").get<Bouncer>();
    stage.place({0, 0, 6});
    stage.game.frames(2);
    EXPECT_EQ(stage.state(), "StateBounce");
    EXPECT_EQ(pad.player.get(), &stage.hero());
    stage.game.frames(10);
    EXPECT_EQ(pad.starts, 1) << "touching it again changes nothing";
    EXPECT_EQ(stage.nextState(120), "StateFall");
    EXPECT_EQ(pad.ends, 1);
    EXPECT_EQ(pad.player.get(), &stage.hero()) << "kept after the hand-back";
}

TEST(StageObject, TakesNothingOverWithoutAStateOrFromAnythingButTheHero) {
    HeroStage stage(kPads, bouncers());
    stage.place({0, 0, -6});
    // Both bodies go onto the working pad while the hero stands on the one without a state, so
    // each refusal can be seen in a single run.
    find("Impostor").setPosition({0, 0.5f, 6});
    find("Ring").setPosition({0, 0.5f, 6});
    stage.game.frames(3);
    EXPECT_EQ(stage.state(), "StateIdle");
    EXPECT_EQ(find("Pad").get<Bouncer>().starts, 0);
    const auto logged = [&](std::string_view text) {
        return std::ranges::count_if(stage.game.log(),
                                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    // Exactly one line after three frames: the message is not repeated while the hero stays on the
    // pad.
    EXPECT_EQ(logged("Object state is not defined"), 1);
    EXPECT_EQ(logged("Impostor does't contain Player component"), 1);
}

TEST(StageObject, RaisesItsActivityEventsBeforeItChanges) {
    HeroStage stage(R"(
        <object name="Lamp"><Lamp/></object>
        <object name="Switch"><Bouncer OnBecomeActive="/Lamp: Mark on" OnBecomeInactive="/Lamp: Mark off"/></object>)",
                    registryOf<Bouncer, Lamp>());
    Bouncer& switchObject = find("Switch").get<Bouncer>();
    Lamp::seen.clear();
    switchObject.Activate();
    switchObject.Deactivate();
    // The words "on" and "off" are the arguments written in the event strings. The flag still has
    // its old value when Mark runs, which shows that the event comes before the change.
    EXPECT_THAT(Lamp::seen, testing::ElementsAre("on while inactive", "off while active"));
}

}  // namespace
}  // namespace kelvane
