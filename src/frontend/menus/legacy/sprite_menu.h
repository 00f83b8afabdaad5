#pragma once

#include "frontend/menus/common.h"

namespace menus {

/// What the docked menu and the corner menu share: a music and a sound button with two faces each, and the way into
/// the card shop.
class SpriteMenu : public Behaviour {
protected:
    /// A button, and the images of its two states.
    struct Switch {
        Switch() = default;

        /// `off` names the object that lends its image to the state that is off.
        Switch(std::string_view name, std::string_view off);

        void showFace(bool on) const { button->get<Sprite>().image = on ? onImage : offImage; }

        Ref<Object> button;
        Image onImage;
        Image offImage;
    };

    /// Starts the menu's tune, unless it is off or already playing, and shows both switches as they stand.
    void startMusicAndShowSwitches() const;

    /// Opens the card shop for "ButtonShop" and "ButtonFreeCoins", and tells whether `button` is one of them.
    bool openShop(std::string_view button);

    Switch dugmeMuzika;  ///< "Dugme": button.
    Switch dugmeSound;
};

}  // namespace menus
