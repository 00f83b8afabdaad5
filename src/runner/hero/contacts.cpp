// The ground, walls, platforms and markers that the hero meets.

#include "level/sound/sound_bank.h"
#include "runner/hero/monkey_controller.h"
#include "runner/hero/surfaces.h"
#include "runner/scenery/scrolling_layers.h"

namespace runner {
namespace {

// A unit normal with y 0.5 belongs to a slope of 60 degrees.
constexpr float kLeastFloorNormal = 0.5f;  // Its y; anything steeper is a face.
constexpr int kFramesWithoutLanding = 5;   // After a take-off.

/// The height of one of the two marks of a platform's pass-through volume.
float markOf(const Object& volume, std::string_view mark) {
    // A volume without children carries no marks, so its own height serves as both.
    return (volume.childCount() > 0 ? volume.child(mark) : volume).position().y;
}

}  // namespace

void MonkeyController2D::onCollisionEnter(const Collision2D& collision) {
    const std::string& tag = collision.object().tag();
    const bool isWall = tag == kBounceWallTag;
    // The top of a bounce wall is a floor too, so the hero can land on it instead of clinging to
    // it.
    const bool isFloor = (isWall || tag == kGroundTag) && collision.normal.y >= kLeastFloorNormal;
    // Counted before any state is looked at, because onCollisionExit takes one off in every state.
    if (tag == kGroundTag) ++groundContacts;

    if (state == State::completed) {
        if (inAir) landAfterFinish();
    } else if (isFloor || (tag == kGroundTag && state == State::wasted)) {
        // A dead hero gets here from ground of any slope, since a steep face must also be able to
        // end the fall.
        meetGround();
    } else if (isWall && collision.normal.y > -kLeastFloorNormal) {
        // The normal points from the surface to the hero, so a negative x means a wall on the
        // right. Undersides, with y at -0.5 or less, never get this far.
        if (collision.normal.x < 0) wallAhead = collision.collider;
        meetWall();
    } else if (tag == "Enemy") {
        meetHazard(collision.collider);
    }
}

void MonkeyController2D::onCollisionExit(const Collision2D& collision) {
    const std::string& tag = collision.object().tag();
    if (tag == kGroundTag) {
        --groundContacts;
        // Leaving one piece of ground need not be a fall: leaveGround probes for more before it
        // changes the state.
        if (state == State::running) leaveGround();
    } else if (tag == kBounceWallTag) {
        wallAhead = nullptr;
        klizanje->stop();
        body().drag = 0;
        if (state == State::running) return leaveGround();
        setRunningDust(false);
        // A jump off the wall keeps its own pose; any other parting in play becomes a fall.
        if (inPlay() && currentBaseState != jump_State) animator->play(fall_State);
        animator->setBool("Landing", false);
    }
}

void MonkeyController2D::meetWall() {
    if (!inPlay() || state == State::preNegoDaSeOdbije) return;
    PlaySounds::Stop_Run();
    // A runner with a wall close ahead stops and stands. Every other contact in play becomes a
    // slide down the wall.
    if (state == State::running && CheckWallHitNear) return stopAtWall(wall_stop_State);

    state = State::saZidaNaZid;
    inAir = false;
    heCanJump = true;
    releaseJump();
    stopGliding();
    setRunningDust(false);
    // Slows the slide; onCollisionExit sets it back to 0 when the wall is left.
    body().drag = kWallDrag;
    // Fast enough upwards, the next tap would turn the hero round without lifting it.
    body().velocity.y = std::min(body().velocity.y, maxSpeedY);
    klizanje->play();
    animator->play("Klizanje");
}

void MonkeyController2D::stopAtWall(std::string_view pose) {
    state = State::preNegoDaSeOdbije;
    klizanje->stop();
    setRunningDust(false);
    animator->setBool("WallStop", true);
    animator->play(pose);
}

void MonkeyController2D::meetGround() {
    endLowering();
    if (state == State::saZidaNaZid) {
        faceRight();
        klizanje->stop();
        // The slide has reached the ground with the wall still ahead, so the hero stands there
        // rather than running into it.
        if (CheckWallHitNear || CheckWallHitNear_low) return stopAtWall(wall_stop_from_jump_State);
        animator->play(run_State);
        runOn();
    } else if (state == State::jumped || state == State::climbUp) {
        oblak->play();
        // Ground met in the first frames after a take-off is the ground being left. The counter
        // must have dropped by at least kFramesWithoutLanding from kGroundTestPause before a
        // contact counts as a landing.
        if (proveraGround <= kGroundTestPause - kFramesWithoutLanding) land();
    } else if (state == State::wallhit) {
        inAir = false;
    } else if (state == State::wasted && utepanULetu) {
        // AfterFallDown clears `utepanULetu`, so the second landing, after the rebound, doesn't
        // start it again.
        startRoutine(AfterFallDown());
    }
}

void MonkeyController2D::touchDown() {
    playSound(powerfullImpact ? PlaySounds::Play_Landing_Strong : PlaySounds::Play_Landing);
    if (!powerfullImpact) return;
    impact();
    device().vibrate();
}

void MonkeyController2D::land() {
    // Has to come before runOn, which cancels the powerful impact that touchDown still reads.
    touchDown();
    faceRight();
    lijana = usporavanje = false;
    grounded = true;
    animator->setBool("Landing", true);
    runOn();
}

// Shared by land and by a wall slide that ends on open ground. It clears what a jump, glide or
// slam has left behind, so the next jump starts afresh.
void MonkeyController2D::runOn() {
    state = State::running;
    inAir = hasJumped = mozeDaSkociOpet = disableGlide = isSliding = swoosh = false;
    endY = startY = 0;
    animator->setBool("Jump", false);
    animator->setBool("DoubleJump", false);
    releaseJump();
    cancelPowerfullImpact();
    stopGliding();
    keepRunSound();
}

MonkeyController2D::EdgeProbes MonkeyController2D::probeEdge() const {
    const auto groundAt = [&](float ahead, float top, float bottom) {
        return castDown(position() + Vec2(ahead, 0), top, bottom, walkableLayers()).has_value();
    };
    return {.proveriTerenIspredY = groundAt(4.4f, 1.2f, -3.2f),
            .downHit = groundAt(0.2f, 0.1f, -0.65f),
            .spustanjeRastojanje = groundAt(2.3f, 1.25f, -Camera::main().size)};
}

void MonkeyController2D::leaveGround() {
    const EdgeProbes ground = probeEdge();
    // Ground either a little ahead or right under the feet is enough to go on running, which
    // carries the hero over seams and small gaps.
    if (ground.proveriTerenIspredY || ground.downHit) return;

    state = State::jumped;
    grounded = false;
    animator->setBool("Landing", false);
    animator->play(fall_State);
    setRunningDust(false);
    PlaySounds::Stop_Run();
    // Nothing to land on within the deepest probe, so the lowering starts; meetGround ends it.
    if (!ground.spustanjeRastojanje) startLowering();
}

void MonkeyController2D::onTriggerEnter(Collider2D& other) {
    if (state != State::wasted) collect(other);

    const std::string& tag = other.object().tag();
    if (tag == "Finish" && state != State::wasted) {
        // Switched off so that the finish is reached once.
        other.setEnabled(false);
        reachFinish();
    } else if (tag == kGroundTag && platformLayer().contains(other.object().layer())) {
        meetPlatform(other.object());
    } else if (tag == "Enemy") {
        meetHazard(other);
    } else if (tag == "0_Plan") {
        other.object().get<RunWithSpeed>().setEnabled(true);
    } else if (tag == "SaZidaNaZid" && inPlay()) {
        // The markers work in pairs: the first sets the flag, the second clears it and puts the
        // hero in the jumped state.
        if (saZidaNaZid) state = State::jumped;
        saZidaNaZid = !saZidaNaZid;
    } else if (tag == kVineTag && inPlay()) {
        catchVine(other);
    }
}

void MonkeyController2D::meetPlatform(const Object& volume) {
    const bool above = markOf(volume, "TriggerPositionUp") < position().y + 0.25f;
    // The hero passes through platforms as a trigger. It turns solid here only when the upper mark
    // is less than 0.25 above its position and both checks agree.
    if (above && triggerCheckDownTrigger && triggerCheckDownBehind) collider().setTrigger(false);
}

void MonkeyController2D::onTriggerExit(Collider2D& other) {
    const Object& volume = other.object();
    if (volume.tag() != kGroundTag || !other.isTrigger() || !collider().isTrigger()) return;
    const bool above = markOf(volume, "TriggerPositionUp") < groundCheck->position().y + 0.2f;
    const bool below = markOf(volume, "TriggerPositionDown") > ceilingCheck->position().y;
    // Solid again once the feet have cleared the upper mark, with 0.2 to spare, or the head is
    // under the lower one. Anywhere between, the hero would become solid inside the platform.
    if (above || below) collider().setTrigger(false);
}

}  // namespace runner
