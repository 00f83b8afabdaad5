#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/platform.h"

/// What a player can do to the running game: let time pass, and use the pointer and the keys. Each throws when it
/// cannot be done, or when the game logs an error meanwhile.
namespace driver {

using namespace platform;

/// When false, play goes on after a logged error, as it does in the real game.
inline bool stopAtErrors = true;

/// Runs one frame of the game. The benchmark puts its own in, to draw and time every frame.
inline std::function<void()> stepFrame = [] { game().step(); };
/// Runs before each frame that a command advances, for input that follows the game, such as steering.
inline std::function<void()> beforeEachFrame = [] {};

/// Throws when the count of logged errors has risen.
void checkForErrors(int errorsBefore);

/// Stops early when the game has asked to quit.
void runFrames(int count);
void wait(float seconds);

/// Advances until `condition` holds; false if `seconds` pass first.
bool waitUntil(const std::function<bool()>& condition, float seconds);

// Raw input, in pixels from the bottom left. Each takes one frame.
void press(Vec2 pixel);
void move(Vec2 pixel);
void release();

void tapAt(Vec2 pixel);
void drag(Vec2 from, Vec2 to, float seconds);
void tapKey(Key key);

/// The object that a tap at this pixel reaches: rays go through the cameras, the one drawn last first.
Ref<Object> objectAt(Vec2 pixel);

/// Where the object is on screen, whatever covers it; nothing when no camera has it in view.
std::optional<Vec2> screenPosition(const Object& object);

/// A pixel at which a tap reaches the object, or an active one of that name or path; nothing when there is none.
std::optional<Vec2> findTapPoint(const Object& object);
std::optional<Vec2> findTapPoint(std::string_view path);

/// Throws, saying why, when the object is absent, off screen or covered.
void tap(std::string_view path);

}  // namespace driver
