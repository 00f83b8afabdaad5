/*
 * Drives a StateMachine by hand and checks the order of its announcements, the names it reports
 * meanwhile, and the cases in which it refuses a change. A small scene supplies a hero that owns
 * the machine and two springs that can install a state of their own. Ear components write the
 * messages they receive into one shared list, which takeHeard empties, so an expectation covers
 * what was heard since the last call. Initialize comes before a change can succeed, and the tests
 * call OnUpdate and OnFixedUpdate themselves.
 */
#include <gmock/gmock.h>

#include "kelvane/core/state_machine.h"
#include "support/test_game.h"

using namespace kelvane;
using State = StateMachine::State;

namespace {

std::vector<std::string> heard;  ///< "object:message", in the order heard.

// A component that notes the state messages that reach its object.
#define HEARS(message)  \
    void message() {    \
        note(#message); \
    }
// Registers the method under its own spelling, so the name the machine sends and the name that
// HEARS notes cannot drift apart.
#define DECLARE(message) type.operation(#message, &Ear::message)

// Declares just the messages the tests expect. StateIdleStart and StateHurtEnd are missing, so a
// change into idle or out of hurt leaves no such entry in the list.
class Ear : public Behaviour {
public:
    static void describe(Type<Ear>& type) {
        DECLARE(StateIdleEnd);
        DECLARE(StateRunStart);
        DECLARE(StateRunEnd);
        DECLARE(StateSpringStart);
        DECLARE(StateSpringEnd);
        DECLARE(StateHurtStart);
    }
    HEARS(StateIdleEnd)
    HEARS(StateRunStart)
    HEARS(StateRunEnd)
    HEARS(StateSpringStart)
    HEARS(StateSpringEnd)
    HEARS(StateHurtStart)

    static inline std::function<void(const std::string&)> onHeard;

private:
    void note(const std::string& message) {
        heard.push_back(object().name() + ':' + message);
        // Called after the message is noted, so that whatever a handler sets off, even a whole
        // nested change, is listed behind the message that caused it.
        if (onHeard) onHeard(message);
    }
};

/// An owner whose run has a companion for the fixed steps and whose other states have none.
class Hero : public Behaviour {
public:
    static void describe(Type<Hero>& type) {
        type.operation("StateIdle", &Hero::StateIdle);
        type.operation("StateRun", &Hero::StateRun);
        // Paired with StateRun by its name plus "Physics". After a change to StateRun the machine
        // reports this name for the fixed steps; for a state without such a method it reports
        // "EmptyState".
        type.operation("StateRunPhysics", &Hero::StateRunPhysics);
        type.operation("StateHurt", &Hero::StateHurt);
    }

    void StateIdle() { ran += "idle "; }
    void StateRun() { ran += "run "; }
    void StateRunPhysics() { ran += "run-physics "; }
    void StateHurt() { ran += "hurt "; }

    State state(std::string_view name) { return State(*this, name); }

    StateMachine stateMachine;
    std::string ran;
};

/// A stage object that takes the hero over with a state of its own.
class Spring : public Behaviour {
public:
    static void describe(Type<Spring>& type) { type.operation("StateSpring", &Spring::StateSpring); }
    void StateSpring() { ++launches; }
    int launches = 0;
};

// The hero carries two Ears, so a message that reached just the first component would show up once
// instead of twice.
constexpr std::string_view kScene = R"(
    <object name="Hero"><Hero/><Ear/><Ear/></object>
    <object name="Spring"><Spring/><Ear/></object>
    <object name="Other Spring"><Spring/><Ear/></object>)";

struct Stage {
    TestGame game{registryOf<Hero, Ear, Spring>()};

    // A member whose initialiser does the loading. Members are initialised in the order they are
    // declared, so this has to stand after game and before the references below, whose find needs
    // the loaded scene.
    bool loaded = [this] {
        // The list and the handler are static and outlive a test. A handler left over from an
        // earlier test would still refer to that test's local variables.
        heard.clear();
        Ear::onHeard = nullptr;
        game.load(kScene);
        game.frames();
        return true;
    }();

    Hero& hero = find("Hero").get<Hero>();
    Spring& spring = find("Spring").get<Spring>();
    Spring& otherSpring = find("Other Spring").get<Spring>();
    StateMachine& machine = hero.stateMachine;

