#pragma once

#include "../hero/hero_stage.h"
#include "app/behaviours.h"
#include "kelvane/core/camera/camera_manager.h"
#include "kelvane/core/camera/camera_target.h"
#include "kelvane/core/camera/main_camera.h"
#include "kelvane/core/game_manager.h"

namespace kelvane {

/// The hero's stage with what a course brings around it: the game manager, the camera rig and every behaviour of
/// the game. `extra` adds the objects of a test.
struct CourseStage : HeroStage {
    explicit CourseStage(std::string_view extra = "")
        : HeroStage(std::string(kRig) + std::string(extra), app::behaviours()) {
        find("Main Camera").add<MainCamera>();
        hero().cameraTarget = find("Camera Target");
        GameManager::instance->gameState = GameState::Playing;
        game.frames();
    }

    static constexpr std::string_view kRig = R"(
        <object name="Manager"><GameManager/></object>
        <object name="Camera Rig"><CameraManager/></object>
        <object name="Camera Target" tag="Camera Target"><CameraTarget subTarget="/Sub Target"/></object>
        <object name="Sub Target"/>)";

    Object& camera() const { return find("Main Camera"); }
    /// Moves the hero there, still, and lets the physics see it.
    void put(Vec3 position, int frames = 3) {
        place(position);
        game.frames(frames);
    }
};

}  // namespace kelvane
