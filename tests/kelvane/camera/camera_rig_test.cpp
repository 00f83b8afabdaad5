/*
 * Checks the camera rig on the hero's stage: how the look-at point follows the hero, how the
 * camera keeps its distance and field of view, and which camera is in charge. Most tests build a
 * RigStage, bring the hero into a state, let frames pass and measure. Waits matter, because
 * distances and heights ease towards their goals over several frames.
 */
#include "../hero/hero_stage.h"
#include "app/behaviours.h"
#include "kelvane/core/camera/camera_manager.h"
#include "kelvane/core/camera/camera_target.h"
#include "kelvane/core/camera/main_camera.h"
#include "kelvane/core/hero/super_zandor.h"

namespace kelvane {
namespace {

/// The hero's stage with the camera rig: the manager, the look-at point with its sub-target, and the default camera
/// on the main camera.
struct RigStage : HeroStage {
    // The stage has to be loaded first, since it holds the camera and the hero that are linked
    // here. The closing frame lets the rig take them up before a test measures anything.
    RigStage() : HeroStage(kRig, rig()) {
        find("Main Camera").add<MainCamera>();
        hero().cameraTarget = find("Camera Target");
        game.frames();
    }

    static constexpr std::string_view kRig = R"(
        <object name="Camera Rig"><CameraManager/></object>
        <object name="Camera Target" tag="Camera Target"><CameraTarget subTarget="/Sub Target"/></object>
        <object name="Sub Target"/>)";

    static platform::Registry rig() {
        platform::Registry registry;
        registry.add<Zandor, LostRing, CameraManager, CameraTarget, MainCamera>();
        return registry;
    }

