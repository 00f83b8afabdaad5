#pragma once

/// The game's one window and its OpenGL ES 3 context. They are made on first use and last as long as the process, so a
/// run that draws nothing never loads a graphics driver. A headless game gets a surface that needs no display.
namespace platform {

/// Does nothing if the window is open. Throws an error of one line when there is no display or no OpenGL ES 3.
void openWindow();

/// Shows the frame that was just drawn; a headless game waits until it is complete.
void presentFrame();

/// Hands what has happened to the game: pointer, touches, keys and text to `Input`, and size, focus and closing to
/// `Game`.
void pumpWindowEvents();

/// Minimised or hidden: there is no point in drawing. A headless game draws offscreen, and is never hidden.
bool windowHidden();

/// Sleeps until there is something for `pumpWindowEvents`.
void waitForWindowEvent();

}  // namespace platform
