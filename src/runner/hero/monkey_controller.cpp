// The hero's creation and its frame.

#include "runner/hero/monkey_controller.h"

#include "level/manager/level_manager.h"
#include "level/missions/mission_manager.h"
#include "level/outfit.h"
#include "level/sound/sound_bank.h"
#include "runner/cameras/follow_camera.h"
#include "runner/hero/surfaces.h"

namespace runner {
namespace {

constexpr float kAnimatorSpeed = 1.5f;
constexpr int kUnitsPerDistance = 4;
constexpr float kShadowReach = 15.5f;  // Below the feet.
constexpr float kShadowSink = 0.3f;    // Into the turf.

}  // namespace

void MonkeyController2D::describe(Type<MonkeyController2D>& type) {
    using Self = MonkeyController2D;
    // The registered names are strings, separate from the C++ members. Renaming a member must
    // leave its string as it is, or lookups by the old name no longer find it.
    describeShared(type);
    type.field("misijaSaDistance", &Self::misijaSaDistance);
    type.field("measureDistance", &Self::measureDistance);
    type.field("mushroomJumped", &Self::mushroomJumped);
    type.field("finishDontMove", &Self::finishDontMove);
    type.field("collectItem", &Self::collectItem);
    type.operation("SetInvincible", &Self::SetInvincible);
    type.operation("Finish", &Self::Finish);
    type.operation("ReturnFromMushroom", &Self::ReturnFromMushroom);
}

void MonkeyController2D::describeShared(Type<MonkeyController2D>& type) {
    using Self = MonkeyController2D;
    type.field("KontrolisaniSkok", &Self::KontrolisaniSkok);
    type.field("Glide", &Self::Glide);
    type.field("SlideNaDole", &Self::SlideNaDole);
    type.field("DupliSkok", &Self::DupliSkok);
    type.field("Zaustavljanje", &Self::Zaustavljanje);
    type.field("moveForce", &Self::moveForce);
    type.field("maxSpeedX", &Self::maxSpeedX);
    type.field("maxSpeedY", &Self::maxSpeedY);
    type.field("jumpSpeedX", &Self::jumpSpeedX);
    type.field("jumpForce", &Self::jumpForce);
    type.field("doubleJumpForce", &Self::doubleJumpForce);
    type.field("groundedRadius", &Self::groundedRadius);
    type.field("whatIsGround", &Self::whatIsGround);
    type.field("trailTime", &Self::trailTime);
    type.field("heCanJump", &Self::heCanJump);
    type.field("lookWeight", &Self::lookWeight);
    type.field("povrsinaZaClick", &Self::povrsinaZaClick);
    type.field("CheckWallHitNear", &Self::CheckWallHitNear);
    type.field("CheckWallHitNear_low", &Self::CheckWallHitNear_low);
    type.field("stop", &Self::stop);
    type.field("startPenjanje", &Self::startPenjanje);
    type.field("trava", &Self::trava);
    type.field("runParticle", &Self::runParticle);
    type.field("oblak", &Self::oblak);
    type.field("particleSkok", &Self::particleSkok);
    type.field("dupliSkokOblaci", &Self::dupliSkokOblaci);
    type.field("klizanje", &Self::klizanje);
    type.field("izrazitiPad", &Self::izrazitiPad);
    type.field("zutiGlowSwooshVisoki", &Self::zutiGlowSwooshVisoki);

    type.operation("majmunUtepan", &Self::majmunUtepan);
    type.operation("majmunUtepanULetu", &Self::majmunUtepanULetu);
    type.operation("OtkaciMajmuna", &Self::OtkaciMajmuna);
    type.operation("reaktivirajVoiceJump", &Self::reaktivirajVoiceJump);
    type.operation("Bounce", &Self::Bounce);
    type.operation("turnHead", &Self::turnHead);
    type.operation("easyStop", &Self::easyStop);
    type.operation("easyGo", &Self::easyGo);
    type.operation("Spusti2DFollow", &Self::Spusti2DFollow);
    type.operation("Podigni2DFollow", &Self::Podigni2DFollow);
}

void MonkeyController2D::onCreate() {
    instance = this;
    Hero::current = this;
    findParts();
}

void MonkeyController2D::findParts() {
    majmun = find("RuvodiRedovar");
    animator = majmun->get<Animator>();
    cameraTarget = child("PlayerFocus2D");
    cameraTarget_down = child("PlayerFocus2D_down");
    lookAtPos = child("LookAtPos");
    groundCheck = child("GroundCheck");
    ceilingCheck = child("CeilingCheck");
    trail = child("Trail").get<Trail>();
    senka = find("shadowMonkey");
    cameraFollow = Camera::main().object().parent()->get<CameraFollow2D_new>();
}

void MonkeyController2D::onStart() {
    guiCamera = find("GUICamera").get<Camera>();
    wearStoredOutfit(*majmun);
    canRespawnThings = true;
    // Distance is counted from the camera's place, not the hero's; reportDistance subtracts this
    // from where the camera is now.
    startPosX = Camera::main().object().position().x;
    getReady();
}

void MonkeyController2D::getReady() {
    manage = find("_GameManager").get<Manage>();
    animator->speed = kAnimatorSpeed;
    currentBaseState = animator->currentState();

    // These are recorded before play changes them. Stops set maxSpeedX to 0 and turns negate it,
    // and both faceRight and the release of a stop restore it from here.
    startSpeedX = maxSpeedX;
    startJumpSpeedX = jumpSpeedX;
    tempForce = jumpForce;
    cameraTarget_down->setPosition(cameraTarget->position());
    // Podigni2DFollow raises the camera's point back to this height after a dip.
    originalCameraTargetPosition = cameraTarget->localPosition().y;
}

void MonkeyController2D::onDestroy() {
    // The sounds are played through static functions rather than by a part of the hero, so they
    // are stopped explicitly when it goes.
    PlaySounds::Stop_Run();
    PlaySounds::Stop_Glide();
}

void MonkeyController2D::onUpdate() {
    placeShadow();
    if (measureDistance) reportDistance();
    if (startSpustanje) {
        lowerCameraTarget();
    } else if (currentBaseState == fall_State) {
        animator->setBool("Falling", false);
    }
    // Probing before the input gives a take-off the last word: jumpFromRun clears grounded and
    // starts the pause, and no later probe in this frame can undo it.
    probeGround();
    readInput();

    // Copied every frame, so code that grants or removes the shield need only set the flag.
    child("Shield").setActive(activeShield);
    // This comes after readInput, which may have started a glide sound in this same frame; while
    // time stands still, both loops are silenced again each frame.
    if (timeScale() == 0) {
        PlaySounds::Stop_Run();
        PlaySounds::Stop_Glide();
    }
}

void MonkeyController2D::placeShadow() {
    const auto hit = castDown(position() + Vec2(kProbeOffset, 0), shadowProbeTop, -kShadowReach, walkableLayers());
    // With no ground in reach, as over a deep gap, a scale of 0 hides the shadow and its old place
    // no longer matters.
    senka->setLocalScale(Vec3(hit ? 1 : 0));
    if (!hit) return;
    senka->setY(hit->point.y - kShadowSink);
    // The normal of ground that rises to the right leans left: a normal.x of -0.5 gives asin(0.5),
    // a tilt of 30 degrees. The clamp matters because rounding could push the value just past 1,
    // where asin gives no number.
    senka->setRotation(fromEuler({0, 0, glm::degrees(std::asin(clamp(-hit->normal.x, -1, 1)))}));
}

void MonkeyController2D::reportDistance() {
    // The cast drops the fraction before the whole-number division, so 11.9 units become 11 and
    // count as a distance of 2. The count goes up at every fourth full unit.
    const int travelled = static_cast<int>(Camera::main().object().position().x - startPosX) / kUnitsPerDistance;
    distance = static_cast<float>(travelled);
    MissionManager::DistanceEvent(distance);
}

void MonkeyController2D::probeGround() {
    // A take-off sets the counter to 16: the next 16 frames only count down, and the 17th tests
    // the ground again. Until then grounded keeps the value it was given.
    if (proveraGround != 0) {
        --proveraGround;
    } else {
        grounded = !overlapCircle(groundCheck->position(), groundedRadius, whatIsGround).empty();
    }

    // Looks for a platform from 2.5 units above the feet to 4.5 below them, at a point shifted
    // sideways. The two calls probe either side of the hero by the same offset.
    const auto platformAt = [&](float offset) {
        return castDown(position() + Vec2(offset, 0), 2.5f, -4.5f, platformLayer()).has_value();
    };
    triggerCheckDownTrigger = platformAt(kProbeOffset);
    triggerCheckDownBehind = platformAt(-kProbeOffset);
}

// All three signs must flip together, since the forces, the speed cap and the wall leap have to
// agree on the direction. A second call undoes the first, the model's mirrored z scale included.
void MonkeyController2D::turnRound() {
    jumpSpeedX = -jumpSpeedX;
    moveForce = -moveForce;
    maxSpeedX = -maxSpeedX;
    majmun->setLocalScale(majmun->localScale() * Vec3(1, 1, -1));
}

void MonkeyController2D::faceRight() {
    // The sign of moveForce tells which way the hero faces; maxSpeedX cannot, because it may be 0
    // during a stop.
    if (moveForce < 0) turnRound();
    // Even a hero that already faces right gets its speeds back here, as a stop or a standing jump
    // may have changed them.
    maxSpeedX = startSpeedX;
    jumpSpeedX = startJumpSpeedX;
}

void MonkeyController2D::releaseJump() {
    jumpControlled = jumpHolding = false;
    // Refills the force, so the next jump out of a stop begins at full strength.
    tempForce = jumpForce;
}

}  // namespace runner
