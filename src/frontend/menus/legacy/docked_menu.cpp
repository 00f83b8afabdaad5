/*
 * Pairs each release with the press before it: press() stores the name under the pointer and
 * shrinks some buttons, and act() then goes by the object under the release, which may be another
 * one. onCreate() docks the corners, and onStart() sets the two switches and arranges the shop
 * buttons by what the card shop says it offers, so the shop has to have answered by then.
 */
#include "frontend/menus/legacy/docked_menu.h"

#include "frontend/menus/legacy/docking.h"
#include "frontend/menus/sound_switches.h"
#include "frontend/shop/card_shop.h"
#include "level/build_index.h"
#include "level/sound/sound_bank.h"

namespace menus {
namespace {

constexpr Vec3 kOutOfSight{50, 50, 0};
constexpr float kLeavingTime = 0.25f;  ///< Seconds.

constexpr std::string_view kShrinkingButtons[] = {"PlayMain", "PlayMainFly", "ButtonFreeCoins", "ButtonShop",
                                                  "ButtonExit"};

}  // namespace

void MainMenuManage::describe(Type<MainMenuManage>& type) {
    type.operation("otvoriSledeciNivo", &MainMenuManage::otvoriSledeciNivo);
    type.order(1);  // After the card shop, which tells on its first frame what it offers.
}

void MainMenuManage::onCreate() {
    dugmeMuzika = Switch("MusicMain", "MusicOffMain");
    dugmeSound = Switch("SoundMain", "SoundOff");
    // Moved away rather than switched off, so it stays active.
    find("LifeManager").setPosition(kOutOfSight);

    // "Gore", "dole": top, bottom. "Levo", "desno": left, right.
    const float z = find("HolderLogoGlavni").position().z;
    dock("Dock_GoreDesno", kTopRight, z);
    dock("Dock_DoleDesno", kBottomRight, z);
    dock("Dock_GoreLevo", kTopLeft, z);
    dock("Dock_DoleLevo", kBottomLeft, z);
}

void MainMenuManage::onStart() {
    startMusicAndShowSwitches();
    showSwitch(dugmeMuzika, PlaySounds::musicOn);
    showSwitch(dugmeSound, PlaySounds::soundOn);
    // With no shop, the free-coins dock moves to where the shop button stands; the check after
    // this one may still hide the free coins.
    if (!shop::ShopManager::shopExists) {
        find("ButtonFreeCoinsDock").setPosition(find("ButtonShop").position());
        find("ButtonShop").setActive(false);
    }
    if (!shop::ShopManager::freeCoinsExists) find("ButtonFreeCoins").setActive(false);
    shop::ShopManager::RescaleShop();
}

void MainMenuManage::onUpdate() {
    if (input().pressed()) press();
    // A release counts when the last press hit something named.
    if (!input().released() || clickedItem.empty()) return;
    feedback.release();
    if (const Ref<Object> released = pickObject()) act(*released);
}

void MainMenuManage::press() {
    clickedItem = pickName();
    if (std::ranges::count(kShrinkingButtons, clickedItem) > 0) feedback.press(find(clickedItem));
}

void MainMenuManage::act(const Object& button) {
    const std::string& name = button.name();
    if (name == "MusicMain") {
        toggleMusicWithChime();
        showSwitch(dugmeMuzika, PlaySounds::musicOn);
    } else if (name == "SoundMain") {
        toggleSoundWithChime();
        showSwitch(dugmeSound, PlaySounds::soundOn);
    } else if (name == "PlayMainFly") {
        // Switched off before the load, so a second tap cannot start it again.
        setTappable(button, false);
        playSound(PlaySounds::Play_Button_Play);
        // Asks whether the key is stored, not what it holds: a stored 0 leads to the overview too.
        scenes().load(prefs().has("OdgledaoTutorial") ? kOverviewScene : kLoadingScene);
    } else if (name == "ButtonExit") {
        playSound(PlaySounds::Play_Button_OpenLevel);
        game().requestQuit();
    } else if (openShop(name)) {
        // Silent for a name that openShop() turns down.
        playSound(PlaySounds::Play_Button_OpenLevel);
    }
}

// Face and mark go together, or a button that started off would keep that face after it is switched on.
void MainMenuManage::showSwitch(const Switch& shown, bool on) {
    shown.showFace(on);
    // The mark is the first child of the button's first child, and shows while the switch is off.
    shown.button->child(0).child(0).get<Renderer>().setEnabled(!on);
}

Routine MainMenuManage::otvoriSledeciNivo() {
    co_await seconds(kLeavingTime);
    scenes().load("Worlds");
}

}  // namespace menus
