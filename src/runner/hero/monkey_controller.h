#pragma once

#include "runner/common.h"

namespace level {
class Manage;
}

namespace runner {

class CameraFollow2D_new;

/// The runner's hero, on the object tagged "Monkey". It runs by itself; the pointer makes it jump, glide, slam, swing
/// and bounce between walls. A frame only raises requests, which the next fixed step turns into forces.
class MonkeyController2D : public Behaviour, public Hero {
public:
    enum class State {
        running,
        jumped,   ///< In the air, for whatever reason.
        wallhit,  ///< Stopped by holding the pointer.
        climbUp,  ///< Jumping out of that stop.
        actualClimbing,
        wasted,  ///< Dead.
        idle,    ///< Waiting for the level to start.
        completed,
        lijana,             ///< On a vine.
        saZidaNaZid,        ///< "From wall to wall".
        preNegoDaSeOdbije,  ///< "Before bouncing off": stopped against a wall.
    };

    // States of the model's animator.
    static constexpr std::string_view run_State = "Running", jump_State = "Jump_Start", fall_State = "Jump_Falling",
                                      glide_start_State = "Glide_Start", wall_stop_State = "WallStop",
                                      wall_stop_from_jump_State = "WallStop_From_Jump", swoosh_State = "Swoosh_Down",
                                      spikedeath_State = "Spike_death", lijana_State = "Lijana";

    static void describe(Type<MonkeyController2D>& type);
    static Ref<MonkeyController2D> Instance() { return cachedOrFound(instance); }

    static inline Ref<MonkeyController2D> instance;
    static inline bool canRespawnThings = true;  ///< What has been collected or killed comes back.

    Body2D& body() const { return get<Body2D>(); }
    Collider2D& collider() const { return get<Collider2D>(); }
    Vec2 position() const { return object().position(); }  ///< Of the feet.

    /// Neither dead nor finished.
    bool inPlay() const { return state != State::wasted && state != State::completed; }

    /// The name of the object under a screen point, or an empty text.
    std::string RaycastFunction(Vec3 screenPoint) const;

    virtual void majmunUtepan();       ///< "Monkey killed", on the ground.
    virtual void majmunUtepanULetu();  ///< The same in the air.
    void SetInvincible();              ///< The revive.
    void Finish();
    virtual void OtkaciMajmuna();      ///< "Unhook the monkey": lets go of the vine with a leap.
    void SpustiMajmunaSaLijaneBrzo();  ///< "Drop the monkey off the vine quickly".
    void cancelPowerfullImpact();

    /// Uses the shield up, with its sound and its burst.
    void loseShield();

    void startMeasuringDistance() override { misijaSaDistance = measureDistance = true; }
    void stopOnWin() override;
    void revive() override { SetInvincible(); }
    void applyPowerUp(PowerUp powerUp) override;

    State state = State::idle;

    // Abilities.
    bool KontrolisaniSkok = false;  ///< "Controlled jump": jumps from the run, higher while held.
    bool Glide = false;
    bool SlideNaDole = false;    ///< "Slide down": a swipe slams, or drops off a vine.
    bool DupliSkok = false;      ///< Double jump.
    bool Zaustavljanje = false;  ///< "Stopping" while the pointer is held.

    // Speeds are units a second; a force lasts one fixed step.
    float moveForce = 300;
    float maxSpeedX = 8;    ///< 0 while the hero is held still; negative after an odd number of wall jumps.
    float maxSpeedY = 8;    ///< Also the speed at which a running jump takes off.
    float jumpSpeedX = 12;  ///< Between walls and out of a stop.
    float jumpForce = 700;
    float doubleJumpForce = 100;

    bool magnet = false;
    bool doublecoins = false;
    bool activeShield = false;
    bool invincible = false;
    bool killed = false;
    bool powerfullImpact = false;  ///< Slamming from a great height.
    bool isSliding = false;        ///< Slamming.
    bool canGlide = false;
    bool heCanJump = true;  ///< Taps count on vines and walls.
    bool inAir = false;
    bool jumpHolding = false;  ///< A running jump is still held.
    float korakce = 0;         ///< "Little step": the speed that a held jump gains in the next fixed step.

    // A platform lies under the hero's front, and under its back.
    bool triggerCheckDownTrigger = false;
    bool triggerCheckDownBehind = false;

