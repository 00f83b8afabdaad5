/*
 * Runs one enemy from its placement to the moment it is left behind. ResetujBabuna makes it ready
 * but idle; onUpdate then waits until the view is near and starts the action of its variant once.
 * Starting an action mostly sets flags, from which onFixedUpdate derives the velocity in each
 * physics step, while repeating calls turn the patrol and the flight around. PogasiBabuna ends all
 * this, and is also the first step of a reset.
 */
#include "runner/enemies/enemy.h"

#include "runner/enemies/enemy_parts.h"
#include "runner/view.h"

namespace runner {
namespace {

constexpr float kLeftBehind = 5;  // Units beyond the left edge of the view.

// Units a second.
constexpr float kPatrolSpeed = 5, kUphillSpeed = 6.25f, kDownhillSpeed = 3.75f;
constexpr float kSlopeSpeed = 2;  // Rising or sinking faster than this is a slope.
constexpr float kFlightSpeed = 3;

// Seconds between turns.
constexpr float kPatrolLeg = 2.65f;
constexpr float kFlightLeg = 1.5f;

// The running jump.
constexpr float kLeapInsideView = 30;                   // Units from the right edge.
constexpr float kLeapSpeed = 43;                        // Units a second, upwards.
constexpr float kTakeOffPace = 0.7f, kAirPace = 0.45f;  // Of the running speed.
constexpr float kLeapShadowLift = 0.3f;

// The line along which the shadow's ground is sought, from the feet.
constexpr Vec2 kProbeFrom{0.8f, 1}, kProbeTo{0.8f, -35.5f};

}  // namespace

void BabunDogadjaji_new::describe(Type<BabunDogadjaji_new>& type) {
    using Self = BabunDogadjaji_new;
    Ape::describe(type);
    type.field("udaranjePoGrudi", &Self::udaranjePoGrudi);
    type.field("koplje", &Self::koplje);
    type.field("boomerang", &Self::boomerang);
    type.field("senka", &Self::senka);
    type.field("Koplje", &Self::Koplje);
    type.field("Boomerang", &Self::Boomerang);
    type.operation("PogasiBabuna", &Self::PogasiBabuna);
    type.operation("ResetujBabuna", &Self::ResetujBabuna);
    type.operation("UkljuciCollidereOpet", &Self::UkljuciCollidereOpet);
    type.operation("resetujKontroluZaBrzinu", &Self::resetujKontroluZaBrzinu);
}

void BabunDogadjaji_new::onCreate() {
    anim = body().get<Animator>();
    parentRigidbody2D = body().get<Body2D>();
    model = body().child("Baboon");
    reqHeight = body().child("_BabunNadrlja");
    rewardLabel = body().child("+3CoinsHolder");
    colliders = object().getAll<CircleCollider2D>();
    baboonRealOrgPos = body().localPosition();
    rewardLabelPosition = rewardLabel->localPosition();
    isGorilla = contains(body().parent()->name(), "Gorilla");
    // Comes last, because it uses the parts looked up above.
    PogasiBabuna();
}

void BabunDogadjaji_new::onStart() {
    if (!player) player = MonkeyController2D::Instance();
}

void BabunDogadjaji_new::PogasiBabuna() {
    // Stops the repeating turns; otherwise they would go on flipping the direction of an enemy
    // that is switched off.
    cancelAllCalls();
    if (fly) bureRaketa->setActive(false);
    anim->play("New State");
    anim->setBool("changeSide", false);
    anim->applyRootMotion = false;
    anim->setEnabled(false);
    // Goes with changeSide being false: ObrniSe flips the two together, so they have to be reset
    // together.
    pravac = {-1, 0};
    patrolinjo = flyinjo = runinjo = false;

    parentRigidbody2D->setKinematic(true);
    parentRigidbody2D->setEnabled(false);
    body().get<Collider2D>().setEnabled(false);
    reqHeight->get<KillTheBaboon>().turnOffColliders();
    setColliders(false);
    model->setActive(false);
    senka->setEnabled(false);
    ugasen = true;
    setEnabled(false);
}

void BabunDogadjaji_new::ResetujBabuna() {
    // It may be placed again in the middle of its action, or of its death.
    PogasiBabuna();
    stopAllRoutines();
    takeBackRewardLabel();

    // Undoes whatever the last action did to the body's place under its parent.
    body().setLocalPosition(baboonRealOrgPos);
    parentRigidbody2D->setEnabled(true);
    body().get<Collider2D>().setEnabled(true);
    reqHeight->get<KillTheBaboon>().turnOnColliders();
    setColliders(true);
    setArmed(true);
    model->setLocalScale(Vec3(1));
    model->setActive(true);
    senka->setEnabled(true);
    if (fly) bureRaketa->setActive(true);
    anim->setBool("Land", true);
    anim->setEnabled(true);

    // The mark is used up as it is read, so run is given back once for each time it was set.
    if (std::exchange(runTurnedOff, false)) run = true;
    maxSpeedX = kRunSpeed;
    pravacFly = {0, 1};
    ugasen = dead = skocioOdmah = jumpNow = false;
    // Makes onUpdate wait for the view again, and so start the action anew.
    proveraJednom = true;
    setEnabled(true);
}

void BabunDogadjaji_new::setColliders(bool on) {
    for (const auto& collider : colliders) collider->setEnabled(on);
}

void BabunDogadjaji_new::setArmed(bool armed) {
    if (koplje) Koplje->setEnabled(armed);
    if (boomerang) Boomerang->setActive(armed);
}

void BabunDogadjaji_new::onUpdate() {
    // With the left edge at 100, the enemy is switched off once it is left of 95. The ugasen test
    // keeps this from being repeated.
    if (!ugasen && leftOfView() > object().position().x + kLeftBehind) return PogasiBabuna();
    if (proveraJednom) {
        // Until the view comes near, nobody sees it move.
        const bool near = animateInstantly || isInside(distance);
        anim->setEnabled(near);
        if (!near) return;
        proveraJednom = false;
        // An enemy killed before the view came near does not start its action.
        fireEvent = !dead;
    }
    dropShadow(0);
    // Cleared as it is read, so one request starts one action; OdvaliJump can ask for another.
    if (std::exchange(fireEvent, false)) startAction();
    // skocioOdmah limits this to one leap until the next reset.
    if (runAndJump && runinjo && maxSpeedX > 0 && !skocioOdmah && isInside(-kLeapInsideView)) leap();
}

// The first variant that matches wins, so patrol hides all the others if several are set.
void BabunDogadjaji_new::startAction() {
    if (patrol) {
        parentRigidbody2D->setKinematic(false);
        anim->play("Walking_left");
        patrolinjo = true;
        // On level ground a leg is 5 units a second for 2.65 seconds, or 13.25 units.
        callRepeatedly(kPatrolLeg, kPatrolLeg, &BabunDogadjaji_new::ObrniSe);
    } else if (run || runAndJump) {
        parentRigidbody2D->setKinematic(false);
        anim->play("Running");
        runinjo = true;
    } else if (jump) {
        anim->play("Jump2");
        anim->setBool("Land", false);
        anim->setBool("Hopping", true);
        anim->applyRootMotion = true;
    } else if (fly) {
        bureRaketa->setActive(true);
        anim->play("Fly");
        anim->setBool("Land", false);
        flyinjo = true;
        // At 3 units a second for 1.5 seconds, the flier rises about 4.5 units and then sinks as
        // far.
        callRepeatedly(kFlightLeg, kFlightLeg, &BabunDogadjaji_new::ObrniSeVertikalno);
    } else {
        startStanding();
    }
}

void BabunDogadjaji_new::startStanding() {
    // An even chance of pounding or standing idle.
    if (IdleUdaranje) return anim->play(randomInt(0, 2) == 0 ? idle_udaranje_state : idle_state);
    if (udaranjePoGrudi) return anim->play("Chest_drum");
    if (koplje) return anim->play("koplje");
    if (boomerang) anim->play("Boomerang");
}

void BabunDogadjaji_new::leap() {
    anim->play("Jump");
    anim->setBool("Land", false);
    parentRigidbody2D->velocity = {-kTakeOffPace * maxSpeedX, kLeapSpeed};
    jumpNow = skocioOdmah = true;
}

void BabunDogadjaji_new::onFixedUpdate() {
    Vec2& velocity = parentRigidbody2D->velocity;
    if (patrolinjo) {
        // The slope is judged by the body's present vertical speed: rising at 3 gives 6.25,
        // sinking at 3 gives 3.75, and exactly 2 still counts as level.
        const float speed = velocity.y > kSlopeSpeed    ? kUphillSpeed
                            : velocity.y < -kSlopeSpeed ? kDownhillSpeed
                                                        : kPatrolSpeed;
        velocity.x = pravac.x * speed;
    } else if (runinjo && (run || runAndJump)) {
        // Only the sideways part is set, so the vertical speed given by leap is kept. In the air,
        // a running speed of 10 becomes 4.5.
        velocity.x = -maxSpeedX * (jumpNow ? kAirPace : 1);
        if (runAndJump) dropShadow(kLeapShadowLift);
    }
    // By velocity, so that the frames between two steps show the flight too.
    if (fly) velocity = flyinjo ? pravacFly * kFlightSpeed : Vec2(0);
}

void BabunDogadjaji_new::dropShadow(float lift) const {
    static const LayerMask kFooting = LayerMask::of({"Ground", "Platform"});
    const Vec2 feet = object().position();
    if (const auto hit = linecast(feet + kProbeFrom, feet + kProbeTo, kFooting))
        senka->object().setY(hit->point.y + lift);
}

void BabunDogadjaji_new::ObrniSe() {
    pravac = -pravac;
    anim->setBool("changeSide", !anim->getBool("changeSide"));
}

void BabunDogadjaji_new::ObrniSeVertikalno() {
    pravacFly = -pravacFly;
}

}  // namespace runner
