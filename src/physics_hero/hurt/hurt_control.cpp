/*
 * Counts the fixed steps since the last hit and derives from that number the invincibility, the
 * flicker of the skins and the fading of the image. GetHurt just sets state: the fixed steps that
 * follow act on it, and while a scatter runs they use up one ring apiece and empty the shared
 * RingAmount. A pit, a fall or code outside sets isDead; nothing here clears it, so from then on
 * the fixed step ends in Death, which counts towards the fail screen or the reload.
 */
#include "physics_hero/hurt/hurt_control.h"

#include "level/manager/level_manager.h"
#include "physics_hero/camera/camera_control.h"
#include "physics_hero/camera/follow_camera.h"
#include "physics_hero/feedback/zandor_sounds_control.h"
#include "physics_hero/input/player_move_input.h"
#include "physics_hero/interaction/objects_interaction.h"
#include "physics_hero/motor/player_motor.h"
#include "physics_hero/progress/level_progress_control.h"
#include "physics_hero/screens/own_scenes.h"

namespace roller {

void HurtControl::describe(Type<HurtControl>& type) {
    type.field("InvencibilityTime", &HurtControl::InvencibilityTime);
    type.field("FlickerSpeed", &HurtControl::FlickerSpeed);
    type.field("ZandorSkins", &HurtControl::ZandorSkins);
    type.field("MovingRing", &HurtControl::MovingRing);
    type.field("RingReleaseSpeed", &HurtControl::RingReleaseSpeed);
    type.field("RingArcSpeed", &HurtControl::RingArcSpeed);
    type.field("FadeOutImage", &HurtControl::FadeOutImage);
}

void HurtControl::onCreate() {
    Actions = object().get<ActionManager>();
    Player = object().get<PlayerMotor>();
    Inp = object().get<PlayerMoveInput>();
    Level = object().tryGet<LevelProgressControl>();
    if (const Ref<Object> gameManager = tryFind("_GameManager")) manage = gameManager->tryGet<level::Manage>();
    // A full count from the start, so that the stage doesn't open with the hero flickering and
    // invincible.
    counter = InvencibilityTime;
    releaseDirection = createObject("Ring Release Direction");
}

void HurtControl::GetHurt() {
    counter = 0;
    IsHurt = true;
    if (Objects_Interaction::RingAmount > 0 && !releasingRings) {
        RingsToRelease = Objects_Interaction::RingAmount;
        releasingRings = true;
    }
}

void HurtControl::onFixedUpdate() {
    if (object().position().y <= 0) {
        // Heard anew in every step below the ground, as the fall goes on.
        heroSound(object(), &ZandorSoundsControl::DieSound);
        isDead = true;
    }
    ++counter;
    if (counter < InvencibilityTime) {
        IsInvencible = true;
        SkinFlicker();
    } else {
        IsHurt = false;
        IsInvencible = false;
        // Repeated in each step outside the window, so a flicker that ended on hidden cannot leave
        // the hero unseen.
        ToggleSkin(true);
    }
    if (releasingRings) {
        // With 80 rings held, 30 fly out in 30 steps and the 31st ends the scatter; the other 50
        // are lost.
        RingsToRelease = std::min(RingsToRelease, kMostRingsScattered);
        RingLoss();
    }
    if (isDead) return Death();
    // Halves the colour in each step, so an alpha of 1 goes to 0.5, 0.25 and on towards clear; a
    // dead hero's step returns before this.
    if (counter > kFadeInAfter && FadeOutImage) FadeOutImage->color = lerp(FadeOutImage->color, {0, 0, 0, 0}, 0.5f);
}

void HurtControl::onTriggerEnter3D(Collider3D& other) {
    if (other.object().tag() != kPitTag) return;
    heroSound(object(), &ZandorSoundsControl::DieSound);
    isDead = true;
}

void HurtControl::onTriggerStay3D(Collider3D& other) {
    if (other.object().tag() != kPitTag) return;
    // Holds the camera still while the hero falls away from it; it recovers by itself.
    if (BraskCamera* camera = CameraControl::of(object())) {
        camera->moveSpeed = -99;
        camera->rotSpeed = -9.9f;
    }
}

void HurtControl::SkinFlicker() {
    // At a FlickerSpeed of 1 the count runs from -9 to 11 after a wrap: hidden for 9 steps, shown
    // for 12.
    flickerCount += FlickerSpeed;
    ToggleSkin(flickerCount >= 0);
    if (flickerCount > 10) flickerCount = -10;
}

void HurtControl::ToggleSkin(bool on) {
    for (const Ref<Renderer>& skin : ZandorSkins) {
        if (skin) skin->setEnabled(on);
    }
}

void HurtControl::RingLoss() {
    // Rings picked up while the scatter runs go with the rest.
    Objects_Interaction::RingAmount = 0;
    if (RingsToRelease <= 0) {
        releasingRings = false;
        return;
    }
    if (MovingRing) {
        Object& ring = copyObject(*MovingRing, object().position() + kUp, kNoRotation);
        ring.setParent({});
        ring.setActive(true);  // The template sleeps inside the hero.
        if (const Ref<Body3D> body = ring.tryGet<Body3D>()) {
            body->velocity = Vec3(0);
            body->addForce(releaseDirection->rotation() * kForward * RingReleaseSpeed, ForceMode::Acceleration);
        }
    }
    // The direction carries over from one hit to the next; at 12 degrees a ring, 30 rings make a
    // full circle.
    releaseDirection->setRotation(releaseDirection->rotation() * angleAxis(RingArcSpeed, kUp));
    --RingsToRelease;
}

void HurtControl::Death() {
    // Switched off so that its own step doesn't write the stick's move over the zero set below.
    Inp->setEnabled(false);
    Actions->ChangeAction(kHurt);
    Player->MoveInput = Vec3(0);
    ++deadCounter;
    // At 60, the 61st dead step is the first to get past this.
    if (deadCounter <= kStepsBeforeFailing) return;
    if (manage) {
        manage->object().send("showFailedScreen");
    } else if (deadCounter == kStepsBeforeFailing + 1 && isOwnStage(scenes().currentName())) {
        // The hero's own stages have no level manager to restart them: the stage opens again, once.
        scenes().load(std::string(scenes().currentName()));
    }
}

}  // namespace roller
