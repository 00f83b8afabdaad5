#pragma once

#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "platform/render/capture.h"
#include "support/test_game.h"

/// A game whose screen shows x from -8 to 8 and y from -4 to 4 on black, and whose frames can be read as letters.
///
/// Its images are one unit square, in three atlases: "a/quarters" is red and green above blue and white; "a/frame" is
/// blue inside a red border of 0.2; "a/red" and "b/green" are plain; "c/halves" is a tile, red beside green.
class PictureGame : public TestGame {
public:
    explicit PictureGame(platform::Registry behaviours = {});

    /// Loads these objects beside the main camera.
    void show(std::string_view objects);

    /// Shows these objects, draws a frame and counts its draw calls.
    int drawCallsFor(std::string_view objects);

    /// Draws a frame and names the colour at each point ("x y, x y"): R, G, B, Y, W, "." for black, "?" for any other.
    std::string colorsAt(std::string_view points);
};

/// The colour of a frame at a world point, as the main camera sees it.
glm::ivec3 colorAt(const platform::Pixels& frame, platform::Vec2 point);
