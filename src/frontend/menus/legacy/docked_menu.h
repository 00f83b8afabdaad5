#pragma once

#include "frontend/menus/legacy/sprite_menu.h"
#include "level/interface/picking.h"

namespace menus {

/// A main menu whose buttons are docked to the screen's corners. After a press on anything, the button under the
/// release acts.
class MainMenuManage : public SpriteMenu {
public:
    static void describe(Type<MainMenuManage>& type);

    /// "Open the next level": leaves for the older island screen.
    Routine otvoriSledeciNivo();

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void press();
    void act(const Object& button);
    static void showSwitch(const Switch& shown, bool on);

    std::string clickedItem;
    PressFeedback feedback;
};

}  // namespace menus
