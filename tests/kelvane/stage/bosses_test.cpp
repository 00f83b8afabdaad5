/*
 * Puts one boss at a time into a small stage written as markup, then strikes it, wakes it or takes
 * it away, and checks its height, its states and what the stage is told. Tests add kFoeTemplates
 * to their markup where the boss's explosion is made from /Templates/Burst. Game time moves on
 * through stage.game.frames and wait, so an expectation that follows a call with neither in
 * between checks what the call did by itself. StageEar stands in for the stage, and its counters
 * are shared by the whole program.
 */
#include "foes_stage.h"
#include "kelvane/stage/bosses/gorvath_racer.h"

namespace kelvane {
namespace {

/// Counts what the stage is told.
class StageEar : public Behaviour {
public:
    static void describe(Type<StageEar>& type) {
        // The stage's messages are registered under these strings, so they have to stay as the
        // bosses and the trigger know them, whatever the methods are called.
        type.operation("BossDied", &StageEar::BossDied);
        type.operation("StartBossBattle", &StageEar::StartBossBattle);
    }
    void BossDied() { ++died; }
    void StartBossBattle() { ++battles; }
    // Static, so the counts carry over from one stage to the next; a test that counts from zero
    // after others have run sets them back first.
    static inline int died = 0, battles = 0;
};

// Builds on the set from foes() and adds two types; a component that new markup names has to come
// from one of the two.
platform::Registry bossRegistry() {
    platform::Registry registry = foes();
    registry.add<StageEar, GorvathRacer>();
    return registry;
}

// The craft names no health, so the tests run on its default. The trigger box is 2 deep around z
// 12 and covers z 11 to 13, which leaves a hero near the origin outside it.
constexpr std::string_view kCraft = R"(
    <object name="Stage"><StageEar/></object>
    <object name="Craft" tag="Boss" position="0 7 30">
      <Body3D mass="20" useGravity="false" freezeRotation="all"/>
      <BoxCollider size="3 1.5 3"/>
      <GorvathCraft stage="/Stage" explosion="/Templates/Burst"/>
    </object>
    <object name="Boss Trigger" position="0 1 12">
      <BoxCollider size="10 4 2" isTrigger="true"/>
      <BossTrigger stage="/Stage" gorvathCraft="/Craft"/>
    </object>)";

TEST(GorvathCraft, TakesTenHitsAndIsDestroyedOnceByTheEleventh) {
    HeroStage stage(std::string(kCraft) + std::string(kFoeTemplates), bossRegistry());
    GorvathCraft& craft = find("Craft").get<GorvathCraft>();
    // Woken by hand, without the trigger, so that the later check for an inactive wreck shows a
    // change.
    craft.setActive(true);
    // Health 0 still counts as alive: the tenth hit leaves 0, and the eleventh, which finds it
    // there, destroys the craft.
    for (int hit = 0; hit < 10; ++hit) craft.TakeDamage(stage.hero().object());
    EXPECT_EQ(craft.health, 0);
    EXPECT_EQ(StageEar::died, 0);
    craft.TakeDamage(stage.hero().object());
    EXPECT_EQ(StageEar::died, 1);
    EXPECT_EQ(bursts(), 1);
    EXPECT_FALSE(craft.active()) << "the wreck chases no more";
    // Damage is called directly here, without an attacker; on a wreck it must neither tell the
    // stage nor burst again.
    for (int hit = 0; hit < 3; ++hit) craft.Damage();
    EXPECT_EQ(StageEar::died, 1) << "the boss dies once";
    EXPECT_EQ(bursts(), 1);
    // The body was made with useGravity off, so a drop of more than 0.5 shows that its destruction
    // lets it fall.
    const float height = craft.object().position().y;
    stage.game.wait(0.5f);
    EXPECT_LT(craft.object().position().y, height - 0.5f) << "the wreck falls";
}

TEST(GorvathCraft, ItsTriggerWakesItOnceAndItHuntsTheHeroAtItsHeight) {
    HeroStage stage(std::string(kCraft) + std::string(kFoeTemplates), bossRegistry());
    GorvathCraft& craft = find("Craft").get<GorvathCraft>();
    stage.game.frames(2);
    EXPECT_FALSE(craft.active());
    // A kinematic body is not moved by forces or contacts, so the hero stays where he is put while
    // the trigger meets him and the craft comes near.
    stage.hero().rigidbody->setKinematic(true);
    stage.hero().object().setPosition({0, 0, 12});
    stage.game.frames(3);
    EXPECT_TRUE(craft.active());
    EXPECT_EQ(StageEar::battles, 1);
    EXPECT_FALSE(tryFind("Boss Trigger")) << "it fires once";
    stage.game.wait(3);
    EXPECT_NEAR(craft.object().position().y, 7, 0.5f) << "seven above the floor";
    EXPECT_LT(craft.object().position().z, 29) << "it comes at the hero";
}

TEST(GorvathCraft, HoversSevenAboveTheGroundBetweenThreeAndAHundred) {
    // The wanted height is the ground plus 7, held between 3 and 100: -10 gives -3 and so 3, 20
    // gives 27, 98 gives 105 and so 100. Without ground the craft settles at 7, as if the ground
    // were at 0.
    const struct {
        float ground;  ///< Top of the ground under it; none below -1000.
        float height;
    } cases[] = {{-2000, 7}, {-10, 3}, {20, 27}, {98, 100}};
    for (const auto& each : cases) {
        isolated([&] {
            // The craft starts above its goal, at 40, or at 108 over the ground at 98, and has to
            // come down to it. The ground box is 1 high, so its centre goes 0.5 below the wanted
            // top.
            HeroStage stage(fmt::format(R"(
                <object name="Craft" position="0 {} 300">
                  <Body3D mass="400" useGravity="false" drag="4" freezeRotation="all"/><SphereCollider radius="1"/>
                  <GorvathCraft Active="true" velocity="0"/>
                </object>
                <object name="Ground" position="0 {} 300" active="{}"><BoxCollider size="20 1 20"/></object>)",
                                        std::max(40.0f, each.ground + 10), each.ground - 0.5f, each.ground > -1000),
                            bossRegistry());
            stage.game.wait(12);
            EXPECT_NEAR(find("Craft").position().y, each.height, 0.2f) << "over ground at " << each.ground;
        });
    }
}

