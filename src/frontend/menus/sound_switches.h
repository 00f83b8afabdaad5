#pragma once

/// The music and sound switches of every main menu. Each flips its flag in the sound bank and stores it.
namespace menus {

/// Also starts or stops the menu's tune.
void toggleMusic();
void toggleSound();

// The same with the chime that a round button gives when it is switched on.
void toggleMusicWithChime();
void toggleSoundWithChime();

}  // namespace menus
