#include "kelvane/stage/rides/pulley.h"

#include "kelvane/stage/gimmicks/hand_off.h"

namespace kelvane {

namespace {

constexpr float kEndReach = 1;  ///< The handle is at an end of the path this close to it.
constexpr float kAttract = 10;
constexpr float kBinormalOffset = 0.5f;
constexpr float kLeaveTilt = 0.2f;  ///< Of the way from the hero's forward axis to its up axis.

}  // namespace

void Pulley::describe(Type<Pulley>& type) {
    KelvaneObject::describe(type);
    type.field("isJumpCancel", &Pulley::isJumpCancel);
    type.field("isHommingAttackEnable", &Pulley::isHommingAttackEnable);
    type.field("speed", &Pulley::speed);
    type.field("pulleyHandle", &Pulley::pulleyHandle);
    type.field("bezierPath", &Pulley::bezierPath);
    type.field("sphereCollider", &Pulley::sphereCollider);
    type.field("colliderOffset", &Pulley::colliderOffset);
    type.field("playerOffset", &Pulley::playerOffset);
    type.operation("StatePulley", &Pulley::StatePulley);
    type.operation("StatePulleyStart", &Pulley::StatePulleyStart);
    type.operation("StatePulleyEnd", &Pulley::StatePulleyEnd);
}

void Pulley::onStart() {
    rigidbody = pulleyHandle->get<Body3D>();
    fixedJoint = pulleyHandle->get<FixedJoint>();
    if (!sphereCollider) sphereCollider = object().tryGet<SphereCollider>();
    objectState = StateMachine::State(*this, "StatePulley");
}

void Pulley::onTriggerEnter3D(Collider3D& other) {
    if (other.object().tag() == "Player" && !HandOff::liveHero(other)) return;
    KelvaneObject::onTriggerEnter3D(other);
}

bool Pulley::near(float t) const {
    const Ref<BezierSpline>& spline = bezierPath->bezierSpline;
    return spline && glm::distance(pulleyHandle->position(), spline->GetPoint(t)) < kEndReach;
}

void Pulley::onFixedUpdate() {
    if (!bezierPath || !pulleyHandle) return;
    if (active) {
        if (near(1)) {
            Deactivate();
        } else {
            appliedSpeed = speed;
        }
    } else if (near(0)) {
        appliedSpeed = 0;
        if (sphereCollider) sphereCollider->setEnabled(true);
    } else {
        appliedSpeed = -speed;
    }
    // The handle is placed by hand each step, which a kinematic body's own velocity would not survive: it moves itself.
    rigidbody->velocity = appliedSpeed * knot.tangent;
    pulleyHandle->setPosition(pulleyHandle->position() + rigidbody->velocity * deltaTime());
    float t = 0;
    bezierPath->PutOnPath(*pulleyHandle, PutOnPathMode::BinormalAndNormal, found_, t, kAttract, kBinormalOffset);
    if (found_) knot = *found_;
    pulleyHandle->setRotation(lookRotation(knot.tangent, knot.normal));
    if (sphereCollider) sphereCollider->setCenter(pulleyHandle->localPosition() + colliderOffset);
}

void Pulley::StatePulleyStart() {
    Player& hero = *player;
    hero.rigidbody->useGravity = false;
    hero.rigidbody->velocity = Vec3(0);
    hero.object().setPosition(transformPoint(pulleyHandle->matrix(), playerOffset));
    fixedJoint->connect(hero.rigidbody);
    OnStateStart.raise();
    if (sphereCollider) sphereCollider->setEnabled(false);
}

void Pulley::StatePulley() {
    Player& hero = *player;
    hero.object().setRotation(pulleyHandle->rotation());
    if (!active) HandOff::giveBack(*this, "StateTransition");
    if (!isJumpCancel) {
        hero.canHomming = false;
        HandOff::giveBack(*this, "StateJump");
    }
}

void Pulley::StatePulleyEnd() {
    OnStateEnd.raise();
    // Every way off the handle (its end, a blow, a jump) lets the hero go and gives it its weight back.
    Player& hero = *player;
    fixedJoint->disconnect();
    hero.canHomming = isHommingAttackEnable;
    hero.rigidbody->useGravity = true;
    const Vec3 forward = hero.object().rotation() * kForward;
    const Vec3 up = hero.object().rotation() * kUp;
    hero.rigidbody->velocity = speed * (forward + (up - forward) * kLeaveTilt);
}

}  // namespace kelvane
