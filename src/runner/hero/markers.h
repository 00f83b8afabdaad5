#pragma once

#include "runner/hero/monkey_controller.h"

/// Components that a scene may hold and that do nothing by themselves.
namespace runner {

/// Takes the event at the end of a mushroom's animation.
class MushroomAnimationEvents : public Behaviour {
public:
    static void describe(Type<MushroomAnimationEvents>& type) {
        type.operation("ReturnFromMushroom", &MushroomAnimationEvents::ReturnFromMushroom);
    }

    void ReturnFromMushroom() {}
};

/// "Mushroom events": says what kind a mushroom is.
class MushroomDogadjaji : public Behaviour {
public:
    enum class Tip { Feder, Bunika };  ///< Springy, or poisonous.

    static void describe(Type<MushroomDogadjaji>& type) {
        type.field("anim", &MushroomDogadjaji::anim);
        type.field("playerController", &MushroomDogadjaji::playerController);
        type.field("tip", &MushroomDogadjaji::tip, {"Feder", "Bunika"});
        type.field("brojac", &MushroomDogadjaji::brojac);
    }

    Ref<Animator> anim;
    Ref<MonkeyController2D> playerController;
    Tip tip = Tip::Feder;
    int brojac = 0;  ///< A counter.
};

/// Marks an item that comes back; the hero is what brings it back.
class ReappearItem : public Behaviour {};

}  // namespace runner
