#pragma once

#include "kelvane/core/hero/player.h"

namespace kelvane {

/// A target floating over the course for the hero to home onto: his strike bounces him off it, and it pops and
/// floats back `returnTime` seconds later, so that a chain of them carries him across a gap. The object is tagged
/// "Enemy" for his strike and has a child tagged "Target" for his search.
class HomingTarget : public Behaviour, public IDamageable {
public:
    static void describe(Type<HomingTarget>& type);

    void TakeDamage(Object& sender) override;

    float returnTime = 3;  ///< Seconds until a popped target is back.
    Ref<Object> look;      ///< What shows, hidden while it is popped.
    Ref<Object> target;    ///< The child tagged "Target", switched off while it is popped.
    Ref<Particles> pop;
    SoundName popSound;

private:
    void onStart() override;
    Routine popAndReturn();

    Ref<AudioSource> audioSource_;
    Ref<Collider3D> collider_;
    bool popped_ = false;
};

}  // namespace kelvane