    Ref<Object> majmun;  ///< "Monkey": the model.
    Ref<Animator> animator;

protected:
    static constexpr int kGroundTestPause = 16;  ///< Frames after a take-off.
    static constexpr float kWallDrag = 5;
    static constexpr std::string_view kFollowVine = "pratiLijanaTarget";

    /// Whether there is ground ahead of the hero, under it, and within half a view below it.
    struct EdgeProbes {
        bool proveriTerenIspredY = false;
        bool downHit = false;
        bool spustanjeRastojanje = false;
    };

    // What is virtual in this class, the older heroes of runner/legacy do differently.

    // monkey_controller.cpp: creation and the frame.
    static void describeShared(Type<MonkeyController2D>& type);
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;
    void findParts();
    void getReady();
    void placeShadow();
    void reportDistance();
    virtual void probeGround();
    void faceRight();
    void turnRound();
    void releaseJump();

    // input.cpp
    void readInput();
    void readAirInput();
    void readGlideAndSlam();
    void readStoppedInput();
    void readRunningInput();
    void readVineInput();
    void readWallInput();
    bool tapped() const;
    virtual bool pressIsOnInterface() const;
    bool swipedDown();
    virtual void requestDoubleJump();
    virtual void jumpFromRun();
    virtual void testSlamHeight();
    void takeOff();
    virtual void slam();

    // motion.cpp: the fixed step.
    void onFixedUpdate() override;
    void stepOnWall();
    void stepInAir();
    void riseWhileHeld();
    virtual void stepSlam();
    virtual float forwardPush() const { return maxSpeedX; }  ///< The x of the forces that lift the hero.
    void stepOutOfStop();
    void pushForward();
    void jumpAgain();
    void regainFooting();
    void settleContacts();

    // contacts.cpp
    void onCollisionEnter(const Collision2D& collision) override;
    void onCollisionExit(const Collision2D& collision) override;
    void onTriggerEnter(Collider2D& other) override;
    void onTriggerExit(Collider2D& other) override;
    virtual void meetPlatform(const Object& volume);
    void meetWall();
    void stopAtWall(std::string_view pose);
    virtual void meetGround();
    void land();
    virtual void touchDown();
    void runOn();
    virtual EdgeProbes probeEdge() const;
    void leaveGround();
    virtual void reachFinish() { Finish(); }

    // vine.cpp
    virtual void catchVine(Collider2D& vine);
    void hangOn(Collider2D& vine);
    void leaveVine();
    Routine pratiLijanaTarget(Ref<Object> target, float share);  ///< "Follow the vine's target".

    // pickups.cpp
    virtual void collect(Collider2D& pickup);
    void collectBag(Collider2D& bag, int coins);
    static void addLife();
    Routine reappearItem(Ref<Object> obj);
    Routine pojaviMaglu(Ref<Collider2D> col);  ///< "Bring on the fog".
    Routine RemoveFog(float time, Ref<Collider2D> col);

    // death.cpp
    virtual void meetHazard(Collider2D& hazard);
    void EnableColliderBackOnEnemy();
    void die(std::string_view pose);
    virtual void leavePlay();
    void reportDeath();
    void showStars();
    Routine slowDown();
    Routine checkGrounded();
    void FallDownAfterSpikes();
    Routine AfterFallDown();
    Routine blink();

    // finish.cpp
    void landAfterFinish();
    Routine ReduceMaxSpeedGradually();
    void dance();
    void RestoreMaxSpeed();
    void NotifyManagerForFinish();
    void TurnOnKinematic() { body().setKinematic(true); }

    // effects.cpp: sounds, particles and the trail.
    static void playJumpSound();
    static void keepRunSound();
    virtual void keepGlideSound();
    virtual void PustiVoiceJump();  ///< "Play the jump voice".
    void reaktivirajVoiceJump() { pustenVoiceJump = false; }
    void setRunningDust(bool on);
    void stopGliding();
    void impact();
    void shakeGround();
    void DisableImpact() { child("Impact").setActive(false); }
    Routine nestaniTrail();  ///< "Make the trail vanish".

    // focus.cpp: the point that the camera follows.
    void startLowering();
    void lowerCameraTarget();
    void endLowering();
    Routine Spusti2DFollow();   ///< "Lower" it.
    Routine Podigni2DFollow();  ///< "Raise" it again.

