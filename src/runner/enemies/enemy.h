#pragma once

#include "runner/assembly/reusable.h"
#include "runner/enemies/ape.h"

namespace runner {

/// "Baboon events": every baboon and gorilla of the track, laid out as in the prefab runner/enemies/ape. It is created
/// switched off, woken by being placed, starts its one action when the view comes near, and switches itself off behind
/// the view.
class BabunDogadjaji_new : public Ape, public Reusable {
public:
    static void describe(Type<BabunDogadjaji_new>& type);

    void PogasiBabuna();   ///< "Switch the baboon off": it is neither seen, touched nor simulated.
    void ResetujBabuna();  ///< "Reset the baboon": alive, in its place, and waiting for the view.
    void restore() override { ResetujBabuna(); }

    /// "Interaction": the hero has touched the body, and one of the two dies.
    void Interakcija();

    /// Dies from a blow on the head, or from the shock of a slam.
    void killBaboonStuff();

    void onTriggerEnter(Collider2D& other) override;
    void onCollisionEnter(const Collision2D& collision) override;

    // The standing variants.
    bool udaranjePoGrudi = false;  ///< Drums its chest.
    bool koplje = false;           ///< Holds a spear.
    bool boomerang = false;

    bool kontrolaZaBrzinuY = false;  ///< "Vertical speed check": set when it has killed the hero.

private:
    static constexpr float kRunSpeed = 17;  ///< Units a second.

    struct Reward {
        int coins;
        int kolicinaPoena;  ///< Points.
    };

    // enemy.cpp: life cycle and movement.
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onFixedUpdate() override;
    void startAction();
    void startStanding();
    void leap();
    void dropShadow(float lift) const;
    void setColliders(bool on);
    void setArmed(bool armed);
    void ObrniSe();            ///< "Turn round".
    void ObrniSeVertikalno();  ///< "Turn round vertically".
    Object& body() const { return *object().parent(); }

    // enemy_fight.cpp
    void dieByTouch();
    void strikeHero();
    void fall(bool onTheGround);
    Routine bounceOffEnemy();
    Routine destroyBabun();
    Reward reward() const;
    void countKill() const;
    void takeBackRewardLabel();
    void UkljuciCollidereOpet() { setColliders(true); }  ///< "Switch the colliders on again".
    void UgasiBabunaPoslePada();                         ///< "Put the baboon out after its fall".
    void resetujKontroluZaBrzinu() { kontrolaZaBrzinuY = false; }

    // Set by the scene.
    Ref<Renderer> senka;     ///< The shadow.
    Ref<Collider2D> Koplje;  ///< The spear's point.
    Ref<Object> Boomerang;

    Ref<Body2D> parentRigidbody2D;
    Ref<Object> model;
    Ref<Object> rewardLabel;
    std::vector<Ref<CircleCollider2D>> colliders;
    Vec3 baboonRealOrgPos{0};  ///< The body's place in its holder.
    Vec3 rewardLabelPosition{0};
    bool isGorilla = false;

    float maxSpeedX = kRunSpeed;
    Vec2 pravac{-1, 0};    ///< The direction of the patrol.
    Vec2 pravacFly{0, 1};  ///< The direction of the flight.
    bool ugasen = true;    ///< Switched off.
    bool dead = false;
    bool impact = false;        ///< Being killed by the shock of a slam.
    bool runTurnedOff = false;  ///< `run` is cleared for the rest of this life.

    // It is patrolling, flying or running now.
    bool patrolinjo = false, flyinjo = false, runinjo = false;
};

}  // namespace runner