    CameraTarget& target() const { return find("Camera Target").get<CameraTarget>(); }
    Object& camera() const { return find("Main Camera"); }
    // Measured to the look-at point, which is about 1.7 above the hero's position on the ground,
    // not to the hero himself.
    float distance() const { return glm::length(camera().position() - target().object().position()); }
    float fieldOfView() const { return camera().get<Camera>().fieldOfView; }
};

TEST(CameraRig, FollowsARunCloserAndWiderWhileBoosting) {
    RigStage stage;
    stage.place(Vec3(0), {0, 0, 1});
    // Long enough for the easing to settle to within the hundredth that is checked below.
    stage.game.wait(3);
    ASSERT_EQ(stage.state(), "StateMove3D");
    EXPECT_NEAR(stage.distance(), 5, 0.01f);
    EXPECT_NEAR(stage.fieldOfView(), 45, 0.01f);
    EXPECT_NEAR(stage.target().object().position().y - stage.hero().object().position().y, 1.7f, 0.01f);
    // Behind the hero along +z, never below the look-at point by more than the pitch limit allows.
    const Vec3 back = stage.target().object().position() - stage.camera().position();
    // At a distance of 5, more than 4 along z means that the camera is less than 37 degrees off
    // the line straight behind.
    EXPECT_GT(back.z, 4);
    EXPECT_LT(MainCamera::ClampAngle(toEuler(stage.camera().rotation()).x, -10, 45), 45.01f);

    stage.hold(Control::StrikeButton);
    stage.game.frames();
    ASSERT_TRUE(stage.hero().isBoosting);
    EXPECT_TRUE(stage.target().shake());
    stage.game.wait(1);
    EXPECT_NEAR(stage.distance(), 2, 0.01f);
    EXPECT_NEAR(stage.fieldOfView(), 90, 0.01f);
    // At boost speed the hero's middle stays inside the field of view, frame after frame.
    for (int frame = 0; frame < 60; ++frame) {
        stage.game.frames();
        const Vec3 toHero = stage.hero().object().position() + Vec3(0, 0.5f, 0) - stage.camera().position();
        const float inside = std::cos(glm::radians(stage.fieldOfView() / 2));
        // The dot product of two unit vectors is the cosine of the angle between them, so a larger
        // value means a smaller angle. At a field of view of 90 the limit is cos 45, about 0.71.
        ASSERT_GT(glm::dot(normalized(toHero), stage.camera().rotation() * kForward), inside) << frame;
    }
    stage.letGo(Control::StrikeButton);
    stage.game.wait(1);
    EXPECT_NEAR(stage.distance(), 5, 0.05f);
    EXPECT_NEAR(stage.fieldOfView(), 45, 0.05f);
}

TEST(CameraRig, AShakeBobsForItsDurationThenEasesBack) {
    RigStage stage;
    CameraTarget& target = stage.target();
    target.Shake(0.2f);
    // Both start outside the range of the bob, so the first frame replaces them.
    float low = 10, high = 0;
    int frames = 0;
    // The cap on frames ends the loop if the shake does not stop by itself.
    while (target.shake() && frames < 100) {
        stage.game.frames();
        low = std::min(low, target.localOffset.y);
        high = std::max(high, target.localOffset.y);
        ++frames;
    }
    EXPECT_NEAR(frames, 0.2f * kFramesPerSecond, 2);
    EXPECT_GE(low, 1.5f);
    EXPECT_LE(high, 1.7f);
    // Together with the next check, this shows that the bob really sweeps most of the range from
    // 1.5 to 1.7; a target standing still would pass the two bounds above.
    EXPECT_LT(low, 1.55f);
    EXPECT_GT(high, 1.65f);
    stage.game.wait(2);
    EXPECT_NEAR(target.localOffset.y, 1.7f, 0.001f);
}

TEST(CameraRig, InTheAirTheHeightEasesByAFractionOfTheRestEachFrame) {
    RigStage stage;
    stage.place({0, 20, 0});
    stage.enter("StateFall");
    // One frame in the fall before reading, so that the next frame's change is the air easing
    // alone.
    stage.game.frames();
    CameraTarget& target = stage.target();
    const float before = target.localOffset.y;
    stage.game.frames();
    // The goal in the air is 1 and the rate is 5 a second: from 1.7, a frame of a sixtieth of a
    // second leads to about 1.64.
    const float expected = before + (1 - before) * 5 * kFrameTime;
    EXPECT_NEAR(target.localOffset.y, expected, 1e-4f);
}

TEST(CameraRig, TheLowestFilledSlotIsInCharge) {
    RigStage stage;
    EXPECT_EQ(CameraManager::activeCamera.get(), &stage.camera());
    Object& three = createObject("Mode 3");
    Object& seven = createObject("Mode 7");
    // The slots are static, so they are filled without going through the manager object. The
    // manager makes its choice as the next frame runs, which is why a frame follows each change.
    CameraManager::cameras[3] = three;
    CameraManager::cameras[7] = seven;
    stage.game.frames();
    EXPECT_EQ(CameraManager::activeCamera.get(), &three);
    // While another mode has the camera the default one stays put and notes the distance to ease from.
    stage.camera().setPosition(stage.target().object().position() - Vec3(0, 0, 4));
    stage.game.frames();
    EXPECT_NEAR(stage.camera().get<MainCamera>().offset.z, 4, 0.05f);
    CameraManager::cameras[3] = {};
    stage.game.frames();
    EXPECT_EQ(CameraManager::activeCamera.get(), &seven);
    CameraManager::cameras[7] = {};
    stage.game.frames();
    EXPECT_EQ(CameraManager::activeCamera.get(), &stage.camera());
    // The default camera starts from the noted distance of about 4 and has half a second to ease
    // back to 5.
    stage.game.wait(0.5f);
    EXPECT_NEAR(stage.distance(), 5, 0.01f);
}

TEST(CameraRig, PitchIsHeldWithinItsLimits) {
    struct Case {
        float angle, clamped;
    };
    // Results lie between 0 and 360, so the lower limit of -10 reads as 350. An angle of 340 means
    // -20 and is raised to 350, while 355 means -5 and passes unchanged.
    for (const Case& c : {Case{60, 45}, Case{30, 30}, Case{-20, 350}, Case{340, 350}, Case{355, 355}, Case{0, 0}}) {
        EXPECT_FLOAT_EQ(MainCamera::ClampAngle(c.angle, -10, 45), c.clamped) << c.angle;
    }
}

TEST(CameraRig, AWallBetweenTheHeroAndTheCameraBringsItInFront) {
    RigStage stage;
    stage.game.wait(1);
    const Vec3 target = stage.target().object().position();
    const Vec3 back = normalized(stage.camera().position() - target);
    Object& wall = createObject("Wall");
    // The wall is 0.2 thick and turned to face along the line of sight, so its near side is 2.9
    // from the look-at point. The camera must stop short of that, but not by much more than half a
    // unit.
    wall.setPosition(target + back * 3.f);
    wall.setRotation(lookRotation(back));
    wall.add<BoxCollider>().setSize(Vec3(10, 10, 0.2f));
    stage.game.frames(2);
    EXPECT_LT(stage.distance(), 2.9f);
    EXPECT_GT(stage.distance(), 2.3f);
}

TEST(CameraRig, NeverSitsInsideOrUnderTheHero) {
    // Falling beside a cliff at his back, the camera comes in front of it, right behind him.
    RigStage stage;
    stage.place({0, 30, 0});
    stage.enter("StateFall");
    stage.game.frames(20);
    const Vec3 target = stage.target().object().position();
    Object& cliff = createObject("Cliff");
    // The cliff's face is 0.7 behind the look-at point, and the cliff is tall enough to cover the
    // height he falls through. That leaves no room for the usual distance, so the camera has to
    // rise instead.
    cliff.setPosition({0, 0, target.z - 0.8f});
    cliff.add<BoxCollider>().setSize(Vec3(10, 100, 0.2f));
    stage.game.frames(2);
    const Vec3 feet = stage.hero().object().position();
    ASSERT_LT(std::abs(stage.camera().position().z - feet.z), 1) << "right behind him";
    EXPECT_GT(stage.camera().position().y, feet.y + 1.29f) << "over his head, not in it";
}

TEST(CameraRig, GetsBehindTheHeroWhenAStageObjectTurnsHimRound) {
    RigStage stage;
    stage.game.wait(1);
    stage.hero().object().setRotation(lookRotation(kRight));
    Object& camera = stage.camera();
    // In front of him and looking back, the worst place to start from: GetBehind has to cross to
    // the other side in one call, without any frame passing.
    camera.setPosition({5, 3, 0});
    camera.setRotation(lookRotation(-kRight));
    camera.get<MainCamera>().GetBehind();
    EXPECT_LT(camera.position().x, -4) << "behind him";
    EXPECT_GT(glm::dot(camera.rotation() * kForward, kRight), 0.9f) << "looking his way";
    stage.game.frames(30);
    // Above 0.9 means within about 26 degrees of his direction. Checking again after 30 frames
    // shows that the ordinary following does not swing the camera back.
    EXPECT_GT(glm::dot(camera.rotation() * kForward, kRight), 0.9f) << "and staying so";
}

TEST(CameraRig, WithoutAHeroTheRigStandsStill) {
    TestGame game(RigStage::rig());
    game.load(R"(<object name="Main Camera" tag="MainCamera" position="0 3 -8"><Camera/><MainCamera/></object>
                 <object name="Camera Rig"><CameraManager/></object>
                 <object name="Camera Target" tag="Camera Target" position="0 1 0"><CameraTarget/></object>)");
    game.frames(30);
    EXPECT_EQ(find("Camera Target").position(), Vec3(0, 1, 0));
    // The camera starts about 8.2 away, so it still takes up its distance of 5 from the look-at
    // point, although that point has no hero to follow.
    EXPECT_NEAR(glm::length(find("Main Camera").position() - Vec3(0, 1, 0)), 5, 0.01f);
}

}  // namespace
}  // namespace kelvane

