// What the pointer and the jump key or button do in each state.

#include "level/interface/picking.h"
#include "level/sound/sound_bank.h"
#include "runner/hero/monkey_controller.h"
#include "runner/hero/surfaces.h"

namespace runner {
namespace {

constexpr float kFirstJumpGain = 3;   // Units a second that a held jump gains in its first fixed step.
constexpr float kVoiceGain = 1.5f;    // The jump voice comes once the gain has sunk below this.
constexpr float kVoiceDelay = 0.35f;  // Seconds.
constexpr float kLongestHold = 1;     // Seconds, in the air.
constexpr float kLongestHoldOnGround = 2;
constexpr float kStandingJumpSpeedX = 5;
constexpr float kGlideDrag = 7.5f;
constexpr float kPowerfulSlamHeight = 20;
constexpr int kJumpParticles = 20;

constexpr std::string_view kButtons[] = {"Pause Button",           "Play Button_Pause",    "Buy Button",
                                         "ButtonMain_NoMoreLives", "Restart Button_Pause", "Menu Button_Pause"};

// The keys and a game pad's button that jump (Space, J, A) stand for a finger anywhere on the play.
bool pressed() {
    return input().pressed() || controls().pressed(Control::A);
}

bool held() {
    return input().held() || controls().held(Control::A);
}

bool released() {
    return input().released() || controls().released(Control::A);
}

bool secondFingerBegan() {
    const std::vector<Touch>& touches = input().touches();
    return touches.size() > 1 && touches[1].phase == Touch::Phase::Began;
}

bool onlyFingerEnded() {
    const std::vector<Touch>& touches = input().touches();
    return touches.size() == 1 && touches[0].phase == Touch::Phase::Ended;
}

}  // namespace

std::string MonkeyController2D::RaycastFunction(Vec3 screenPoint) const {
    const Ref<Object> picked = pickObjectAt(screenPoint, guiCamera);
    return picked ? picked->name() : std::string();
}

bool MonkeyController2D::pressIsOnInterface() const {
    if (timeScale() == 0) return true;  // A popup covers the play.
    const std::string name = RaycastFunction({input().pointer(), 0});
    // Buttons must match by their full name, while for tutorial and power-up objects a part of the
    // name is enough.
    return std::ranges::count(kButtons, name) > 0 || contains(name, "Tutorial") || contains(name, "Power_");
}

bool MonkeyController2D::tapped() const {
    // The click area binds the pointer alone; the key or button counts wherever the pointer is.
    return (input().pressed() && input().pointer().x > static_cast<float>(povrsinaZaClick)) ||
           controls().pressed(Control::A);
}

bool MonkeyController2D::swipedDown() {
    if (!input().held()) return false;
    endY = input().pointer().y;
    // A downward move makes the difference positive. With 16 swipes to a screen 800 pixels high,
    // it must exceed 50 pixels.
    return SlideNaDole && startY - endY > static_cast<float>(screenSize().y / swipesPerScreen);
}

void MonkeyController2D::readInput() {
    // A block that changes the state lets a later one run in the same frame.
    if (state == State::jumped || state == State::climbUp) readAirInput();
    if (state == State::wallhit) readStoppedInput();
    // As this comes after the air block, a tap that takes off here is not read as a press in the
    // air in the same frame. A release that ends a stop in the block above does reach this one at
    // once.
    if (state == State::running) readRunningInput();
    if (state == State::lijana) readVineInput();
    if (state == State::preNegoDaSeOdbije || state == State::saZidaNaZid) readWallInput();
}

void MonkeyController2D::takeOff() {
    animator->play(jump_State);
    animator->setBool("Landing", false);
    animator->setBool("WallStop", false);
    particleSkok->emit(kJumpParticles);
}

void MonkeyController2D::testSlamHeight() {
    // Ground within 20 units below the feet makes this an ordinary slam, without the glow or the
    // hard landing.
    if (castDown(groundCheck->position(), 0, -kPowerfulSlamHeight, whatIsGround)) return;
    powerfullImpact = true;
    zutiGlowSwooshVisoki->setActive(true);
}

void MonkeyController2D::slam() {
    swoosh = isSliding = true;
    // A swipe stays true in each frame while the pointer is held low enough, so this method is
    // called repeatedly. The test keeps the pose from starting over each time.
    if (animator->currentState() != swoosh_State) animator->play(swoosh_State);
}

void MonkeyController2D::requestDoubleJump() {
    animator->setBool("DoubleJump", true);
    animator->setBool("Glide", false);
    playJumpSound();
    doubleJump = true;
    // A slam still requested, or the drag of a glide, would work against the new jump, so both are
    // cleared.
    swoosh = false;
    body().drag = 0;
}

void MonkeyController2D::readAirInput() {
    if (DupliSkok && mozeDaSkociOpet && hasJumped && (tapped() || secondFingerBegan())) {
        // Here the jump came from a second finger while the first may still be down, which would
        // count as holding a glide. Gliding is barred until a release clears the flag.
        if (!tapped()) disableGlide = true;
        requestDoubleJump();
    }
    if (SlideNaDole || Glide) readGlideAndSlam();

    if (KontrolisaniSkok) {
        // The exchange marks the voice as played before the sound setting is tested. The voice is
        // thus tried once, and turning the sound on later in the jump does not bring it late.
        if (korakce < kVoiceGain && !std::exchange(pustenVoiceJump, true) && PlaySounds::soundOn) PustiVoiceJump();
        if (jumpControlled && (released() || gameTime() - duzinaPritiskaZaSkok > kLongestHold)) {
            releaseJump();
            stopGliding();
        }
    }
    setRunningDust(false);
}

void MonkeyController2D::readGlideAndSlam() {
    if (pressed()) {
        duzinaPritiskaZaSkok = gameTime();
        startY = input().pointer().y;
        canGlide = true;
        // A kinematic body ignores forces, so a hero held by a mushroom must be made dynamic again
        // before it can move on.
        if (std::exchange(mushroomJumped, false)) body().setKinematic(false);
    } else if (released() || onlyFingerEnded()) {
        if (released()) disableGlide = false;
        // Equal values leave no distance between them, so the old press cannot count towards a
        // later swipe.
        endY = startY = 0;
        stopGliding();
    }

    if (swipedDown()) {
        testSlamHeight();
        slam();
    }
    // The press branch above sets canGlide, and stopGliding clears it, so holding the pointer is
    // not enough by itself. While the glide lasts, its speed, drag and trail are renewed every
    // frame.
    if (held() && Glide && canGlide && !disableGlide) {
        if (!animator->getBool("Glide")) animator->play(glide_start_State);
        animator->setBool("Glide", true);
        body().velocity.x = maxSpeedX;
        body().drag = kGlideDrag;
        trail->time = trailTime;
        keepGlideSound();
    }
}

void MonkeyController2D::readStoppedInput() {
    if (!(KontrolisaniSkok ? tapped() : pressed())) {
        // Without a new jump, letting go of the pointer resumes the run, but only if the stop came
        // from holding. The speed must be restored because that stop set it to 0.
        if (!input().released() || !usporavanje || !Zaustavljanje) return;
        usporavanje = false;
        state = State::running;
        maxSpeedX = startSpeedX;
        animator->play(run_State);
        animator->setBool("WallStop", false);
        return;
    }

    if (pressIsOnInterface()) return;
    if (KontrolisaniSkok) duzinaPritiskaZaSkok = gameTime();
    if (inAir) return;
    state = State::climbUp;
    inAir = true;
    if (KontrolisaniSkok) {
        // A controlled jump rises for as long as it is held, starting from the full jumpForce. The
        // other branch asks for a single leap at a fixed forward speed instead.
        jumpControlled = true;
        tempForce = jumpForce;
    } else {
        jump = true;
        jumpSpeedX = kStandingJumpSpeedX;
    }
    playJumpSound();
    takeOff();
}

void MonkeyController2D::jumpFromRun() {
    if (!KontrolisaniSkok) return;
    state = State::jumped;
    grounded = false;
    inAir = jumpHolding = jumpControlled = true;
    // For this many frames probeGround counts down instead of testing. The feet are still close to
    // the ground, and a test would set grounded again.
    proveraGround = kGroundTestPause;
    korakce = kFirstJumpGain;
    duzinaPritiskaZaSkok = gameTime();
    body().velocity = {maxSpeedX, maxSpeedY};
    playJumpSound();
    if (PlaySounds::soundOn) callLater(kVoiceDelay, &MonkeyController2D::PustiVoiceJump);
    takeOff();
}

void MonkeyController2D::readRunningInput() {
    if (tapped() && !pressIsOnInterface()) jumpFromRun();
    if (jumpControlled && (released() || gameTime() - duzinaPritiskaZaSkok > kLongestHoldOnGround)) releaseJump();

    if (Zaustavljanje && povrsinaZaClick != 0 && input().held()) {
        // Records that holding caused this stop, which is what lets readStoppedInput start the run
        // again on release.
        usporavanje = true;
        maxSpeedX = 0;
        state = State::wallhit;
        animator->setBool("WallStop", true);
    }
    setRunningDust(true);
}

void MonkeyController2D::readVineInput() {
    povrsinaZaClick = 0;
    const Vec2 pointer = input().pointer();
    if (input().pressed() && pointer.x > 0 && heCanJump && !pressIsOnInterface()) {
        // The left half of the screen begins a swipe and the right half lets go of the vine: at a
        // width of 1280 pixels, a press at 500 starts a swipe and one at 900 leaps.
        if (pointer.x < static_cast<float>(screenSize().x / 2)) {
            startY = pointer.y;
        } else {
            animator->play(jump_State);
            OtkaciMajmuna();
        }
    }
    if (swipedDown()) {
        SpustiMajmunaSaLijaneBrzo();
        slam();
    }
    if (SlideNaDole && input().released()) endY = startY = 0;
}

void MonkeyController2D::readWallInput() {
    if (state == State::preNegoDaSeOdbije) {
        // Outside a wall section a press does nothing here. Inside one, the first press only
        // changes the state and leaps without turning round, unlike the later ones below.
        if (!saZidaNaZid || !pressed()) return;
        state = State::saZidaNaZid;
    } else {
        if (!pressed() || !heCanJump || inAir || pressIsOnInterface()) return;
        inAir = true;
        playJumpSound();
        klizanje->stop();
        // Turning comes before the request is raised, so jumpSpeedX already points away from the
        // wall when the fixed step reads it.
        turnRound();
    }
    jump = true;
    body().drag = 0;
    takeOff();
}

}  // namespace runner
