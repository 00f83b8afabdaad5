/*
 * Sends bodies at top speed over seams, through a loop and a half-pipe, against thin walls and
 * through thin triggers. At such speed a body covers far more than a wall's thickness in one step,
 * so these tests fail if contacts are only looked for where a step ends. The ground is built from
 * triangles after the scene has started, then the hero is placed and given its velocity. A probe
 * on the hero notes what it hits, enters and leaves.
 */
#include "../probe.h"
#include "sheets.h"

using namespace platform;

namespace {

// Units a second.
constexpr float kTopSpeed = 100;

/// A capsule hero, upright, two units tall, on slippery ground made of triangles.
constexpr std::string_view kHeroOnGround = R"(
    <object><Physics3DSettings gravity="0 -30 0"/></object>
    <object name="Ground"><MeshCollider material="Glass, 0, 0"/></object>
    <object name="Hero" position="0 1 0" layer="Hero"><Body3D freezeRotation="all"/>
      <CapsuleCollider radius="0.5" height="2" material="Skin, 0, 0"/><Probe/></object>)";

// Sets position and velocity together, before the next frame, so a run starts at speed from a
// known place.
Object& placeHero(Vec3 position, Vec3 velocity) {
    Object& hero = find("Hero");
    hero.setPosition(position);
    hero.get<Body3D>().velocity = velocity;
    return hero;
}

TEST(Course3D, TheHeroRunsFlatSeamsAtFullSpeedWithoutAHop) {
    ProbeGame game;
    game.start(kHeroOnGround);
    find("Ground").get<MeshCollider>().setTriangles(floorOf(-5, 5, -10, 400), "flat ground");
    Object& hero = placeHero({0.3f, 1, 0}, {0, 0, kTopSpeed});
    float highest = 0;
    for (int frame = 0; frame < 180; ++frame) {
        game.frames();
        // Sinking counts as much as hopping: the hero's centre should stay at 1, half its height,
        // above the ground at 0.
        highest = std::max(highest, std::abs(hero.position().y - 1));
    }
    EXPECT_LT(highest, 0.02f);
    // Neither material has friction, so any speed lost here was taken by the seams between
    // triangles.
    EXPECT_NEAR(hero.get<Body3D>().velocity.z, kTopSpeed, 0.5f);
    EXPECT_GT(hero.position().z, 290);
}

TEST(Course3D, TheHeroKeepsToALoopAndAHalfPipeAtFullSpeed) {
    constexpr float kRadius = 10;
    constexpr float kDrift = 8;
    // In the loop the hero drifts sideways as the loop does, which takes 2 pi r / speed seconds.
    constexpr float kSideways = kDrift * kTopSpeed / (2 * std::numbers::pi_v<float> * kRadius);
    const struct {
        std::string name;
        std::vector<Vec3> ground;
        Vec3 start, velocity;
        bool steadySideways;
        float seconds;
    } runs[] = {
        {"loop",
         [] {
             // The loop comes out 8 units beside where it went in, so the flat ground before it
             // and the flat ground after it lie at different x. The run starts 20 units ahead of
             // the loop, 0.2 seconds at top speed, and as far to the side as the drift covers in
             // that time, to enter at x = 0.
             std::vector<Vec3> ground = loopOf(kRadius, 4, kDrift);
             for (const std::vector<Vec3>& flat : {floorOf(-30, 2, -40, 0), floorOf(kDrift - 2, 40, 0, 60)}) {
                 ground.insert(ground.end(), flat.begin(), flat.end());
             }
             return ground;
         }(),
         {-0.2f * kSideways, 1, -20},
         {kSideways, 0, kTopSpeed},
         true,
         1.0f},
        {"half-pipe", halfPipeOf(kRadius, -10, 300), {0, 1, 0}, {14, 0, kTopSpeed}, false, 2.5f},
    };
    for (const auto& run : runs) {
        ProbeGame game;
        game.start(kHeroOnGround);
        find("Ground").get<MeshCollider>().setTriangles(run.ground, run.name);
        Object& hero = placeHero(run.start, run.velocity);
        float worst = 0;
        float highest = 0;
        for (int frame = 0; frame < run.seconds * kFramesPerSecond; ++frame) {
            game.frames();
            highest = std::max(highest, hero.position().y);
            // As the game's heroes do every frame, the hero stands up along the ground's normal and runs on along the
            // ground at full speed.
            const std::optional<Hit3D> ground =
                raycast({hero.position(), hero.rotation() * -kUp}, 3, LayerMask::of({"Default"}));
            // The ground should be 1 below the hero's centre, measured along its own down. Losing
            // it counts as 2, far over the limit, so a hero that flies off fails the run.
            worst = std::max(worst, ground ? std::abs(ground->distance - 1) : 2);
            if (!ground) continue;
            hero.setRotation(fromToRotation(kUp, ground->normal));
            Vec3& velocity = hero.get<Body3D>().velocity;
            // Takes out the part of the velocity that points into or away from the ground and
            // keeps only the direction along it; the speed is put back below.
            velocity = normalized(velocity - ground->normal * glm::dot(velocity, ground->normal));
            if (run.steadySideways) {
                // The sideways speed is left out of the scaling and added afterwards, so the hero
                // keeps pace with the loop's drift wherever it is on the ring.
                velocity = normalized(velocity * Vec3(0, 1, 1)) * kTopSpeed + Vec3(kSideways, 0, 0);
            } else {
                velocity *= glm::length(run.velocity);
            }
        }
        EXPECT_LT(worst, 0.1f) << run.name;
        // Guards against a run that passes only because the hero stayed on the flat: it must have
        // climbed above 3.
        EXPECT_GT(highest, 0.3f * kRadius) << run.name;
    }
}

