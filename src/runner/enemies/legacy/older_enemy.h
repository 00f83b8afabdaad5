#pragma once

#include "runner/enemies/ape.h"

namespace runner {

/// "Baboon events", the older enemy: placed by the scene, moved by its parent's animator, and back in its place soon
/// after its death. Only a shield saves the hero from it.
class BabunDogadjaji : public Ape {
public:
    static void describe(Type<BabunDogadjaji>& type);

    /// Dies, and throws the hero up.
    void killBaboonStuff();

private:
    static constexpr float kRunSpeed = 15;  ///< Units a second.

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onFixedUpdate() override;
    void onTriggerEnter(Collider2D& other) override;
    void onCollisionEnter(const Collision2D& collision) override;
    void stand() const { anim->play(IdleUdaranje ? idle_udaranje_state : idle_state); }
    void startAction();
    void setColliders(bool on) const;
    void Interakcija();  ///< "Interaction": the hero has touched it.
    void strikeHero();
    void die();
    void throwHeroUp() const;
    Routine destroyBabun();

    Ref<Animator> parentAnim;  ///< Carries it through its jumps and flight; set by the scene.
    Ref<Object> holder;
    Vec3 baboonLocPos{0};
    float maxSpeedX = kRunSpeed;
    bool runinjo = false;  ///< Running now.
};

}  // namespace runner