    // cues.cpp: sequences that scenes and animations start.
    void ReturnFromMushroom();
    Routine Bounce(float time);
    Routine turnHead(float step);
    Routine easyStop();
    Routine easyGo();
    Routine TutorialPlay(Ref<Object> obj, std::string ime, int next);
    void onLateUpdate() override;

    // Set by the scene.
    float groundedRadius = 0.2f;
    LayerMask whatIsGround;
    float trailTime = 0.5f;   ///< Seconds.
    float lookWeight = 0;     ///< How far the head turns towards `lookAtPos`, from 0 to 1.
    int povrsinaZaClick = 0;  ///< "Area for clicks": they count only right of this many pixels.
    bool CheckWallHitNear = false, CheckWallHitNear_low = false;  ///< A bounce wall stops the hero on the ground.
    bool misijaSaDistance = false;                                ///< The level has a distance mission.
    bool measureDistance = false;
    bool stop = false;            ///< Suspends the run force and its cap.
    bool mushroomJumped = false;  ///< Held by a mushroom until the next press.
    bool startPenjanje = false;   ///< "Start climbing": the lowered camera target comes back up.
    float finishDontMove = 1;     ///< The friction that keeps the hero in place for its dance.
    Ref<Particles> trava;         ///< Grass.
    Ref<Particles> runParticle;
    Ref<Particles> oblak;            ///< The landing cloud.
    Ref<Particles> particleSkok;     ///< The jump's puff.
    Ref<Particles> dupliSkokOblaci;  ///< The double jump's clouds.
    Ref<Particles> klizanje;         ///< Sliding down a wall.
    Ref<Particles> izrazitiPad;      ///< The hard landing.
    Ref<Particles> collectItem;
    Ref<Object> zutiGlowSwooshVisoki;  ///< The yellow glow of a high slam.

    int swipesPerScreen = 16;  ///< A swipe is longer than this share of the screen's height.
    float shadowProbeTop = 1;  ///< The most that ground under the hero's front lies above its feet.

    Ref<Manage> manage;
    Ref<Camera> guiCamera;
    Ref<CameraFollow2D_new> cameraFollow;
    Ref<Object> cameraTarget, cameraTarget_down;
    Ref<Object> lookAtPos, groundCheck, ceilingCheck;
    Ref<Object> senka;  ///< The shadow.
    Ref<Trail> trail;
    Ref<Collider2D> enemyCollider;  ///< Switched off for a moment after it has met the shield.
    Ref<Object> grabLianaTransform;

    // Requests to the fixed step.
    bool jump = false;
    bool doubleJump = false;
    bool swoosh = false;
    bool jumpControlled = false;  ///< A held jump is rising.

    float startSpeedX = 0, startJumpSpeedX = 0;
    float tempForce = 0;                   ///< Of the held jump out of a stop.
    float duzinaPritiskaZaSkok = 0;        ///< The game time of the last press.
    float startY = 0, endY = 0;            ///< The pointer's y at the press, and now.
    int proveraGround = kGroundTestPause;  ///< "Ground check": frames until it is made again.
    bool grounded = false;
    bool hasJumped = false;
    bool mozeDaSkociOpet = false;  ///< "May jump again".
    bool disableGlide = false;
    bool usporavanje = false;      ///< "Slowing": stopped by holding.
    bool lijana = false;           ///< Alternates the two vine poses.
    bool saZidaNaZid = false;      ///< Between the two markers of a wall section.
    bool pustenVoiceJump = false;  ///< This jump's voice has been played.
    bool utepanULetu = false;      ///< Killed in the air, and not yet down.
    bool finishing = false;        ///< The slow-down at the finish has begun.
    bool dancing = false;
    bool raisesDust = false;
    bool stoppedByWin = false;
    bool helpBool = false;  ///< The tutorial clip has ended.
    int groundContacts = 0;
    Ref<Collider2D> wallAhead;                                  ///< The bounce wall that the hero touches on its right.
    Quat headPose = kNoRotation, turnedHeadPose = kNoRotation;  ///< As animated, and after the look.
    std::string_view currentBaseState;                          ///< The animator's, as of the last fixed step.

    float distance = 0;
    float startPosX = 0;  ///< Of the main camera.

    bool startSpustanje = false;    ///< "Start lowering": the camera looks down a long drop.
    float pocetniY_spustanje = 0;   ///< The lowered target's y.
    float cameraTarget_down_y = 0;  ///< Where it is heading.
    float originalCameraTargetPosition = 0;
};

}  // namespace runner
