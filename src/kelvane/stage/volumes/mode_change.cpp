/*
 * Volumes that change which path the hero follows. The base class handles the contact: it finds
 * the hero, stores it and calls `enter`, which each kind of volume overrides. The side-view kind
 * only replaces the hero's side-view path, while the dash and quick-step kinds share `toggle`,
 * which works on a separate pair of fields, `bezierPath` and `pathType`.
 */
#include "kelvane/stage/volumes/mode_change.h"

#include "kelvane/core/spline/bezier_path.h"
#include "kelvane/stage/volumes/hero_contact.h"

namespace kelvane {

void ChangeModeVolume::describe(Type<ChangeModeVolume>& type) {
    OriskelObject::describe(type);
    type.field("Collision_Height", &ChangeModeVolume::Collision_Height);
    type.field("Collision_Width", &ChangeModeVolume::Collision_Width);
    type.field("TargetDirection", &ChangeModeVolume::TargetDirection);
    type.field("m_IsChangeCamera", &ChangeModeVolume::m_IsChangeCamera);
    type.field("m_IsEnableFromBack", &ChangeModeVolume::m_IsEnableFromBack);
    type.field("m_IsEnableFromFront", &ChangeModeVolume::m_IsEnableFromFront);
    type.field("bezierPath", &ChangeModeVolume::bezierPath);
}

void ChangeModeVolume::onEdit() {
    object().setLocalScale(Vec3(Collision_Width, Collision_Height, 0.5f));
}

void ChangeModeVolume::onTriggerEnter3D(Collider3D& other) {
    const Ref<Player> hero = heroOf(other);
    if (!hero) return;
    player = hero;
    // Runs at every entry of the hero, whatever state it is in; a dead hero is not filtered out
    // here.
    enter(*hero);
}

// Compares path types, not paths: a hero on one dash path that enters a dash volume with another
// path is freed, not moved across. A hero of a different type switches directly, so QuickStep
// becomes Dash in one crossing. Path and type change together, so that None goes with an empty
// path.
void ChangeModeVolume::toggle(Player& hero, BezierPathType type) const {
    const bool leaving = hero.pathType == type;
    hero.bezierPath = leaving ? Ref<BezierPath>() : bezierPath;
    hero.pathType = leaving ? BezierPathType::None : type;
}

void ChangeMode_3Dto2D::describe(Type<ChangeMode_3Dto2D>& type) {
    ChangeModeVolume::describe(type);
    type.field("m_IsAutoChange2DPath", &ChangeMode_3Dto2D::m_IsAutoChange2DPath);
    type.field("m_IsPadCorrect", &ChangeMode_3Dto2D::m_IsPadCorrect);
    type.field("m_PathEaseTime", &ChangeMode_3Dto2D::m_PathEaseTime);
}

// The sizes belong to the base class and start at 0 there, so they are set in the body; a derived
// class cannot name them in its initializer list.
ChangeMode_3Dto2D::ChangeMode_3Dto2D() {
    Collision_Height = 40;
    Collision_Width = 25;
}

void ChangeMode_3Dto2D::enter(Player& hero) {
    // Leaves `pathType` and `bezierPath` alone, so a dash or quick-step binding outlasts this
    // change. A volume without a path clears the side-view path.
    hero.sideViewPath = bezierPath;
}

void ChangeMode_3DtoDash::describe(Type<ChangeMode_3DtoDash>& type) {
    ChangeModeVolume::describe(type);
    type.field("Template", &ChangeMode_3DtoDash::Template);
    type.field("m_CurveCorrectionForce", &ChangeMode_3DtoDash::m_CurveCorrectionForce);
    type.field("m_IsLimitEdge", &ChangeMode_3DtoDash::m_IsLimitEdge);
    type.field("m_IsReverseCameraEnable", &ChangeMode_3DtoDash::m_IsReverseCameraEnable);
    type.field("m_PathCorrectionForce", &ChangeMode_3DtoDash::m_PathCorrectionForce);
}

ChangeMode_3DtoDash::ChangeMode_3DtoDash() {
    Collision_Height = 48;
    Collision_Width = 15;
}

void ChangeMode_3DtoDash::enter(Player& hero) {
    toggle(hero, BezierPathType::Dash);
}

void ChangeMode_3DtoForward::describe(Type<ChangeMode_3DtoForward>& type) {
    ChangeModeVolume::describe(type);
    type.field("Template", &ChangeMode_3DtoForward::Template);
    type.field("m_CurveCorrectionForce", &ChangeMode_3DtoForward::m_CurveCorrectionForce);
    type.field("m_DashPathSideMoveRate", &ChangeMode_3DtoForward::m_DashPathSideMoveRate);
    type.field("m_IsEnableAirBoost", &ChangeMode_3DtoForward::m_IsEnableAirBoost);
    type.field("m_IsGravityControl", &ChangeMode_3DtoForward::m_IsGravityControl);
    type.field("m_IsLimitEdge", &ChangeMode_3DtoForward::m_IsLimitEdge);
    type.field("m_IsReverseCameraEnable", &ChangeMode_3DtoForward::m_IsReverseCameraEnable);
    type.field("m_PathCorrectionForce", &ChangeMode_3DtoForward::m_PathCorrectionForce);
}

ChangeMode_3DtoForward::ChangeMode_3DtoForward() {
    Collision_Height = 35;
    Collision_Width = 10;
}

void ChangeMode_3DtoForward::enter(Player& hero) {
    toggle(hero, BezierPathType::QuickStep);
}

}  // namespace kelvane
