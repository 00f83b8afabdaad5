/*
 * Holds a hero up in a column of air by writing its velocity whenever the float state runs. Entry
 * is passed on only while the fan is active; StateFloat then eases the vertical speed toward a
 * goal and takes the sideways speed from steering. Drifting out and stopping the fan both lead to
 * letGo, guarded by floats so that a hero in another state is left alone.
 */
#include "kelvane/stage/rides/fan.h"

#include "kelvane/stage/gimmicks/hand_off.h"

namespace kelvane {

namespace {

constexpr float kColumnWidth = 2;
constexpr float kEase = 2;  ///< Of the remaining way to the vertical goal, a second.

}  // namespace

void Fan::describe(::platform::Type<Fan>& type) {
    OriskelObject::describe(type);
    type.field("Base", &Fan::Base);
    type.field("IgnoreTime", &Fan::IgnoreTime);
    type.field("IsBDE", &Fan::IsBDE);
    type.field("IsOneShot", &Fan::IsOneShot);
    type.field("JumpVel", &Fan::JumpVel);
    type.field("KeepHeight", &Fan::KeepHeight);
    type.field("Place", &Fan::Place);
    type.field("Time_Off", &Fan::Time_Off);
    type.field("Time_On", &Fan::Time_On);
    type.field("Time_Wait", &Fan::Time_Wait);
    type.field("TrgHeight", &Fan::TrgHeight);
    type.field("Type", &Fan::Type);
    type.field("UseLoopSE", &Fan::UseLoopSE);
    type.field("UseModel", &Fan::UseModel);
    type.field("WakeStart", &Fan::WakeStart);
    type.field("keepTime", &Fan::keepTime);
    type.field("upSpeed", &Fan::upSpeed);
    type.field("sound", &Fan::sound);
    type.operation("StateFloat", &Fan::StateFloat);
    type.operation("StateFloatStart", &Fan::StateFloatStart);
    type.operation("StateFloatEnd", &Fan::StateFloatEnd);
}

void Fan::onEdit() {
    if (const Ref<BoxCollider> box = object().tryGet<BoxCollider>()) {
        // Size and centre go together so that the box stands on the fan's origin: a KeepHeight of
        // 4.7 puts the centre at 2.35 and the box spans 0 to 4.7.
        box->setSize({kColumnWidth, KeepHeight, kColumnWidth});
        box->setCenter({0, KeepHeight * 0.5f, 0});
    }
}

void Fan::onStart() {
    animator = object().tryGet<Animator>();
    audioSource = object().tryGet<AudioSource>();
    if (audioSource) audioSource->setClip(sound.name);
    boxCollider = object().tryGet<BoxCollider>();
    objectState = StateMachine::State(*this, "StateFloat");
}

void Fan::onLateUpdate() {
    if (!audioSource) return;
    // The source's playing state stands for what was last shown, so sound and animation are
    // triggered on a change, not every frame. A clip that runs out while the fan is active is
    // started again.
    if (active && !audioSource->isPlaying()) {
        audioSource->play();
        if (animator) animator->setTrigger("Fan On");
    } else if (!active && audioSource->isPlaying()) {
        audioSource->stop();
        if (animator) animator->setTrigger("Fan Off");
    }
}

bool Fan::floats(const Object& hero) const {
    // No hero may have ridden yet, so player is tested first. The state name rules out a hero who
    // rode this fan but has since gone into another state.
    return player && &player->object() == &hero && player->stateMachine.currentStateName() == "StateFloat";
}

void Fan::onTriggerEnter3D(Collider3D& other) {
    // A fan at rest blows nobody up.
    if (!active) return;
    if (other.object().tag() == "Player" && !HandOff::liveHero(other)) return;
    KelvaneObject::onTriggerEnter3D(other);
}

void Fan::onTriggerExit3D(Collider3D& other) {
    if (floats(other.object())) letGo();
}

void Fan::Deactivate() {
    KelvaneObject::Deactivate();
    // The hero may still be inside the column when the fan stops, so this does not wait for the
    // trigger exit.
    if (player && floats(player->object())) letGo();
}

void Fan::letGo() {
    HandOff::giveBack(*this, "StateFall");
}

Vec3 Fan::steering() const {
    const Vec2 push = player->screenStick ? player->screenStick->value() : controls().steering();
    const Ref<Camera> camera = Camera::tryMain();
    const Quat view = camera ? camera->object().rotation() : player->object().rotation();
    // The view axes are flattened and brought back to length 1, so a camera tilted downward does
    // not slow the steering.
    const Vec3 ahead = normalized(Vec3((view * kForward).x, 0, (view * kForward).z));
    const Vec3 side = normalized(Vec3((view * kRight).x, 0, (view * kRight).z));
    // A full push forward, (0, 1), gives 8 units a second along the view; a half push gives 4.
    return (ahead * push.y + side * push.x) * kSteerSpeed;
}

void Fan::StateFloat() {
    Player& hero = *player;
    const Vec3 across = steering();
    velocity.x = across.x;
    velocity.z = across.z;
    const float height = hero.object().position().y;
    const float base = object().position().y;
    float goal = 0;
    // With the defaults the goal is +2 below 2.7 above the fan, -2 from there up to 3.7, and 0
    // higher still. The change of sign at 2.7 is what makes the hero bob.
    if (height < base + KeepHeight - 2) {
        goal = upSpeed;
    } else if (height < base + KeepHeight - 1) {
        goal = -upSpeed;
    }
    // Eases instead of jumping: from 0 toward 2 at 60 frames a second, the first step adds 2 * 2 /
    // 60, about 0.067. The clamp keeps a long frame from passing the goal.
    velocity.y += (goal - velocity.y) * clamp01(kEase * deltaTime());
    // Replaces the body's whole velocity, so what gravity or a push added since the last run is
    // dropped.
    hero.rigidbody->velocity = velocity;
}

}  // namespace kelvane
