#pragma once

#include "kelvane/stage/set_objects/oriskel_object.h"

namespace kelvane {

/// A region of the stage framed by a camera mode of its own: while the hero is inside, the mode fills the camera
/// manager's slot `Priority`; the slot empties as the hero leaves.
class ChangeVolumeCamera : public OriskelObject {
public:
    static void describe(Type<ChangeVolumeCamera>& type);

    float Collision_Height = 10, Collision_Length = 10, Collision_Width = 10;
    float Ease_Time_Enter = 0.5f;  ///< Seconds, told to the camera mode on entry.
    float Ease_Time_Leave = 1;
    int Target = 0;      ///< Set-object ID of the camera mode.
    float Priority = 0;  ///< Slot 0 to 9; the integer part counts.
    float DefaultStatus = 0, LineType = 0, Shape_Type = 0;
    bool IsCameraView = false, IsEnableCollision = false;
    Ref<Object> target;  ///< The camera mode's object; found by `Target` when the scene leaves it empty.

private:
    void onStart() override;
    void onDestroy() override;
    void onTriggerEnter3D(Collider3D& other) override;
    void onTriggerStay3D(Collider3D& other) override;
    void onTriggerExit3D(Collider3D& other) override;
    /// Puts that camera in this volume's slot, if `Priority` names one.
    void fillSlot(Ref<Object> camera) const;
};

/// A thin board across the course: the hero crossing it hands the path cameras to the mode of the side it is heading
/// to. Side A lies behind the board's forward axis, side B in front of it.
class CameraCollisionBoard : public OriskelObject {
public:
    static void describe(Type<CameraCollisionBoard>& type);

    int ACameraID = 0, BCameraID = 0;
    float ACameraPriority = 0, BCameraPriority = 0;
    int ALinkObjID = 0, BLinkObjID = 0;
    float ALinkSide = 1, BLinkSide = 0, AObjType = 0, BObjType = 0, m_ValidFlag = 0;
    float Collision_Height = 10, Collision_Width = 10;
    float EaseTime_AtoB = 1, EaseTime_BtoA = 1;  ///< Seconds, told to the camera mode taking over.
    Ref<Object> aCamera, bCamera;
    Ref<Object> target;  ///< The mode chosen at the last crossing.

private:
    void onEdit() override;
    void onTriggerEnter3D(Collider3D& other) override;
};

}  // namespace kelvane