// Two components share the object: GorvathRacer drives it, and GorvathCraft is the hull that takes
// the strikes and knows the stage. With health 1 the first strike leaves 0 and the second wrecks
// it.
constexpr std::string_view kRacer = R"(
    <object name="Stage"><StageEar/></object>
    <object name="Racer" tag="Boss" position="0 0.5 200">
      <Body3D mass="30" useGravity="false" freezeRotation="all"/>
      <BoxCollider size="2 1.2 3.4"/>
      <GorvathRacer/>
      <GorvathCraft stage="/Stage" health="1" explosion="/Templates/Burst"/>
    </object>)";

// The racer had nothing for the hero's strike to reach, so nothing ever told the stage that it was beaten.
TEST(GorvathRacer, ItsHullTakesTheHeroStrikesAndTheWreckStopsAndDrops) {
    // Earlier tests in the same run may have left a count behind.
    StageEar::died = 0;
    HeroStage stage(std::string(kRacer) + std::string(kFoeTemplates), bossRegistry());
    Object& racer = find("Racer");
    stage.game.frames(3);
    EXPECT_GT(glm::length(racer.get<Body3D>().velocity), 50) << "it races";
    const Ref<IDamageable> hull = racer.tryGet<IDamageable>();
    ASSERT_TRUE(hull) << "the hero's strike reaches it";
    hull->TakeDamage(stage.hero().object());
    stage.game.frames(3);
    EXPECT_EQ(StageEar::died, 0);
    EXPECT_FALSE(racer.get<GorvathRacer>().wrecked());
    // Two strikes without a frame between them: the first wrecks the racer, and the other hits a
    // wreck and must not count.
    hull->TakeDamage(stage.hero().object());
    hull->TakeDamage(stage.hero().object());
    EXPECT_EQ(StageEar::died, 1) << "the second strike wrecks it, once";
    EXPECT_EQ(bursts(), 1);
    EXPECT_TRUE(racer.get<GorvathRacer>().wrecked());
    // At its racing speed of over 50 it would cover more than 25 units in the half second, so
    // staying within 0.5 shows that the drive has stopped.
    const Vec3 wreck = racer.position();
    stage.game.wait(0.5f);
    EXPECT_NEAR(racer.position().x, wreck.x, 0.5f) << "it races no more";
    EXPECT_NEAR(racer.position().z, wreck.z, 0.5f);
    EXPECT_LT(racer.position().y, wreck.y - 0.5f) << "the wreck drops";
}

