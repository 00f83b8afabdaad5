#pragma once

#include <string_view>

#include "driver/queries.h"

/// The on-screen stick and buttons, worked by fingers of their own, and a game pad that only the driver has.
namespace driver {

/// Puts a finger on the stick, if none is there, and pushes it: 1 reaches the rim.
void pushStick(float x, float y);
void releaseStick();
/// Whether a camera shows an on-screen stick.
bool stickOnScreen();
/// Lets go of the stick if a finger is on it; takes a frame either way.
void releaseStickIfHeld();

/// "OBJECT Z": from now on the stick's sideways push keeps that object running along the line z = Z, whatever the
/// script does with the stick's forward push; "off" stops it.
void steer(Words words);

/// A finger on the on-screen button of that name, or off it.
void holdButton(std::string_view name, bool down);

/// "plug", "unplug", "axis NAME VALUE" or "button NAME down|up".
void usePad(Words words);

}  // namespace driver
