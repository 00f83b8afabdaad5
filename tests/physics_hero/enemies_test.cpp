#include <gmock/gmock.h>

#include "hero_stage.h"
#include "level/enemy_health.h"
#include "physics_hero/actions/homing.h"
#include "physics_hero/enemies/enemy_spawner_eternal.h"
#include "physics_hero/hurt/hurt_control.h"

using namespace platform;
using namespace roller;

namespace {

/// A spawner at x = 40 that places a sleeping enemy when the hero is within 8, and another a second after a kill.
constexpr std::string_view kSpawner = R"(
    <object name="Spawner" position="40 1 0">
      <EnemySpawnerEternal Distance="8" RespawnTime="1" Enemy="Enemy Template"/>
      <object name="Enemy Template" active="false"><EnemyHealth MaxHealth="1" robot_walk="true"/></object>
    </object>)";

std::vector<Object*> enemies() {
    std::vector<Object*> alive;
    for (Object* object : allObjects()) {
        if (object->active() && object->name() == "Enemy Template" && object->tryGet<EnemyHealth>()) {
            alive.push_back(object);
        }
    }
    return alive;
}

TEST(EnemySpawners, PlaceAnEnemyOnlyWhileTheHeroIsNearAndAnotherAfterEachKill) {
    HeroStage stage(kSpawner);
    stage.frames(200);  // However long it waits, the hero is far away.
    EXPECT_TRUE(enemies().empty());

    HeroStage::hero().setPosition({35, 0.5f, 0});
    stage.frames(2);
    ASSERT_EQ(enemies().size(), 1u);  // At once on arrival.
    EnemySpawnerEternal& spawner = find("Spawner").get<EnemySpawnerEternal>();
    EXPECT_TRUE(spawner.HasSpawned);

    enemies().front()->get<EnemyHealth>().DealDamage(1);
    EXPECT_FALSE(spawner.HasSpawned);
    EXPECT_TRUE(enemies().empty());
    stage.frames(30);
    EXPECT_TRUE(enemies().empty());  // Half the wait.
    HeroStage::hero().setPosition({-20, 0.5f, 0});
    stage.frames(120);
    EXPECT_TRUE(enemies().empty());  // Waited out, but away.
    HeroStage::hero().setPosition({35, 0.5f, 0});
    stage.frames(2);
    EXPECT_EQ(enemies().size(), 1u);
}

TEST(EnemyContacts, AChargeDashDamagesTheEnemyAndAnyOtherTouchHurtsTheHero) {
    const struct {
        std::string name;
        int action;  ///< When touching.
        std::string health;
        int hp;     ///< Left, or -1 for an enemy without health.
        bool hurt;  ///< The hero dies, holding no rings.
    } cases[] = {
        {"charging", kChargeDash, R"(<EnemyHealth MaxHealth="2"/>)", 1, false},
        {"running", kRegular, R"(<EnemyHealth MaxHealth="2"/>)", 2, true},
        {"running into one without health", kRegular, "", -1, true},
    };
    for (const auto& c : cases) {
        isolated([&] {
            HeroStage stage(R"(<object name="Robot" position="6 0.5 0">)" + c.health +
                            R"(<object name="Hitbox" tag="Enemy"><BoxCollider size="1 1 1" isTrigger="true"/></object>
                               </object>)");
            stage.frames(2);
            if (c.action == kChargeDash) {
                HeroStage::key(Key::K, true);  // Charging where it stands.
                ASSERT_TRUE(stage.framesUntil([] { return HeroStage::actions().Action == kChargeDash; }, 5));
            }
            HeroStage::hero().setPosition({6, 0.5f, 0});
            stage.frames(2);
            if (c.hp >= 0) {
                EXPECT_EQ(find("Robot").get<level::EnemyHealth>().HP, c.hp) << c.name;
            }
            EXPECT_EQ(HeroStage::hero().get<HurtControl>().isDead, c.hurt) << c.name;
        });
    }
}

TEST(EnemyContacts, AHomingStrikeBreaksARobotThatTheHeroAlreadyOverlaps) {
    // The hero stands inside the robot's hitbox while still flickering from an earlier hit, so the touch begins
    // when it can do nothing; a homing strike started there must still break the robot.
    HeroStage stage(R"(<object name="Robot" position="0 0 0"><EnemyHealth MaxHealth="1" robot_walk="true"/>
                         <object name="Hitbox" tag="Enemy" position="0 0.7 0">
                           <BoxCollider size="1.3 1.4 1.3" isTrigger="true"/></object>
                         <object name="Homing Target" position="0 0.8 0"/>
                       </object>)");
    HurtControl& hurt = HeroStage::hero().get<HurtControl>();
    hurt.IsHurt = true;
    hurt.counter = hurt.InvencibilityTime - 4;
    ASSERT_TRUE(stage.framesUntil([&] { return !hurt.IsHurt; }, 10));
    Object& robot = find("Robot");

    HeroStage::actions().ChangeAction(kHoming);
    Action02_Homing& homing = *HeroStage::actions().actionAs<Action02_Homing>(kHoming);
    homing.InitialEvents();
    homing.Target = find("Robot/Homing Target");
    stage.frames(4);
    EXPECT_FALSE(robot.active()) << "broken by the strike";
    EXPECT_EQ(HeroStage::actions().Action, kRegular);
    EXPECT_GT(HeroStage::velocity().y, 10) << "bounced off it";
    EXPECT_FALSE(hurt.isDead);
}

}  // namespace