// The trigger sphere of radius 12 is the machine's reach. A hero at z 12 on the ground is about
// 8.5 from its centre, so inside it but well away from the swirl point. The hull names no stage.
constexpr std::string_view kWaterBoss = R"(
    <object name="Swirl Point" position="0 0 20"/>
    <object name="Marlune" tag="Boss" position="0 3 20">
      <Body3D mass="20" useGravity="false" freezeRotation="all"/>
      <BoxCollider size="3 2 3"/>
      <SphereCollider radius="12" isTrigger="true"/>
      <GorvathCraft explosion="/Templates/Burst"/>
      <MarluneBoss waterSwirlPos="/Swirl Point" targetPos="/Swirl Point"/>
    </object>)";

TEST(MarluneBoss, OnceDestroyedRisesForGoodWhateverTouchesIt) {
    HeroStage stage(std::string(kWaterBoss) + std::string(kFoeTemplates), bossRegistry());
    MarluneBoss& boss = find("Marlune").get<MarluneBoss>();
    GorvathCraft& hull = find("Marlune").get<GorvathCraft>();
    stage.hero().object().setPosition({0, 0, 12});
    stage.game.frames(3);
    EXPECT_EQ(boss.stateMachine.currentStateName(), "StateMove");
    // With health set to 0 a single Damage call destroys the hull, and the boss must change its
    // state within that call.
    hull.health = 0;
    hull.Damage();
    EXPECT_EQ(boss.stateMachine.currentStateName(), "StateRunAway");
    const float height = boss.object().position().y;
    stage.hero().rigidbody->setKinematic(true);
    // 1.8 from the centre is 0.3 off the face of the box and deep inside the trigger sphere, a
    // place where a boss still fighting would have the hero at hand.
    stage.hero().object().setPosition(boss.object().position() - Vec3(0, 0, 1.8f));
    stage.game.frames(10);
    EXPECT_EQ(boss.stateMachine.currentStateName(), "StateRunAway");
    EXPECT_GT(boss.object().position().y, height);
}

/// Lets the hero come within the machine's reach and starts its swirl, which catches him.
void catchInTheSwirl(HeroStage& stage, MarluneBoss& boss) {
    // The machine first gets three frames with the hero in reach, then working is set, and then he
    // is put 3 units short of the swirl point. Nothing is checked here, so callers assert the
    // caught state before they go on.
    stage.hero().object().setPosition({0, 0, 12});
    stage.game.frames(3);
    boss.working = true;
    stage.hero().object().setPosition({0, 1, 17});
    stage.game.frames(3);
}

TEST(MarluneBoss, TheSwirlTakesNoDeadHero) {
    HeroStage stage(std::string(kWaterBoss) + std::string(kFoeTemplates), bossRegistry());
    MarluneBoss& boss = find("Marlune").get<MarluneBoss>();
    stage.hero().object().setPosition({0, 0, 12});
    stage.game.frames(3);
    // The steps are those of catchInTheSwirl, with the hero dead before the swirl starts, so his
    // state is what makes the difference.
    stage.enter("StateDie");
    boss.working = true;
    stage.hero().object().setPosition({0, 1, 17});
    stage.game.frames(3);
    EXPECT_EQ(stage.state(), "StateDie");
}

