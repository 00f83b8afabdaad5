/*
 * Copies the stored music and sound state onto two buttons and sends two button names to the
 * shop's routines. A switch has to be built from its button's name before its face can be shown.
 */
#include "frontend/menus/legacy/sprite_menu.h"

#include "frontend/shop/card_shop.h"
#include "level/sound/sound_bank.h"

namespace menus {

// The button's image at this moment becomes the on face, so build the switch before anything
// changes that image.
SpriteMenu::Switch::Switch(std::string_view name, std::string_view off)
    : button(find(name)), onImage(button->get<Sprite>().image), offImage(find(off).get<Sprite>().image) {}

void SpriteMenu::startMusicAndShowSwitches() const {
    if (!isPlaying(PlaySounds::BackgroundMusic_Menu)) playMusic(PlaySounds::Play_BackgroundMusic_Menu);
    dugmeMuzika.showFace(PlaySounds::musicOn);
    dugmeSound.showFace(PlaySounds::soundOn);
}

bool SpriteMenu::openShop(std::string_view button) {
    if (button == "ButtonShop") {
        startRoutine(shop::ShopManager::OpenShopCard());
    } else if (button == "ButtonFreeCoins") {
        startRoutine(shop::ShopManager::OpenFreeCoinsCard());
    } else {
        return false;
    }
    return true;
}

}  // namespace menus