    std::string takeHeard() { return join(std::exchange(heard, {}), " "); }
};

TEST(StateMachine, AnnouncesTheEndAndTheStartToEveryComponentOfEachListener) {
    Stage stage;
    StateMachine& machine = stage.machine;
    EXPECT_FALSE(machine.ChangeState(stage.hero.state("StateRun")));  // Not started yet.

    // Initialize announces nothing. It sets the current and the last state to the same name and
    // leaves the next one empty until a change is made.
    machine.Initialize(stage.hero, stage.hero.state("StateIdle"));
    EXPECT_TRUE(machine.initiated());
    EXPECT_EQ(machine.currentStateName(), "StateIdle");
    EXPECT_EQ(machine.lastStateName(), "StateIdle");
    EXPECT_EQ(machine.nextStateName(), "");
    EXPECT_EQ(machine.currentPhysicsStateName(), "EmptyState");
    EXPECT_EQ(stage.takeHeard(), "");

    // The second argument names a further listener beside the hero. The end of the old state goes
    // to both objects before the start of the new one goes to either.
    ASSERT_TRUE(machine.ChangeState(State(stage.spring, "StateSpring"), stage.spring.object()));
    EXPECT_EQ(stage.takeHeard(),
              "Hero:StateIdleEnd Hero:StateIdleEnd Spring:StateIdleEnd "
              "Hero:StateSpringStart Hero:StateSpringStart Spring:StateSpringStart");
    EXPECT_EQ(machine.currentPhysicsStateName(), "EmptyState");  // Looked up on the hero, which has none.
    machine.OnUpdate();
    machine.OnFixedUpdate();
    EXPECT_EQ(stage.spring.launches, 1);

    // The spring hands the hero back to a state whose companion the hero's class declares.
    ASSERT_TRUE(machine.ChangeState(stage.hero.state("StateRun"), stage.spring.object()));
    EXPECT_EQ(machine.currentPhysicsStateName(), "StateRunPhysics");
    // The next state keeps its name once the change is over; it isn't cleared on arrival.
    EXPECT_EQ(machine.nextStateName(), "StateRun");
    machine.OnUpdate();
    machine.OnFixedUpdate();
    EXPECT_EQ(stage.hero.ran, "run run-physics ");
    EXPECT_TRUE(stage.game.takeErrors().empty());
}

TEST(StateMachine, HandlersSeeWhereTheHeroComesFromAndGoesTo) {
    Stage stage;
    StateMachine& machine = stage.machine;
    machine.Initialize(stage.hero, stage.hero.state("StateIdle"));
    const float startedAt = machine.lastStateTime();
    // Lets the clock move on from startedAt; otherwise a change time equal to the start time could
    // not be told from one that was not updated.
    stage.game.wait(1);
    std::vector<std::string> seen;
    Ear::onHeard = [&](const std::string& message) {
        seen.push_back(fmt::format("{} current={} next={} last={} since={}", message, machine.currentStateName(),
                                   machine.nextStateName(), machine.lastStateName(),
                                   machine.lastStateTime() > startedAt ? "change" : "start"));
    };
    // The expected lines fix the order inside a change: the next name is set, the end is announced
    // while the current state is still the old one, then the current state and the time move on,
    // and last the start is announced.
    machine.ChangeState(stage.hero.state("StateRun"));
    EXPECT_THAT(seen, testing::ElementsAre("StateIdleEnd current=StateIdle next=StateRun last=StateIdle since=start",
                                           "StateIdleEnd current=StateIdle next=StateRun last=StateIdle since=start",
                                           "StateRunStart current=StateRun next=StateRun last=StateIdle since=change",
                                           "StateRunStart current=StateRun next=StateRun last=StateIdle since=change"));
    EXPECT_EQ(machine.lastStateTime(), gameTime());
}

TEST(StateMachine, AChangeMadeByAnEndHandlerTakesEffectAtOnce) {
    Stage stage;
    StateMachine& machine = stage.machine;
    machine.Initialize(stage.hero, stage.hero.state("StateRun"));
    bool hit = false;
    Ear::onHeard = [&](const std::string& message) {
        // The nested change announces StateRunEnd to this same handler again. The exchange lets it
        // act on the first message alone; without that it would call itself again and again.
        if (message == "StateRunEnd" && !std::exchange(hit, true)) machine.ChangeState(stage.hero.state("StateHurt"));
    };
    ASSERT_TRUE(machine.ChangeState(stage.hero.state("StateIdle")));
    // The hurt change ran whole inside the first "End"; the idle change then finished over it.
    EXPECT_EQ(stage.takeHeard(),
              "Hero:StateRunEnd Hero:StateRunEnd Hero:StateRunEnd Hero:StateHurtStart "
              "Hero:StateHurtStart Hero:StateRunEnd");
    EXPECT_EQ(machine.currentStateName(), "StateIdle");
    // Still the state the outer change set out from, although hurt was current for a moment in
    // between.
    EXPECT_EQ(machine.lastStateName(), "StateRun");
}

TEST(StateMachine, RefusesTheSameNameFromAnyObjectAndChangesTooSoon) {
    Stage stage;
    StateMachine& machine = stage.machine;
    // Moves the clock away from zero before the first change. With a change near 1 and a request
    // near 1.5 the two times lie within a factor of two, so the float subtraction below is exact
    // and a delay equal to waited falls right on the limit.
    stage.game.wait(1);
    machine.Initialize(stage.hero, stage.hero.state("StateIdle"));
    ASSERT_TRUE(machine.ChangeState(State(stage.spring, "StateSpring"), stage.spring.object()));
    stage.takeHeard();
    const float changedAt = machine.lastStateTime();

    // Another spring's state of the same name cannot take the hero over; the first keeps it.
    EXPECT_FALSE(machine.ChangeState(State(stage.otherSpring, "StateSpring"), stage.otherSpring.object()));
    machine.OnUpdate();
    EXPECT_EQ(stage.spring.launches, 1);
    EXPECT_EQ(stage.otherSpring.launches, 0);

    stage.game.wait(0.5f);
    const float waited = gameTime() - changedAt;  // Exact, as both lie within a factor of two.
    const State run = stage.hero.state("StateRun");
    const struct {
        float delay;
        bool taken;
    } requests[] = {{waited + 0.0001f, false}, {waited + 1, false}, {waited, true}};
    // The accepted request has to come last, as it ends the spring's state. The first one asks for
    // just 0.0001 more than has passed and is refused; the last asks for exactly what has passed,
    // which is enough.
    for (const auto& request : requests) {
        EXPECT_EQ(machine.ChangeState(run, request.delay), request.taken) << request.delay;
        if (!request.taken) {
            // A refusal leaves everything as it was, so that asking again every frame never postpones the change.
            EXPECT_EQ(machine.currentStateName(), "StateSpring");
            EXPECT_EQ(machine.nextStateName(), "StateSpring");
            EXPECT_EQ(machine.lastStateTime(), changedAt);
            EXPECT_EQ(stage.takeHeard(), "");
        }
    }
    EXPECT_EQ(machine.currentStateName(), "StateRun");
}

TEST(StateMachine, TheInstallerOfAStateHearsItEndOnceWhoeverEndsIt) {
    Stage stage;
    StateMachine& machine = stage.machine;
    machine.Initialize(stage.hero, stage.hero.state("StateIdle"));
    machine.ChangeState(State(stage.spring, "StateSpring"), stage.spring.object());
    stage.takeHeard();

    // Damage ends the spring's state and names no listener but the hero.
    ASSERT_TRUE(machine.ChangeState(stage.hero.state("StateHurt")));
    // The spring is remembered from the change that brought its state in, so it hears the end
    // though this change doesn't name it. It isn't told of the hurt start.
    EXPECT_EQ(stage.takeHeard(),
              "Hero:StateSpringEnd Hero:StateSpringEnd Spring:StateSpringEnd "
              "Hero:StateHurtStart Hero:StateHurtStart");
    ASSERT_TRUE(machine.ChangeState(stage.hero.state("StateRun")));
    EXPECT_THAT(stage.takeHeard(), testing::Not(testing::HasSubstr("Spring:")));

    // A spring that hands the hero back itself hears the end once.
    machine.ChangeState(State(stage.spring, "StateSpring"), stage.spring.object());
    stage.takeHeard();
    // Here the spring is both the remembered listener and the one named, and the two must count as
    // one: a single StateSpringEnd, followed by the start of the run.
    machine.ChangeState(stage.hero.state("StateRun"), stage.spring.object());
    EXPECT_EQ(stage.takeHeard(),
              "Hero:StateSpringEnd Hero:StateSpringEnd Spring:StateSpringEnd "
              "Hero:StateRunStart Hero:StateRunStart Spring:StateRunStart");

    // A state whose object is gone runs nothing, and its listener is passed over.
    machine.ChangeState(State(stage.otherSpring, "StateSpring"), stage.otherSpring.object());
    // The machine still holds a state and a listener of this object. The update and the change
    // that follow must get by without it, and the empty error list shows that neither logged a
    // complaint.
    find("Other Spring").destroy();
    stage.game.frames();
    machine.OnUpdate();
    EXPECT_TRUE(machine.ChangeState(stage.hero.state("StateIdle")));
    EXPECT_TRUE(stage.game.takeErrors().empty());
}

TEST(StateMachine, PausedItRunsNothingYetTakesChanges) {
    Stage stage;
    StateMachine& machine = stage.machine;
    machine.Initialize(stage.hero, stage.hero.state("StateIdle"));
    machine.Pause();
    // The change is made in full during the pause and just its methods wait. After Play it is the
    // run that is carried out, and nothing of idle, as the final text shows.
    EXPECT_TRUE(machine.ChangeState(stage.hero.state("StateRun")));
    machine.OnUpdate();
    machine.OnFixedUpdate();
    EXPECT_EQ(stage.hero.ran, "");
    machine.Play();
    machine.OnUpdate();
    machine.OnFixedUpdate();
    EXPECT_EQ(stage.hero.ran, "run run-physics ");
}

TEST(StateMachine, DelaysDoNotElapseWhileTimeStandsStill) {
    Stage stage;
    StateMachine& machine = stage.machine;
    machine.Initialize(stage.hero, stage.hero.state("StateIdle"));
    setTimeScale(0);
    // Many frames pass here but no game time, so a machine that counted frames or real time would
    // accept the change too early. The half second waited afterwards then meets the delay of 0.5.
    stage.game.frames(120);
    EXPECT_FALSE(machine.ChangeState(stage.hero.state("StateRun"), 0.5f));
    setTimeScale(1);
    stage.game.wait(0.5f);
    EXPECT_TRUE(machine.ChangeState(stage.hero.state("StateRun"), 0.5f));
}

}  // namespace