TEST(MarluneBoss, TheSwirlHandsTheCaughtHeroBackWithItsWeight) {
    HeroStage stage(std::string(kWaterBoss) + std::string(kFoeTemplates), bossRegistry());
    MarluneBoss& boss = find("Marlune").get<MarluneBoss>();
    catchInTheSwirl(stage, boss);
    ASSERT_EQ(stage.state(), "StateWaterSwirlGetPlayer");
    // The swirl switches the hero's gravity off while it holds him, so each way out of it has to
    // switch it on again or he would hang in the air.
    EXPECT_FALSE(stage.hero().rigidbody->useGravity);
    boss.OnBossDestroy();
    EXPECT_EQ(stage.state(), "StateFall");
    EXPECT_TRUE(stage.hero().rigidbody->useGravity);
}

TEST(MarluneBoss, AHeroCaughtWhenTheMachineGoesFallsWithItsWeight) {
    HeroStage stage(std::string(kWaterBoss) + std::string(kFoeTemplates), bossRegistry());
    MarluneBoss& boss = find("Marlune").get<MarluneBoss>();
    catchInTheSwirl(stage, boss);
    ASSERT_EQ(stage.state(), "StateWaterSwirlGetPlayer");
    // The object goes without OnBossDestroy being called by the test, so the release has to come
    // from the removal itself.
    find("Marlune").destroy();
    stage.game.frames(3);
    EXPECT_EQ(stage.state(), "StateFall");
    EXPECT_TRUE(stage.hero().rigidbody->useGravity);
}

// Beyond the yard's wall the hero runs on out of the fight: the swirl throws him back to where he can reach it again,
// but a machine on its way out drops him at once.
TEST(MarluneBoss, TheSwirlThrowsTheCaughtHeroBackWhileItFightsOn) {
    std::string level(kWaterBoss);
    // A replace of length 0 inserts: letGo goes in just before targetPos. Were that attribute
    // renamed in kWaterBoss, find would return npos and replace would throw.
    level.replace(level.find("targetPos"), 0, R"(letGo="/Let Go" )");
    level += R"(<object name="Let Go" position="0 0 4"/>)";
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "destroyed on the way" : "fighting on");
        HeroStage stage(level + std::string(kFoeTemplates), bossRegistry());
        MarluneBoss& boss = find("Marlune").get<MarluneBoss>();
        catchInTheSwirl(stage, boss);
        ASSERT_EQ(stage.state(), "StateWaterSwirlGetPlayer");
        // Called directly, so the test need not wait for the swirl to run out.
        boss.StateWaterSwirlEnd();
        stage.game.frames(10);
        EXPECT_EQ(stage.state(), "StateWaterSwirlGetPlayer") << "carried, not dropped";
        EXPECT_LT(stage.hero().object().position().z, 16.f);
        if (destroyed) {
            // Taken in mid-throw: once the machine is destroyed the hero must drop about where he
            // is and not drift on to the point at z 4.
            const float z = stage.hero().object().position().z;
            boss.OnBossDestroy();
            EXPECT_EQ(stage.state(), "StateFall");
            EXPECT_TRUE(stage.hero().rigidbody->useGravity);
            stage.game.frames(10);
            EXPECT_NEAR(stage.hero().object().position().z, z, 0.5f);
            continue;
        }
        // Stops at the first frame in which he is let go, so that the position below is that of
        // the release and not of the landing. If he is still held after 90 frames, the state check
        // fails.
        for (int frame = 0; frame < 90 && stage.state() == "StateWaterSwirlGetPlayer"; ++frame) stage.game.frames(1);
        EXPECT_EQ(stage.state(), "StateFall");
        EXPECT_TRUE(stage.hero().rigidbody->useGravity);
        EXPECT_NEAR(stage.hero().object().position().z, 4, 0.5f) << "let go over the point";
        stage.game.wait(1);
        EXPECT_LT(stage.hero().object().position().y, 0.5f) << "and down on the ground";
    }
}

}  // namespace
}  // namespace kelvane
