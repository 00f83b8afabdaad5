/*
 * Puts the hero's rig on a bare floor and checks where its camera comes to rest, how it keeps its
 * limits and how trigger volumes take it over. RigStage builds the scene, and the tests then move
 * the hero or set the camera's fields directly and let frames run. Positions are measured from the
 * hero's camera target, and the run goes along +x, so behind the hero means towards -x.
 */
#include <gmock/gmock.h>

#include "physics_hero/camera/follow_camera.h"
#include "support/whole_game.h"

using namespace platform;
using namespace roller;

namespace {

/// The hero's rig on a floor, with perhaps a wall across the road behind the hero, and `objects`.
struct RigStage : WholeGame {
    // The wall is always in the scene and the flag only switches it on, as fmt writes a bool as
    // true or false. It is 1 thick around x = -5, so the face towards the hero lies at x = -4.5.
    // The text in objects goes in unchanged and must be complete elements.
    explicit RigStage(bool wall, std::string_view objects = {}) {
        load(fmt::format(R"(
            <object name="Floor" position="0 -0.5 0"><BoxCollider size="400 1 400"/></object>
            <object name="Wall" position="-5 3 0" active="{}"><BoxCollider size="1 6 20"/></object>
            {}
            <object name="Rig" prefab="roller/rig"/>)",
                         wall, objects));
    }
    // Tests the condition before each frame, so one that already holds costs no frame. It is asked
    // once more at the end, so it must not change anything.
    bool framesUntil(const std::function<bool()>& done, int limit) {
        for (int frame = 0; frame < limit && !done(); ++frame) frames();
        return done();
    }
    static Object& camera() { return find("Rig/Main Camera"); }
    static BraskCamera& follow() { return camera().get<BraskCamera>(); }
    static Vec3 target() { return find("Rig/Hero/Camera Target").position(); }
};

TEST(FollowCamera, SettlesBehindTheHeroOrInFrontOfAWallBetween) {
    for (const bool wall : {false, true}) {
        isolated([&] {
            RigStage stage(wall);
            stage.wait(4);
            const BraskCamera& follow = RigStage::follow();
            const Vec3 offset = RigStage::camera().position() - RigStage::target();
            const Vec3 back = RigStage::camera().rotation() * -kForward;
            // The view's x component has to exceed 0.9, which allows it to be about 26 degrees off
            // the road, room enough for its downward pitch.
            EXPECT_GT(back.x * -1, 0.9f) << wall;  // It looks along the run, +x.
            // The expected place is x = -4.5 + 0.3 + 1 = -3.2, and the bounds leave 0.3 on either
            // side.
            if (wall) {
                // 0.3 in front of the wall's face, and then 1 out along its normal.
                EXPECT_GT(RigStage::camera().position().x, -4.5f + 1);
                EXPECT_LT(RigStage::camera().position().x, -4.5f + 1.6f);
                EXPECT_EQ(follow.HitNormal, kRight);
            } else {
                // CameraMaxDistance is negative, hence the sign. The wall gap is taken off even
                // when nothing is in the way.
                EXPECT_NEAR(glm::length(offset), -follow.CameraMaxDistance - BraskCamera::kWallGap, 0.05f);
                EXPECT_EQ(follow.HitNormal, Vec3(0));
            }
        });
    }
}

TEST(FollowCamera, HoldsThePitchWithinItsLimitsAndHoldsStillAtANegativeSpeed) {
    RigStage stage(false);
    stage.wait(2);
    BraskCamera& follow = RigStage::follow();
    // Far beyond the limit; a single frame must bring it back to exactly the maximum.
    follow.y = 200;
    stage.frames();
    EXPECT_EQ(follow.y, follow.yMaxLimit);
    follow.y = 15;
    follow.SetCamera(-99);  // As a pit sets it.
    const Vec3 held = RigStage::camera().position();
    // The hero jumps 10 units away, so a camera that still followed would move in the very next
    // frame. The comparison is exact for that reason.
    find("Rig/Hero").setPosition({10, 0.5f, 0});
    stage.frames();
    EXPECT_EQ(RigStage::camera().position(), held);
    stage.wait(3);
    // It has recovered and followed, and stands at its distance behind the hero again.
    EXPECT_GT(RigStage::camera().position().x, held.x + 2);
    EXPECT_NEAR(glm::distance(RigStage::camera().position(), RigStage::target()),
                -follow.CameraMaxDistance - BraskCamera::kWallGap, 0.05f);
}

TEST(FollowCamera, CameraVolumesLockItOntoTheirDirectionAndSetItFree) {
    // The first volume turns by 60 degrees about y, which takes the forward axis to x = sin 60,
    // about 0.87. The second gives no distance of its own, so the camera has to return to the one
    // it had before the lock.
    RigStage stage(false, R"(
        <object name="Lock" tag="CameraTrigger" position="10 1 0" rotation="0 60 0">
          <BoxCollider size="2 4 12" isTrigger="true"/>
          <CameraTriggerData Type="LockToDirection" CameraAltitude="30" changeDistance="true" ChangeDistance="-15"/>
        </object>
        <object name="Free" tag="CameraTrigger" position="30 1 0">
          <BoxCollider size="2 4 12" isTrigger="true"/><CameraTriggerData Type="SetFree"/>
        </object>)");
    stage.wait(1);
    BraskCamera& follow = RigStage::follow();
    // Read before the hero enters the first volume, which overwrites the field with -15.
    const float distance = follow.CameraMaxDistance;
    Object& hero = find("Rig/Hero");
    hero.setPosition({10, 0.5f, 0});
    ASSERT_TRUE(stage.framesUntil([&] { return follow.Locked; }, 5));
    EXPECT_EQ(follow.CameraMaxDistance, -15);
    EXPECT_LT(follow.lookTimer, 0);
    EXPECT_EQ(follow.heighttolook, 30);
    EXPECT_NEAR(follow.lookAtDir.x, std::sin(glm::radians(60.0f)), 1e-4f);
    hero.setPosition({30, 0.5f, 0});
    ASSERT_TRUE(stage.framesUntil([&] { return !follow.Locked; }, 5));
    EXPECT_EQ(follow.CameraMaxDistance, distance);
}

}  // namespace
