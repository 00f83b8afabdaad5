#pragma once

#include "physics_hero/common.h"

namespace roller {

class BraskCamera;

/// What a camera volume does to the follow camera as the hero enters it.
enum class TriggerType { LockToDirection = 0, SetFree = 1, SetFreeAndLookTowards = 2 };

/// The settings of a volume tagged "CameraTrigger".
class CameraTriggerData : public Behaviour {
public:
    static void describe(platform::Type<CameraTriggerData>& type);

    TriggerType Type = TriggerType::LockToDirection;
    float CameraAltitude = 0;  ///< Pitch in degrees.
    float ChangeDistance = 0;
    bool changeDistance = false;  ///< Use `ChangeDistance` rather than the camera's own distance.
    bool ReleaseOnExit = false;
};

/// Connects the hero to its follow camera, which camera volumes lock onto a direction or set free.
class CameraControl : public Behaviour {
public:
    static void describe(Type<CameraControl>& type);

    Ref<BraskCamera> Cam;
    float InitialDistance = 0;

    static constexpr std::string_view kTag = "CameraTrigger";

    /// The follow camera of the hero on `hero`, if it has one.
    static BraskCamera* of(const Object& hero);

private:
    void onCreate() override;
    void onTriggerEnter3D(Collider3D& other) override;
    void onTriggerExit3D(Collider3D& other) override;
};

}  // namespace roller
