#pragma once

#include "kelvane/core/hero/player.h"

namespace kelvane {

/// An overlay for tuning the hero: five text panels, rewritten every frame, with its physical values, its senses, the
/// states of its state machine, its animation clip and the frame rate. A stage without a hero leaves them as they are.
class KelvaneDebug : public Behaviour {
public:
    static void describe(Type<KelvaneDebug>& type);

    Ref<TextLabel> physicsContent, playerContent, statemachineContent, animationContent, miscContent;
    Ref<Player> player;
    Ref<Animator> playerAnimator;

    // The panels' texts.
    static std::string physicsText(Player& hero);
    static std::string playerText(const Player& hero);
    static std::string stateText(const StateMachine& machine);
    static std::string animationText(const Animator* animator);
    static std::string miscText(float fps);

private:
    void onStart() override;
    void onUpdate() override;
    void findHero();
};

}  // namespace kelvane
