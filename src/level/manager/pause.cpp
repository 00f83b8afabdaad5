// The popups that interrupt a level: pause, and the offer to keep playing.

#include "level/build_index.h"
#include "level/interface/real_time_animation.h"
#include "level/manager/level_manager.h"
#include "level/progress/progress_store.h"
#include "level/sound/sound_bank.h"

namespace level {
namespace {

/// Dims an offer that the player cannot pay for, as the shop dims its buy button.
void markAffordable(Object& button, std::string_view color, bool affordable) {
    // Only the look changes: "green" gives "ui/wide_green", and any button that cannot be paid for
    // gets the same grey. It can still be tapped, so `revive` and `buyBanana` test the price
    // themselves.
    button.get<Sprite>().image = Image::named(affordable ? "ui/wide_" + std::string(color) : "ui/wide_grey");
    button.get<Tint>().color = affordable ? Color() : Color::fromBytes(120, 120, 120);
}

}  // namespace

void Manage::setPauseButtonEnabled(bool enabled) const {
    setTappable(child("Gameplay Scena Interface/_TopRight/Pause Button"), enabled);
}

// One entry for the pause button and the back key. An open popup is closed; otherwise the popup
// must be fully lowered, so a pause cannot begin while the last one is still closing.
void Manage::togglePause() {
    if (pausePopup.isOpen()) return resumePlay();
    if (!pauseEnabled || neDozvoliPauzu()) return;

    playSound(PlaySounds::Play_Button_Pause);
    StagesParser::storeMoney();
    // Game time stands still until `closePausePopup` sets it back to 1.
    setTimeScale(0);
    pausePopup.open();
    setPauseButtonEnabled(false);
}

void Manage::resumePlay() {
    playSound(PlaySounds::Play_Button_Pause);
    closePausePopup();
}

void Manage::closePausePopup() {
    if (!pausePopup.isOpen()) return;
    setTimeScale(1);
    // The button comes back only through this callback, and the test runs at that point, so it
    // stays disabled if the level has been decided in the meantime.
    pausePopup.close(*this, [this] { setPauseButtonEnabled(!decided()); });
}

Object& Manage::offer() const {
    return keepPlayingPopup.panel().child("AnimationHolder/Popup za Keep Playing");
}

// Uses the same tests as `revive` and `buyBanana`, so a button is grey exactly when its tap would
// be refused. Change them together.
void Manage::showAffordable() const {
    markAffordable(offer().child("Button Play_Revive"), "green",
                   StagesParser::currentBananas >= std::max(keepPlayingCount, 1));
    markAffordable(offer().child("Button Buy Banana"), "orange", StagesParser::bananaCost < StagesParser::currentMoney);
}

void Manage::ShowKeepPlayingScreen() {
    if (decided()) return;
    // Stops the difficulty clock; `revive` starts it again.
    measureTime = false;
    // For a count of 0 this shows 1, which is the price `revive` then charges.
    setText(offer().child("Text/Banana Number"), keepPlayingCount + 1);
    setText(offer().child("Text/BananaCost"), StagesParser::bananaCost);
    setText(offer().child("CoinsHolder/Coins/Coins Number"), StagesParser::currentMoney);
    setText(offer().child("Bananas/Banana Number"), StagesParser::currentBananas);
    showAffordable();
    keepPlayingPopup.open();
    makniPopup = PopupState::KeepPlaying;
}

void Manage::revive() {
    setPauseButtonEnabled(true);
    measureTime = true;
    makniPopup = PopupState::None;
    // The first revive finds 0 and costs 1 banana; the count then rises to 2.
    keepPlayingCount = std::max(keepPlayingCount, 1);
    // Too few bananas: the holder's clip plays, and nothing is spent.
    if (StagesParser::currentBananas < keepPlayingCount) return offer().child("Bananas").get<ClipPlayer>().play();

    playSound(PlaySounds::Play_Button_OpenLevel);
    keepPlayingPopup.close(*this);
    StagesParser::addBananas(-keepPlayingCount);
    setText(offer().child("Bananas/Banana Number"), StagesParser::currentBananas);
    ++keepPlayingCount;
    if (Hero::current) Hero::current->revive();
}

void Manage::buyBanana() {
    const Object& coins = offer().child("CoinsHolder/Coins");
    // The money must exceed the price: with a price of 100, a balance of 100 is refused and 101 is
    // enough.
    if (StagesParser::bananaCost >= StagesParser::currentMoney) return coins.get<ClipPlayer>().play();

    playSound(PlaySounds::Play_CollectBanana);
    StagesParser::addBananas(1);
    StagesParser::addMoney(-StagesParser::bananaCost);
    StagesParser::ServerUpdate = 1;
    setText(offer().child("Bananas/Banana Number"), StagesParser::currentBananas);
    // A purchase can change both buttons, since bananas have gone up and money has gone down.
    showAffordable();
    startRoutine(
        StagesParser::moneyCounter(-StagesParser::bananaCost, coins.child("Coins Number").get<TextLabel>(), true));
}

Routine Manage::animateButton(std::string_view button, std::string_view clip) {
    return AnimationExtensions::Play(find(button).get<ClipPlayer>(), std::string(clip), false);
}

// Waits for the button's clip to end before leaving; `restartLevel` works in the same way.
Routine Manage::backToMenu() {
    co_await animateButton("Menu_Pause", "ClickMenu");
    leaveFor(mapScene(StagesParser::currSetIndex));
}

Routine Manage::restartLevel() {
    co_await animateButton("Restart_Pause", "ClickRestart");
    leaveFor(scenes().currentIndex());
}

// Plays the click and no more. Lowering the popup is the work of `resumePlay`.
Routine Manage::unPause() {
    return animateButton("Play_Pause", "ClickMenu");
}

}  // namespace level
