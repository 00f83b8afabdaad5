/*
 * Sorts what the hero's trigger touches by tag or name and carries out the result: rings and
 * points, throws from pads and springs, blows given and taken. What an enemy or a box does to him
 * depends on curled(), and blows against him go through DamagePlayer. The held rings are the
 * static RingAmount, which the hurt scatter and the ring givers change as well. Struck enemies and
 * boxes just raise updateTargets, and the next onUpdate rebuilds the homing targets. Handlers that
 * bounce him must do so before they change the action.
 */
#include "physics_hero/interaction/objects_interaction.h"

#include "level/enemy_health.h"
#include "level/manager/level_manager.h"
#include "level/missions/mission_manager.h"
#include "level/progress/progress_store.h"
#include "level/sound/sound_bank.h"
#include "physics_hero/actions/homing.h"
#include "physics_hero/actions/hurt.h"
#include "physics_hero/actions/landing_dash.h"
#include "physics_hero/actions/regular.h"
#include "physics_hero/camera/follow_camera.h"
#include "physics_hero/feedback/zandor_sounds_control.h"
#include "physics_hero/hurt/hurt_control.h"
#include "physics_hero/input/player_move_input.h"
#include "physics_hero/interaction/monitors_interactions.h"
#include "physics_hero/interaction/speed_pad_data.h"
#include "physics_hero/interaction/spring_proprieties.h"
#include "physics_hero/interaction/switch_properties.h"
#include "physics_hero/motor/player_motor.h"
#include "physics_hero/objects/moving_platform_control.h"
#include "physics_hero/objects/moving_ring.h"
#include "physics_hero/targets/target_finder.h"

