/*
 * Checks the damage volume and the missile against a live hero stage built from the foes()
 * registry. The damage cases count blows through a small behaviour wired to the thorn's
 * OnStateStart, while the missile tests send "Shot" by hand and compare the position after a
 * second of game time.
 */
#include "foes_stage.h"

namespace kelvane {
namespace {

/// Notes each blow that the thorn deals.
class Tally : public Behaviour {
public:
    static void describe(Type<Tally>& type) { type.operation("Count", &Tally::Count); }
    void Count() { ++blows; }
    // Static, so the test can read it without finding the object. The expected 1, 0 and 1 hold if
    // each case starts from 0, hence the isolated() round every case.
    static inline int blows = 0;
};

TEST(DamageObject, HurtsOnlyTheHeroAndOnlyWhileActive) {
    // An attacking hero still sets off the event, so the third case counts 1 blow although the
    // state stays "StateIdle".
    const struct {
        bool active, attacking;
        std::string_view state;
        int blows;
    } cases[] = {{true, false, "StateHurt", 1}, {false, false, "StateIdle", 0}, {true, true, "StateIdle", 1}};
    for (const auto& each : cases) {
        isolated([&] {
            platform::Registry registry = foes();
            registry.add<Tally>();
            HeroStage stage(fmt::format(R"(
                <object name="Thorn" position="0 0.5 3">
                  <BoxCollider size="1 1 1" isTrigger="true"/>
                  <DamageObject active="{}" OnStateStart="/Thorn: Count"/><Tally/>
                </object>
                <object name="Ring" tag="Ring" position="0 0.5 6"><Body3D/><SphereCollider radius="0.3"/></object>)",
                                        each.active),
                            registry);
            // With rings in hand a blow leads to "StateHurt"; without them it would kill.
            stage.hero().rings() = 3;
            stage.hero().isAttacking = each.attacking;
            // A kinematic body ignores gravity and pushes, so the hero stays where setPosition()
            // puts it.
            stage.hero().rigidbody->setKinematic(true);
            // The ring goes in two frames ahead of the hero. If it set off the event too, the
            // first case would count more than 1.
            find("Ring").setPosition({0, 0.5f, 3});
            stage.game.frames(2);
            stage.hero().object().setPosition({0, 0, 3});
            stage.game.frames(2);
            EXPECT_EQ(stage.state(), each.state) << each.active << each.attacking;
            EXPECT_EQ(Tally::blows, each.blows) << each.active << each.attacking;
        });
    }
}

// The placeholders are filled in order, homing first and then speed. The explosion path needs
// kFoeTemplates appended to the same stage.
constexpr std::string_view kMissile = R"(
    <object name="Rail" position="0 2 10"/>
    <object name="Missile" tag="Missile" position="0 2 10">
      <Body3D useGravity="false"/>
      <SphereCollider radius="0.2"/>
      <PindlopMissile isHoming="{}" velocity="{}" explosion="/Templates/Burst"/>
    </object>)";

TEST(PindlopMissile, FliesUnderPowerThenCoastsAlongItsMotion) {
    HeroStage stage(fmt::format(kMissile, false, 8) + std::string(kFoeTemplates), foes());
    Object& missile = find("Missile");
    missile.setParent(find("Rail"));
    stage.game.frames(2);
    missile.send("Shot", true);
    EXPECT_FALSE(missile.parent()) << "it leaves its rail";
    // One second at 8 units a second carries the missile from z = 10 to z = 18.
    stage.game.wait(1);
    EXPECT_NEAR(glm::length(missile.get<Body3D>().velocity), 8, 0.01f);
    EXPECT_NEAR(missile.position().z, 18, 0.3f);
}

// With a speed of 0 there is no motion to take a direction from. EXPECT_NEAR also fails on a NaN,
// so a division by the zero length would show here.
TEST(PindlopMissile, AStillMissileStaysWhereItIs) {
    HeroStage stage(fmt::format(kMissile, false, 0) + std::string(kFoeTemplates), foes());
    stage.game.frames(2);
    find("Missile").send("Shot", true);
    stage.game.wait(1);
    EXPECT_NEAR(glm::length(find("Missile").position() - Vec3(0, 2, 10)), 0, 0.01f);
}

}  // namespace
}  // namespace kelvane
