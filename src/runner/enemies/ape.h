#pragma once

#include "runner/hero/monkey_controller.h"

namespace runner {

/// What the live enemy and the older one share: the moving variants, the animator's vocabulary, and what a blow does
/// to the hero.
class Ape : public Behaviour {
public:
    static void describe(Type<Ape>& type);

    /// Whether `other` is the hero, and the hero can still hit and be hit.
    bool isHeroInPlay(const Collider2D& other) const { return other.object().tag() == "Monkey" && player->inPlay(); }

    void SobaliJump() { canJump = false; }   ///< "Knock the jump down".
    void OdvaliJump() { fireEvent = true; }  ///< "Fire the jump": the variant's action is due again.
    Routine Patrol();                        ///< Lets one frame pass.

    // The variant. With none of these set, the ape stands.
    bool patrol = false, run = false, runAndJump = false, jump = false, fly = false;
    bool IdleUdaranje = false;  ///< "Idle pounding": may beat the ground while it stands.

    bool canJump = false;

protected:
    static constexpr std::string_view idle_state = "Idle", idle_udaranje_state = "Idle_Udaranje", death_state = "Death",
                                      deathJump_state = "DeathJump", strike_state = "Strike_1";
    static constexpr float kBounceForce = 1500;
    static constexpr float kRewardTime = 1.2f;  ///< Seconds for which the coins that a kill pays are shown.

    bool landed() const { return anim->getBool("Land"); }
    bool heroRuns() const { return player->state == MonkeyController2D::State::running; }

    /// Whether the ape is left of a point that lies `beyond` units right of the view.
    bool isInside(float beyond) const;

    /// Stops the hero's rise or fall, and then pushes it up by `force`.
    void pushHero(float force) const;
    void endHeroGlide() const;
    void killHero() const;

    // Set by the scene.
    bool animateInstantly = false;  ///< Acts without waiting for the view.
    float distance = 0;             ///< Acts once it is this near to the right edge of the view.
    Ref<MonkeyController2D> player;
    Ref<Object> bureRaketa;  ///< The flier's rocket barrel.
    Ref<Particles> oblak;    ///< The cloud of dust at a hit.

    Ref<Animator> anim;
    Ref<Object> reqHeight;      ///< The head zone.
    bool proveraJednom = true;  ///< "Check once": still waiting for the view.
    bool fireEvent = false;     ///< The variant's action is due.
    bool jumpNow = false;       ///< In the air after the running jump.
    bool skocioOdmah = false;   ///< "Has jumped".
};

}  // namespace runner
