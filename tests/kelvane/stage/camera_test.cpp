#include "kelvane/stage/camera/camera_modes.h"
#include "kelvane/stage/camera/change_volume_camera.h"
#include "kelvane/stage/set_objects/parameter_object.h"
#include "stage_fixture.h"

namespace kelvane {
namespace {

// Two nested volumes along +z, the inner one of the higher priority, each with its own pan camera.
constexpr std::string_view kVolumes = R"(
    <object name="Outer" position="0 1 30"><BoxCollider size="10 6 40" isTrigger="true"/>
      <ChangeVolumeCamera Target="5" Priority="5.9" Ease_Time_Enter="0.25" Ease_Time_Leave="2"/></object>
    <object name="Inner" position="0 1 30"><BoxCollider size="10 6 10" isTrigger="true"/>
      <ChangeVolumeCamera Target="2" Priority="2" Ease_Time_Enter="0.75"/></object>
    <object name="Pan Five" position="20 10 30"><ObjCameraPan SetObjectID="5"/></object>
    <object name="Pan Two" position="-20 10 30"><ObjCameraParallel SetObjectID="2"/></object>)";

TEST(CameraVolumes, TheLowestFilledSlotRulesAndLeavingHandsOnOrBack) {
    CourseStage stage(kVolumes);
    EXPECT_EQ(CameraManager::activeCamera.get(), &stage.camera());

    stage.put({0, 0, 15});  // In the outer volume only.
    EXPECT_EQ(CameraManager::cameras[5].get(), &find("Pan Five"));
    EXPECT_EQ(CameraManager::activeCamera.get(), &find("Pan Five"));
    EXPECT_EQ(find("Pan Five").get<ObjCameraPan>().Ease_Time_Enter, 0.25f);
    EXPECT_EQ(find("Pan Five").get<ObjCameraPan>().Ease_Time_Leave, 2);
    // The pan camera stands at its object and looks at the hero's look-at point.
    EXPECT_TRUE(nearlyEqual(stage.camera().position(), find("Pan Five").position()));

    stage.put({0, 0, 30});  // In both: slot 2 rules.
    EXPECT_EQ(CameraManager::activeCamera.get(), &find("Pan Two"));
    EXPECT_EQ(find("Pan Two").get<ObjCameraParallel>().Ease_Time_Enter, 0.75f);

    stage.put({0, 0, 40});  // Out of the inner one: back to slot 5.
    EXPECT_FALSE(CameraManager::cameras[2]);
    EXPECT_EQ(CameraManager::activeCamera.get(), &find("Pan Five"));

    stage.put({0, 0, 80});  // Out of both: the default camera.
    EXPECT_EQ(CameraManager::activeCamera.get(), &stage.camera());

    // A volume that goes empties its slot.
    stage.put({0, 0, 15});
    find("Outer").destroy();
    stage.game.frames();
    EXPECT_FALSE(CameraManager::cameras[5]);
}

TEST(CameraVolumes, ABoardHandsThePathCamerasToTheSideTheHeroHeadsTo) {
    CourseStage stage(R"(
        <object name="Board" position="0 1 10"><BoxCollider size="1 1 1" isTrigger="true"/>
          <CameraCollisionBoard ACameraID="7" BCameraID="8" EaseTime_AtoB="0.4" EaseTime_BtoA="0.6"/></object>
        <object name="Board 2" position="0 1 40" rotation="0 90 0"><BoxCollider size="1 1 1" isTrigger="true"/>
          <CameraCollisionBoard ACameraID="7" BCameraID="9"/></object>
        <object name="Side A"><ObjCameraPathParallel SetObjectID="7"/></object>
        <object name="Side B"><ObjCameraPathParallel SetObjectID="8"/></object>
        <object name="Far"><ObjCameraPathParallel SetObjectID="9"/></object>)");
    // Built to its size, a trigger, with both sides found.
    const CameraCollisionBoard& board = find("Board").get<CameraCollisionBoard>();
    EXPECT_EQ(find("Board").localScale(), Vec3(10, 10, 1));
    EXPECT_EQ(board.aCamera.get(), &find("Side A"));
    EXPECT_EQ(board.bCamera.get(), &find("Side B"));

    const std::vector<Ref<Object>>& cameras = GameManager::instance->cameras;
    stage.put({0, 0, 10});  // Facing +z, as the board does: to side B.
    ASSERT_EQ(cameras.size(), 1u);
    EXPECT_EQ(cameras[0].get(), &find("Side B"));
    EXPECT_EQ(find("Side B").get<CameraMode>().Ease_Time_Enter, 0.4f);

    stage.put({0, 0, 20});
    stage.hero().object().setRotation(lookRotation({0, 0, -1}));
    stage.put({0, 0, 10});  // Back across: to side A.
    ASSERT_EQ(cameras.size(), 1u);
    EXPECT_EQ(cameras[0].get(), &find("Side A"));
    EXPECT_EQ(find("Side A").get<CameraMode>().Ease_Time_Enter, 0.6f);

    stage.hero().object().setRotation(kNoRotation);
    stage.put({0, 0, 40});  // Straight across a board counts as heading to its side B.
    ASSERT_EQ(cameras.size(), 1u);
    EXPECT_EQ(cameras[0]->name(), "Far");
}

TEST(CameraModes, AParallelModeEasesInOverItsTimeAndAZeroTimeCutsAtOnce) {
    for (const float easeTime : {0.5f, 0.f}) {
        CourseStage stage(R"(
            <object name="Side" rotation="20 90 0"><ObjCameraParallel Distance="9"/></object>)");
        ObjCameraParallel& mode = find("Side").get<ObjCameraParallel>();
        mode.Ease_Time_Enter = easeTime;
        stage.game.wait(0.5f);
        const float before = glm::length(stage.camera().position() - find("Camera Target").position());
        CameraManager::cameras[3] = find("Side");
        stage.game.frames(2);
        const float distance = glm::length(stage.camera().position() - find("Camera Target").position());
        if (easeTime > 0) {
            EXPECT_LT(std::abs(distance - 9), std::abs(before - 9) * 0.99f) << "eased part of the way";
            EXPECT_GT(std::abs(distance - 9), 0.01f) << "not all of it";
            stage.game.wait(0.5f);
        }
        const Vec3 fromTarget = stage.camera().position() - find("Camera Target").position();
        EXPECT_NEAR(glm::length(fromTarget), 9, 0.01f) << easeTime;
        // Along the mode object's own view.
        EXPECT_NEAR(glm::dot(normalized(-fromTarget), find("Side").rotation() * kForward), 1, 1e-3f) << easeTime;
    }
}

TEST(CameraModes, AVerticalModeLooksAtItsObjectFromBeyondTheHero) {
    CourseStage stage(R"(<object name="Shaft" position="0 30 0"><ObjCameraVertical/></object>)");
    CameraManager::cameras[0] = find("Shaft");
    stage.game.frames();
    const Vec3 hero = stage.hero().object().position();
    // 8 below the hero on the line from the mode object, lowered by 0.5, looking up at it.
    EXPECT_NEAR(glm::distance(stage.camera().position(), hero + Vec3(0, -8.5f, 0)), 0, 1e-3f);
    EXPECT_NEAR(glm::dot(stage.camera().rotation() * kForward, kUp), 1, 1e-3f);

    find("Shaft").setPosition(hero);  // No direction: the camera stands at the hero plus the offset.
    stage.game.frames();
    EXPECT_NEAR(glm::distance(stage.camera().position(), stage.hero().object().position() + Vec3(0, -0.5f, 0)), 0,
                1e-3f);
}

TEST(CameraModes, APathCameraRidesItsSplineOnlyWhileThePathCamerasNameIt) {
    CourseStage stage(R"(
        <object name="Rail Camera" position="0 0 0"><ObjCameraPathParallel SetObjectID="4" spline="/Side Path"/></object>
        <object name="Path Target"><ObjCameraPathTarget SetObjectID="4" OffsetOnEyePath="2"/></object>
        <object name="Side Path"><BezierSpline bezierControlPoints="-6 0 -50  -6 0 -50  -6 0 -30, -6 0 50  -6 0 30  -6 0 50"/></object>)");
    ObjCameraPathParallel& mode = find("Rail Camera").get<ObjCameraPathParallel>();
    ASSERT_TRUE(mode.objCameraPathTarget);
    EXPECT_EQ(&mode.objCameraPathTarget->object(), &find("Path Target"));

    const Vec3 before = stage.camera().position();
    stage.game.frames(5);  // An empty list leaves the camera to the default one.
    EXPECT_LT(glm::distance(stage.camera().position(), before), 1);

    GameManager::instance->cameras = {find("Path Target")};  // Named through its path target.
    find("Main Camera").get<MainCamera>().setEnabled(false);
    stage.game.wait(0.5f);
    // On level ground: over the spline point beside the hero, 1 above the look point, pushed 2 along the path.
    const Vec3 eye = stage.camera().position();
    EXPECT_NEAR(eye.x, -6, 0.05f);
    EXPECT_NEAR(eye.z, 2, 0.3f);
    EXPECT_GT(eye.y, 1);
}

}  // namespace
}  // namespace kelvane
