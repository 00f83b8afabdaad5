/*
 * Runs a diamond from its colour name to its reward. Creation turns the name into a mission kind
 * and records the gem's rest height and phase, each update derives the pose from the clock, and
 * the hero's touch pays out.
 */
#include "level/road3d/course_diamond.h"

#include "level/manager/level_manager.h"
#include "level/road3d/course_goal.h"
#include "level/sound/sound_bank.h"

namespace level {
namespace {

constexpr int kDiamondPoints = 50;  ///< As many as a diamond of the runner's.

constexpr float kTurnSpeed = 150;    ///< Degrees a second.
constexpr float kBobHeight = 0.12f;  ///< Units above and below the rest height.
constexpr float kBobSpeed = 3;       ///< Radians a second.

struct Colour {
    std::string_view name;
    MissionKind kind;
};
constexpr Colour kColours[] = {
    {"red", MissionKind::RedDiamonds}, {"blue", MissionKind::BlueDiamonds}, {"green", MissionKind::GreenDiamonds}};

}  // namespace

void CourseDiamond::describe(Type<CourseDiamond>& type) {
    type.field("colour", &CourseDiamond::colour);
    type.field("gem", &CourseDiamond::gem);
}

void CourseDiamond::onCreate() {
    // The match is exact, so "Red" fails just as an unknown colour does.
    const auto* row = std::ranges::find(kColours, colour, &Colour::name);
    if (row == std::end(kColours)) fail("\"{}\" is not a diamond's colour: red, blue or green", colour);
    kind = row->kind;
    restHeight = gem->localPosition().y;
    const Vec3 at = object().position();
    // Two gems 10 units apart along x are 3.7 seconds out of step.
    phase = at.x * 0.37f + at.z;
}

void CourseDiamond::onUpdate() {
    const float time = gameTime() + phase;
    gem->setLocalRotation(fromEuler({0, std::fmod(kTurnSpeed * time, 360.0f), 0}));
    const Vec3 at = gem->localPosition();
    // Computed from the rest height, not from the last height, so the bobbing cannot drift.
    gem->setLocalPosition({at.x, restHeight + kBobHeight * std::sin(kBobSpeed * time), at.z});
}

void CourseDiamond::onTriggerEnter3D(Collider3D& other) {
    if (!isHero(other)) return;
    object().setActive(false);
    playSound(PlaySounds::Play_CollectDiamond);
    Manage::addPoints(kDiamondPoints);
    Manage::count(kind);
}

}  // namespace level
