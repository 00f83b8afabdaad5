/*
 * Calls methods of a component by their registered names, as a state machine would: look up the
 * state, look up an optional companion, call both. A BoundOperation ties one component to one
 * name; get throws when the name is unknown, while find returns an empty one. Runner builds on
 * Walker's registrations and overrides one of them, so the tests also cover inherited and replaced
 * operations.
 */
#include "../probe.h"

using namespace platform;
using testing::HasSubstr;

namespace {

/// A hero whose states are operations, some with a companion for the fixed steps.
class Walker : public Behaviour {
public:
    static void describe(Type<Walker>& type) {
        type.operation("StateRun", &Walker::StateRun);
        type.operation("StateRunPhysics", &Walker::StateRunPhysics);
        type.operation("StateIdle", &Walker::StateIdle);
        type.operation("SetSpeed", &Walker::SetSpeed);
        type.operation("CountSteps", &Walker::CountSteps);
    }

    // A static function can be registered too, so an operation need not use the component it is
    // bound to.
    static void CountSteps(int count) { steps += count; }
    static inline int steps = 0;

    void StateRun() { done += "run "; }
    void StateRunPhysics() { done += "run-physics "; }
    virtual void StateIdle() { done += "idle "; }
    void SetSpeed(float value) { speed = value; }

    std::string done;
    float speed = 0;
};

/// A form of the hero that brings a state of its own and replaces one.
class Runner : public Walker {
public:
    static void describe(Type<Runner>& type) {
        // Registers the inherited operations for Runner as well; without it StateRun could not be
        // found on the hero.
        Walker::describe(type);
        type.operation("StateDash", &Runner::StateDash);
        type.operation("StateIdle", &Runner::StateIdle);
    }

    void StateDash() { done += "dash "; }
    void StateIdle() override { done += "runner-idle "; }
};

TEST(Operations, AreFoundByNameAndCalledAndAMissingOneIsNoError) {
    TestGame game(registryOf<Runner>());
    game.load(R"(<object name="Hero"><Runner/></object>)");
    Runner& hero = find("Hero").get<Runner>();
    for (const char* state : {"StateRun", "StateDash", "StateIdle"}) {
        // Only StateRun has a companion. For the others find gives an operation that tests false
        // and has an empty name.
        const BoundOperation companion = BoundOperation::find(hero, fmt::format("{}Physics", state));
        const BoundOperation operation = BoundOperation::get(hero, state);
        operation();
        if (companion) companion();
        EXPECT_EQ(operation.name(), state);
        EXPECT_EQ(operation, BoundOperation::find(hero, state));
        EXPECT_EQ(companion.name(), state == std::string_view("StateRun") ? "StateRunPhysics" : "");
    }
    EXPECT_EQ(hero.done, "run run-physics dash runner-idle ");
    BoundOperation::get(hero, "SetSpeed")(2.5f);
    EXPECT_EQ(hero.speed, 2.5f);
    BoundOperation::get(hero, "CountSteps")(2);
    // The same operation answers a message, and the text "3" is converted to the int it takes: 2 +
    // 3 = 5.
    find("Hero").send("CountSteps", "3");
    EXPECT_EQ(Walker::steps, 5);

    EXPECT_THAT([&] { BoundOperation::get(hero, "StateFly"); }, testing::ThrowsMessage<Error>(HasSubstr("StateFly")));
    EXPECT_THROW(BoundOperation()(), Error);
    EXPECT_TRUE(game.takeErrors().empty());
}

TEST(Operations, ReadAsEmptyOnceTheirComponentIsGone) {
    TestGame game(registryOf<Runner>());
    game.load(R"(<object name="Hero"><Runner/></object>)");
    const BoundOperation run = BoundOperation::get(find("Hero").get<Runner>(), "StateRun");
    find("Hero").destroy();
    // The check comes after a frame has passed since destroy().
    game.frames();
    EXPECT_FALSE(run);
    // The name is still readable although the component is gone, so a caller can tell which
    // operation it lost.
    EXPECT_EQ(run.name(), "StateRun");
    EXPECT_THROW(run(), Error);
}

}  // namespace