TEST(Course3D, NothingPassesAThinWallOrFloorAtFullSpeed) {
    const struct {
        std::string_view wall;
        Vec3 velocity;
    } cases[] = {
        {R"(<object name="Wall" position="0 1 30"><BoxCollider size="10 10 0.01"/></object>)", {0, 0, kTopSpeed}},
        {R"(<object name="Wall" position="0 -30 0"><BoxCollider size="10 0.01 10"/></object>)", {0, -kTopSpeed, 0}},
        {R"(<object name="Wall" position="0 1 30" rotation="-90 0 0"><MeshCollider/></object>)", {0, 0, kTopSpeed}},
    };
    for (const auto& wall : cases) {
        int passed = 0;
        for (int run = 0; run < 100; ++run) {
            ProbeGame game;
            game.start(fmt::format(R"(<object name="Hero" layer="Hero"><Body3D useGravity="false"/>
                                        <CapsuleCollider radius="0.5" height="2"/><Probe/></object>{})",
                                   wall.wall));
            // Only the third wall has a mesh; for the boxes this reference is empty and the step
            // is skipped.
            if (const Ref<MeshCollider> mesh = find("Wall").tryGet<MeshCollider>()) {
                mesh->setTriangles(floorOf(-5, 5, -5, 5, 10), "wall");
            }
            // Each run meets the wall at another point of a step.
            Object& hero = placeHero(Vec3(0.03f * run, 0, 0.01f * run) * 0.5f, wall.velocity);
            game.frames(40);
            const Vec3 beyond = find("Wall").position() - hero.position();
            // The vector runs from hero to wall. Once the hero is on the far side it points
            // against the velocity and the product turns negative.
            if (glm::dot(beyond, wall.velocity) < 0) ++passed;
            // The hit has to be the first thing noted, which also shows that the hero really met
            // the wall and did not miss it.
            EXPECT_THAT(Probe::take(), testing::StartsWith("Hero:hit-Wall")) << wall.wall << " " << run;
        }
        EXPECT_EQ(passed, 0) << wall.wall;
    }
}

TEST(Course3D, TheHeroMeetsEveryThinTriggerAtFullSpeed) {
    // Gates, rings and rail strips from 0.001 to 0.1 deep, at odd spacings, so that each meets another point of a step.
    std::string triggers;
    for (int i = 0; i < 100; ++i) {
        const float depth = 0.001f + 0.099f * static_cast<float>(i) / 99;
        const float z = 10 + 6.37f * static_cast<float>(i);
        // The hero's side is at x = 0.5 and its sole at y = -1. The rings are centred 0.03 outside
        // that side and the rails 0.03 above the sole, so both are only just touched.
        constexpr std::string_view kinds[] = {
            R"(<object name="T{}" position="0 0 {}"><BoxCollider size="4 4 {}" isTrigger="true"/></object>)",
            R"(<object name="T{}" position="0.53 0.5 {}"><SphereCollider radius="{}" isTrigger="true"/></object>)",
            R"(<object name="T{}" position="0 -0.97 {}"><BoxCollider size="0.02 {} 1" isTrigger="true"/></object>)",
        };
        // Rings get 0.05 on top of the depth, since a smaller radius than 0.03 would not reach the
        // hero. The pattern is picked at run time, which fmt accepts only through runtime.
        triggers += fmt::format(fmt::runtime(kinds[i % 3]), i, z, i % 3 == 1 ? 0.05f + depth : depth);
    }
    ProbeGame game;
    game.start(fmt::format(R"(<object name="Hero"><Body3D useGravity="false"/>
                                <CapsuleCollider radius="0.5" height="2"/><Probe/></object>{})",
                           triggers));
    find("Hero").get<Body3D>().velocity = {0, 0, kTopSpeed};
    // The last trigger stands near z = 641 and the hero gets to about 700, so it has left them all
    // by then.
    game.wait(7);
    int met = 0;
    for (int i = 0; i < 100; ++i) {
        const std::string name = fmt::format("T{}", i);
        // Exactly one of each: a trigger that is missed fails, and so does one that is entered or
        // left twice.
        const bool seen = std::ranges::count(Probe::notes, "Hero:enter-" + name) == 1 &&
                          std::ranges::count(Probe::notes, "Hero:exit-" + name) == 1;
        met += seen;
        EXPECT_TRUE(seen) << name;
    }
    EXPECT_EQ(met, 100);
}

}  // namespace
