#pragma once

#include <vector>

#include "physics_hero/actions/action_manager.h"

namespace level {
class Manage;
}

namespace roller {

class LevelProgressControl;
class Objects_Interaction;
class PlayerMotor;
class PlayerMoveInput;

/// What follows a hit: the invincibility window with the skin's flicker, the scatter of the held rings, and death by
/// a hit without rings, a pit or a fall below height 0, which asks the level manager for the fail screen, or on one
/// of the hero's own stages, which have none, opens the stage again.
class HurtControl : public Behaviour {
public:
    static void describe(Type<HurtControl>& type);

    /// Opens the invincibility window and scatters the rings held.
    void GetHurt();
    void ToggleSkin(bool on);

    Ref<ActionManager> Actions;
    Ref<PlayerMotor> Player;
    Ref<PlayerMoveInput> Inp;
    Ref<LevelProgressControl> Level;
    Ref<level::Manage> manage;  ///< On "_GameManager", if the stage has one.

    int InvencibilityTime = 0;  ///< Steps.
    int counter = 0;            ///< Steps since the last hit.
    bool IsHurt = false;
    bool IsInvencible = false;
    float flickerCount = 0;
    float FlickerSpeed = 0;
    std::vector<Ref<Renderer>> ZandorSkins;  ///< Hidden and shown by the flicker.

    Ref<Object> MovingRing;        ///< One scattered ring.
    Ref<Object> releaseDirection;  ///< Its forward launches the next scattered ring.
    float RingReleaseSpeed = 0;
    float RingArcSpeed = 0;  ///< Degrees between scattered rings.
    bool releasingRings = false;
    int RingsToRelease = 0;

    bool isDead = false;
    int deadCounter = 0;       ///< Steps spent dead.
    Ref<Sprite> FadeOutImage;  ///< Fades in as the stage opens and after each hit.

    static constexpr int kMostRingsScattered = 30;
    static constexpr int kStepsBeforeFailing = 60;
    static constexpr int kFadeInAfter = 30;  ///< Steps after a hit.
    static constexpr std::string_view kPitTag = "Pit";

private:
    void onCreate() override;
    void onFixedUpdate() override;
    void onTriggerEnter3D(Collider3D& other) override;
    void onTriggerStay3D(Collider3D& other) override;

    void SkinFlicker();
    void RingLoss();
    void Death();
};

}  // namespace roller
