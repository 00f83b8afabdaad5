#pragma once

#include <optional>

#include "kelvane/stage/set_objects/oriskel_object.h"

namespace kelvane {

enum class BiplaneStates { Idle, Flying, AutoPilot };

/// A little plane that the hero climbs into by running into it. The engine pulls it up to `maxSpeed`, the stick
/// pitches and rolls it (a bank turns it), diving gains speed and climbing loses it, and in the air it never drops
/// below take-off speed. "Jump" bails out; the plane takes nobody again until its rider has left its trigger.
class Biplane : public OriskelObject {
public:
    static void describe(Type<Biplane>& type);

    void StateBiplane();
    void StateBiplaneStart();
    void StateBiplaneEnd();

    static constexpr float kYawRate = 30;  ///< Degrees a second of turn with the stick at its side.
    static constexpr float kBailOut = 10;  ///< Units a second upward on leaving.

    Ref<Animator> animator;
    Ref<AudioSource> audioSource;  ///< The engine.
    bool autopilot = false, onBiplane = false, biplaneBrake = false;
    float absX = 0, absY = 0;  ///< Of the steering; below 0.1 the plane levels itself.
    float dotRU = 0;           ///< Of the right axis with world down.
    float dotUU = 0;           ///< Of the up axis with world up.
    float lastReleasedTime = 0;
    float minAudioPitch = 0;
    float pitchSpeed = 0, rollSpeed = 0, yawSpeed = 0;  ///< Degrees a second.
    float t = 0;
    int index = 0;
    Ref<Body3D> rigidbody;
    Ref<Animator> zandorAnimator;  ///< Of a seated figure, shown only during the ride.
    bool grounded = false;
    bool pathHold = false, powerOn = false;
    float accelerationForce = 10, decelerationForce = 10;
    float maxSpeed = 80;
    float pitch = 100, roll = 100;  ///< Limits of the pitch and roll rates.
    float speed = 0;
    float takeoffSpeed = 40;
    float biplaneLiftSpeed = 20;
    float yaw = 10;  ///< Turn factor.
    Ref<MeshRenderer> propelerBlur;
    Ref<Object> alignPoint, chrZandor, zandorPosition, targetPos;
    Ref<Object> biplane;  ///< The model, tilted nose up at low speed.
    Vec3 alignPosition{0};
    BiplaneStates biplaneStates = BiplaneStates::Idle;
    Quat landRotation = angleAxis(-22, kRight);
    std::optional<Hit3D> hit, hitFront;
    bool obstacle = false;
    float obstacleForce = 10;  ///< Degrees of nose-up turn with an obstacle ahead.
    float obstacleFactor = 0;

protected:
    void onStart() override;
    void onUpdate() override;
    void onTriggerStay3D(Collider3D& other) override;
    void onTriggerExit3D(Collider3D& other) override;

private:
    void readStick();
    void turn(Vec3 degrees) { object().setRotation(object().rotation() * fromEuler(degrees)); }

    Ref<Object> heroParent_;  ///< Where the rider belongs out of the seat.
    Ref<Object> leftBehind_;  ///< The rider who just left, not taken again while still in the trigger.
    float cameraDistance_ = 0, cameraEaseIn_ = 0;
};

}  // namespace kelvane
