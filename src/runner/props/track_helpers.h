#pragma once

#include "runner/assembly/reusable.h"
#include "runner/common.h"

/// The small behaviours of the hero's surroundings: platforms, vines, the finish and followers.
namespace runner {

class MonkeyController2D;

/// A trigger on a child of the hero, which lets the hero up through one-way platforms.
class CheckGroundUp : public Behaviour {
private:
    void onCreate() override;
    void onTriggerEnter(Collider2D& other) override;
    void onTriggerExit(Collider2D& other) override;

    Ref<MonkeyController2D> player;
};

/// The finish line.
class FinishEvent : public Behaviour {
private:
    void onTriggerEnter(Collider2D& other) override;
};

/// A vine ("lijana"), on the object that has its trigger.
class LianaAnimationEvent : public Behaviour, public Reusable {
public:
    static void describe(Type<LianaAnimationEvent>& type);

    void restore() override { get<Collider2D>().setEnabled(true); }

    /// "Unhook the monkey", once the swing is over.
    Routine OtkaciMajmuna();

    Ref<Object> lijanaTarget;  ///< The point that the hanging hero follows.
};

/// Follows `tr` in x and y without turning with it.
class FreezeRotation : public Behaviour {
public:
    static void describe(Type<FreezeRotation>& type) { type.field("tr", &FreezeRotation::tr); }

private:
    // Late, because the target may be an animated bone.
    void onLateUpdate() override { object().setPosition({Vec2(tr->position()), object().position().z}); }

    Ref<Object> tr;
};

/// Marks a biting plant ("biljka"). The bite itself is among the hero's contact rules.
class BiljkaEvents : public Behaviour {};

}  // namespace runner