namespace kelvane {
namespace {

// The golden form waits inactive, 20 units along z from the origin, until the change switches it
// on.
constexpr std::string_view kGoldenForm = R"(
    <object prefab="kelvane/game_manager"/>
    <object name="Forms"><object name="Golden" tag="Player" layer="Hero" position="0 0 20" active="false">
      <Body3D mass="12" freezeRotation="all"/>
      <CapsuleCollider radius="0.35" height="1" center="0 0.5 0" material="Skin, 0, 0"/>
      <SuperZandor zandor="/Player" ringEnergy="50"/>
    </object></object>)";

TEST(CameraRig, FollowsTheGoldenFormAfterTheChange) {
    // The full set of behaviours, as the added objects use classes that the rig's own small
    // registry does not hold.
    platform::Registry registry = app::behaviours();
    std::string extra(RigStage::kRig);
    extra.append(kGoldenForm);
    HeroStage stage(extra, std::move(registry));
    find("Main Camera").add<MainCamera>();
    stage.hero().cameraTarget = find("Camera Target");
    Object& golden = find("Forms").child("Golden");
    stage.hero().superZandor = golden.get<SuperZandor>();
    stage.place({3, 0, 0});
    stage.enter("StateChangeToSuperZandor");
    // Time for the change to run its course; the form must be active before the links are checked.
    stage.game.wait(2);
    ASSERT_TRUE(golden.active());
    CameraTarget& target = find("Camera Target").get<CameraTarget>();
    // The target, the camera and the form must all have been relinked, or part of the rig would go
    // on following the hero who was left behind.
    EXPECT_EQ(target.player.get(), &golden.get<SuperZandor>());
    EXPECT_EQ(find("Main Camera").get<MainCamera>().player.get(), &golden.get<SuperZandor>());
    EXPECT_EQ(golden.get<SuperZandor>().cameraTarget.get(), &target.object());
    // Only the form is moved, so a target that reaches z 10 in one frame must be following it.
    golden.setPosition({3, 0, 10});
    stage.game.frames();
    EXPECT_NEAR(target.object().position().z, 10, 1e-3f);
}

}  // namespace
}  // namespace kelvane