namespace roller {

void Objects_Interaction::describe(Type<Objects_Interaction>& type) {
    type.field("Cam", &Objects_Interaction::Cam);
    type.field("RingCollectParticle", &Objects_Interaction::RingCollectParticle);
    type.field("RingsCounter", &Objects_Interaction::RingsCounter);
    type.field("SpeedPadTrack", &Objects_Interaction::SpeedPadTrack);
    type.field("DashRingMaterial", &Objects_Interaction::DashRingMaterial);
    type.field("DashRingLightsColor", &Objects_Interaction::DashRingLightsColor);
    type.field("BouncingPower", &Objects_Interaction::BouncingPower);
    type.field("HomingBouncingPower", &Objects_Interaction::HomingBouncingPower);
    type.field("EnemyHomingStoppingPowerWhenAdditive", &Objects_Interaction::EnemyHomingStoppingPowerWhenAdditive);
    type.field("StopOnHit", &Objects_Interaction::StopOnHit);
    type.field("EnemyDamageShakeAmmount", &Objects_Interaction::EnemyDamageShakeAmmount);
    type.field("EnemyHitShakeAmmount", &Objects_Interaction::EnemyHitShakeAmmount);
}

void Objects_Interaction::onCreate() {
    Player = object().get<PlayerMotor>();
    Actions = object().get<ActionManager>();
    Inp = object().get<PlayerMoveInput>();
    Sounds = object().tryGet<ZandorSoundsControl>();
}

void Objects_Interaction::onStart() {
    if (Player->MainCamera) startPosX = Player->MainCamera->position().x;
}

void Objects_Interaction::onUpdate() {
    if (measureDistance && Player->MainCamera) {
        // Whole steps of 4 units along x, as the cast and the integer division drop the rest: a
        // camera 10.7 units on gives 10 / 4 = 2.
        distance = static_cast<float>(static_cast<int>(Player->MainCamera->position().x - startPosX) / 4);
        MissionManager::DistanceEvent(distance);
    }
    if (RingsCounter) RingsCounter->text = fmt::format(": {}", RingAmount);
    if (std::exchange(updateTargets, false)) {
        HomingAttackControl::UpdateHomingTargets();
        if (auto* homing = Actions->actionAs<Action02_Homing>(kHoming)) homing->HomingAvailable = true;
    }
    const float time = gameTime();
    if (SpeedPadTrack) SpeedPadTrack->setMainTextureOffset({0, kPadScroll * time});
    if (DashRingMaterial) {
        const float pulse = 1.3f * std::sin(15 * time);
        const Color& lights = DashRingLightsColor;
        DashRingMaterial->setColor("_EmissionColor",
                                   {lights.r * pulse, lights.g * pulse, lights.b * pulse, lights.a * pulse});
    }
}

void Objects_Interaction::onTriggerEnter3D(Collider3D& other) {
    Object& touched = other.object();
    const std::string& tag = touched.tag();
    if (tag == "Goscreen") measureDistance = true;
    if (tag == "SpeedPad") speedPad(touched);
    if (tag == "Ring") ring(touched);
    if (tag == MovingRing::kTag) scatteredRing(touched);
    if (tag == Switch_Properties::kTag) {
        if (const Ref<Switch_Properties> data = touched.tryGet<Switch_Properties>()) data->Activate();
    }
    if (tag == "Hazard") {
        stopLandingDash();
        DamagePlayer();
        BraskCamera::Shakeforce = EnemyDamageShakeAmmount;
    }
    if (tag == "Enemy") enemy(touched);
    // Monitors_Interactions opens the box on this same touch; here the hero just gets his bounce.
    if (tag == Monitors_Interactions::kTag && curled()) monitor();
    if (tag == "Spring") spring_(touched, false);
    if (tag == "Bumper") spring_(touched, true);
    if (tag == "CancelHoming") cancelHoming();
    // Found by name, whatever the tag: a diamond by a part of its name, which also carries its
    // colour, a banana by the exact name.
    if (touched.name().find("Diamond_collect") != std::string::npos) diamond(touched);
    if (touched.name() == "Banana_collect") banana(touched);
}

void Objects_Interaction::onFixedUpdate() {
    // The shift comes before the grounded test, so a hero who has just left the ground is still
    // moved in that step.
    if (Platform) object().setPosition(object().position() - Platform->TranslateVector);
    if (!Player->Grounded) Platform = {};
}

void Objects_Interaction::onTriggerStay3D(Collider3D& other) {
    Object& touched = other.object();
    // Repeated while he stays in it: once the last hit's window and the hurt action are over, the
    // hazard hurts him again.
    if (touched.tag() == "Hazard") DamagePlayer();
    // A homing strike flies into the robot's hitbox; one that the hero was already inside when the strike began
    // raises no new touch, so it is struck here, else he would hang on its target until the strike ran out.
    if (touched.tag() == "Enemy" && Actions->Action == kHoming && curled()) enemy(touched);
    Platform = touched.tag() == MovingPlatformControl::kTag ? touched.tryGet<MovingPlatformControl>()
                                                            : Ref<MovingPlatformControl>{};
}

void Objects_Interaction::onTriggerExit3D(Collider3D& other) {
    // A hero that walks off onto solid ground stays grounded, so leaving the platform's trigger lets it go as well.
    if (Platform && &other.object() == &Platform->object()) Platform = {};
}

void Objects_Interaction::speedPad(Object& pad) {
    stopLandingDash();
    const Ref<SpeedPadData> data = pad.tryGet<SpeedPadData>();
    if (!data) return;
    Body3D& body = *Player->p_rigidbody;
    const Vec3 forward = pad.rotation() * kForward;
    object().setRotation(kNoRotation);
    // Has to come before AddVelocity: a locking pad clears the speed that the hero brought along
    // and then pushes, where other pads push on top of it.
    if (data->LockToDirection) body.velocity = Vec3(0);
    Player->AddVelocity(forward * data->Speed);
    if (data->Snap) object().setPosition(pad.position());
    if (data->isDashRing) {
        Actions->ChangeAction(kRegular);
        if (const auto* regular = Actions->actionAs<Action00_Regular>(kRegular)) {
            HeroModel model{regular->CharacterAnimator, {}, {}};
            model.setBool("Grounded", false);
            model.setInt("Action", 0);
        }
    }
    if (data->LockControl) lockInput(data->LockControlTime, true);
    if (data->AffectCamera) {
        if (Cam) Cam->SetCamera(forward, 2.5f, 20, 5, 1);
        if (const Ref<AudioSource> sound = pad.tryGet<AudioSource>()) sound->play();
    }
}

// Counts twice over: as a held ring, through IncreaseRing, and as a coin with 10 points. A ring
// scattered by a hit gives back just the first.
void Objects_Interaction::ring(Object& ring) {
    if (RingCollectParticle) copyObject(*RingCollectParticle, ring.position(), kNoRotation);
    ring.destroy();
    startRoutine(IncreaseRing());
    // One coin for the coin mission; the head-up display's coin counter is left to the level manager.
    Manage::coinsCollected += 1;
    MissionManager::CoinEvent(Manage::coinsCollected);
    Manage::addPoints(10);
}

// Goes by the animator's Action number, not by Actions->Action, so code that writes that number,
// such as a spring, changes the answer. Without an animator it is false.
bool Objects_Interaction::curled() const {
    const auto* regular = Actions->actionAs<Action00_Regular>(kRegular);
    return regular && regular->CharacterAnimator && regular->CharacterAnimator->getInt("Action") == 1;
}

void Objects_Interaction::enemy(Object& touched) {
    BraskCamera::Shakeforce = EnemyHitShakeAmmount;
    // The enemy's trigger sits on a child of the object that holds its health.
    const Ref<EnemyHealth> health = touched.parent() ? touched.parent()->tryGet<EnemyHealth>() : Ref<EnemyHealth>{};
    const bool charging = Actions->Action == kChargeDash;
    if (charging && health) {
        health->DealDamage(1);
        updateTargets = true;
    }
    if (!curled()) {
        if (!charging) DamagePlayer();
        return;
    }
    if (!health) return;
    // Before ChangeAction, because the bounce is chosen by the action that struck the blow.
    attackBounce();
    health->DealDamage(1);
    updateTargets = true;
    stopLandingDash();
    Actions->ChangeAction(kRegular);
}

void Objects_Interaction::diamond(Object& diamond) {
    if (PlaySounds::soundOn) PlaySounds::Play_CollectDiamond();
    // Put to sleep rather than destroyed, so the name read below is still there.
    diamond.setActive(false);
    Manage::addPoints(50);
    const std::string& name = diamond.name();
    if (name.find("Red") != std::string::npos) {
        MissionManager::RedDiamondEvent(++Manage::redDiamonds);
    } else if (name.find("Blue") != std::string::npos) {
        MissionManager::BlueDiamondEvent(++Manage::blueDiamonds);
    } else if (name.find("Green") != std::string::npos) {
        MissionManager::GreenDiamondEvent(++Manage::greenDiamonds);
    }
    // Sums the colours: 2 red, 1 blue and 0 green report 3. A diamond with no colour in its name
    // brings points but leaves the sum unchanged.
    MissionManager::DiamondEvent(Manage::redDiamonds + Manage::blueDiamonds + Manage::greenDiamonds);
}

void Objects_Interaction::banana(Object& banana) {
    if (PlaySounds::soundOn) PlaySounds::Play_CollectBanana();
    banana.setActive(false);
    Manage::addPoints(200);
    StagesParser::addBananas(1);  // Straight into the stored total.
}

void Objects_Interaction::scatteredRing(Object& ring) {
    const Ref<MovingRing> scattered = ring.tryGet<MovingRing>();
    // Until colectable is set, the ring stays in the scene and the touch counts for nothing.
    if (!scattered || !scattered->colectable) return;
    startRoutine(IncreaseRing());
    if (RingCollectParticle) copyObject(*RingCollectParticle, ring.position(), kNoRotation);
    ring.destroy();
}

// Spends the shield first, then the rings, then the hero's life, and refuses a blow while the
// window of the last one is open or the hurt action runs.
void Objects_Interaction::DamagePlayer() {
    const Ref<HurtControl> hurt = object().tryGet<HurtControl>();
    if (!hurt || hurt->IsHurt || Actions->Action == kHurt) return;
    auto* knockBack = Actions->actionAs<Action04_Hurt>(kHurt);
    const auto hurtAction = [&] {
        Actions->ChangeAction(kHurt);
        if (knockBack) knockBack->InitialEvents();
    };
    if (Monitors_Interactions::HasShield) {
        // The shield takes the blow, with no window of invincibility after it.
        if (Sounds) Sounds->SpikedSound();
        Monitors_Interactions::HasShield = false;
        return hurtAction();
    }
    if (RingAmount > 0) {
        if (Sounds) Sounds->RingLossSound();
        // GetHurt doesn't empty RingAmount; HurtControl's fixed step does. With 5 rings the test
        // below therefore still reads 5 and the hero lives. Emptying the count here would let one
        // blow take both rings and life.
        hurt->GetHurt();
        hurtAction();
    }
    if (RingAmount <= 0 && !hurt->isDead) {
        if (Sounds) Sounds->DieSound();
        hurt->isDead = true;
        hurtAction();
    }
}

void Objects_Interaction::monitor() {
    attackBounce();
    updateTargets = true;
    stopLandingDash();
    Actions->ChangeAction(kRegular);
}

void Objects_Interaction::attackBounce() {
    if (Player->isRolling) return;
    Vec3& velocity = Player->p_rigidbody->velocity;
    const int action = Actions->Action;
    const Vec3 v = velocity;
    const Vec3 stopped{0, HomingBouncingPower, 0};
    // Turns the fall into height: at a BouncingPower of 20, a fall at -12 gives 32 upwards. A
    // second hit before CanHitAgain returns drops to the branches below.
    if ((action == kRegular || action == kJump) && CanHitAgain) {
        startRoutine(ResetTriggerBool());
        velocity = {v.x, BouncingPower + std::abs(v.y), v.z};
    } else if (action == kHoming || Actions->PreviousAction == kHoming) {
        if (StopOnHit) {
            velocity = stopped;
        } else if (CanHitAgain) {
            startRoutine(ResetTriggerBool());
            // With 3 here, a speed of 30 along x comes out as 10, while the height is set
            // outright.
            const float slowing = EnemyHomingStoppingPowerWhenAdditive;
            velocity = {divideSafely(v.x, slowing), HomingBouncingPower, divideSafely(v.z, slowing)};
        }
    } else if (StopOnHit) {
        velocity = stopped;
    }
    if (action == kBounce && CanHitAgain) {
        startRoutine(ResetTriggerBool());
        // Reads velocity again, not the copy v, so a stop made above keeps x and z at 0. The rise
        // is twice that of a homing hit.
        velocity = {velocity.x, 2 * HomingBouncingPower, velocity.z};
        stopLandingDash();
    }
}

// Holds off further rebounds for kRebounceAfter seconds. Without the pause a second touch would
// feed on the first: 20 + 12 = 32 upwards, then 20 + 32 = 52.
Routine Objects_Interaction::ResetTriggerBool() {
    CanHitAgain = false;
    co_await seconds(kRebounceAfter);
    CanHitAgain = true;
}

// Two rises within one frame end as one. From 5, the first routine makes 6 and the second 7; at
// the frame's end the first finds 6 < 7 and takes one back, and the second finds 7 < 6 false,
// which leaves 6.
Routine Objects_Interaction::IncreaseRing() {
    const int before = RingAmount;
    RingAmount = before + 1;
    co_await endOfFrame();
    if (before + 1 < RingAmount) --RingAmount;
}

void Objects_Interaction::spring_(Object& touched, bool bumper) {
    stopLandingDash();
    const Ref<Spring_Proprieties> data = touched.tryGet<Spring_Proprieties>();
    if (!data) return;
    spring = data;
    Body3D& body = *Player->p_rigidbody;
    // A spring moves the hero to its first child before the throw; a bumper needs his own position
    // for the push.
    if (!bumper && !touched.children().empty()) object().setPosition(touched.children().front()->position());
    if (const Ref<AudioSource> sound = touched.tryGet<AudioSource>()) sound->play();
    if (const auto* regular = Actions->actionAs<Action00_Regular>(kRegular)) {
        HeroModel{regular->CharacterAnimator, {}, {}}.setInt("Action", 0);
    }
    if (auto* homing = Actions->actionAs<Action02_Homing>(kHoming)) homing->HomingAvailable = true;
    const Vec3 base = data->IsAdditive ? body.velocity : Vec3(0);
    // A bumper throws by the whole offset from its centre, so a hero that touches it further out flies faster.
    const Vec3 push = bumper ? (object().position() - touched.position()) : touched.rotation() * kUp;
    // The spring's push has length 1, so a SpringForce of 40 throws at 40; a bumper touched 1.5
    // units from its centre throws at 60.
    body.velocity = base + push * data->SpringForce;
    if (!bumper) {
        Actions->ChangeAction(kRegular);
        if (data->anim) data->anim->setTrigger("Hit");
    }
    if (data->LockControl) lockInput(data->LockTime, false);
}

void Objects_Interaction::cancelHoming() {
    if (Actions->Action != kHoming) return;
    Actions->ChangeAction(kRegular);
    Player->p_rigidbody->velocity = {0, HomingBouncingPower, 0};
    if (auto* homing = Actions->actionAs<Action02_Homing>(kHoming)) homing->HomingAvailable = true;
}

// Sets the same fields as PlayerMoveInput::LockInputForAWhile, so a change there belongs here too.
// The lock runs out in that class's onUpdate.
void Objects_Interaction::lockInput(float frames, bool lockCam) {
    Inp->LockedCounter = 0;
    Inp->LockInput = true;
    Inp->LockedTime = frames;
    Inp->LockCam = lockCam;
}

// Stops the effect alone; the action itself is left to the callers.
void Objects_Interaction::stopLandingDash() {
    const auto* dash = Actions->actionAs<Action08_LandingDash>(kLandingDash);
    if (dash && dash->DropEffect && dash->DropEffect->isPlaying()) dash->DropEffect->stop();
}

}  // namespace roller
