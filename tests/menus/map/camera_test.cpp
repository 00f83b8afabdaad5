/*
 * Sends drags, pinches and timed taps to a level map and compares where the camera ends up, how
 * far it is zoomed and which popup opened. Gliding and sliding back happen over the frames after
 * the fingers lift, so the tests measure once at release and again after a wait.
 */
#include <gtest/gtest.h>

#include "map_game.h"

namespace menus {
namespace {

using enum KameraMovement::PopupState;

// Side 0 is the left edge of the screen and 1 the right, given as a world x.
float viewEdge(float side) {
    return Camera::main().viewportToWorld({side, 0, 0}).x;
}

/// Moves two fingers apart, or together when `pixelsPerFrame` is negative.
void pinch(MapGame& game, int gap, int pixelsPerFrame, int frames) {
    // Captures the gap by reference, so each move sends its latest value. The fingers sit evenly
    // around x 640: a gap of 100 puts them at 590 and 690.
    const auto feed = [&](std::string_view phase) {
        game.run(
            fmt::format("touch 0 {0} {1} 300\ntouch 1 {0} {2} 300\nframes 1", phase, 640 - gap / 2, 640 + gap / 2));
    };
    feed("down");
    for (int i = 0; i < frames; ++i) {
        gap += pixelsPerFrame;
        feed("move");
    }
    feed("up");
}

TEST(MapCamera, TheMapFollowsTheFingerGlidesOnAndStopsAtItsEnds) {
    MapGame game;
    game.open();
    const float before = driver::screenPosition(find("Level5"))->x;
    // The finger ends 180 pixels left of where it began and is still down, so the card has to have
    // moved by just as much.
    game.run("press 900 300\nmove 750 300\nmove 720 300");
    EXPECT_NEAR(driver::screenPosition(find("Level5"))->x, before - 180, 2);

    const float released = viewEdge(0);
    game.run("release\nwait 2");
    EXPECT_GT(viewEdge(0), released + 3);

    for (int i = 0; i < 8; ++i) game.run("drag 1200 300 200 300 0.2\nwait 0.5");
    // Eight swipes are enough to reach the end. The right edge may rest up to 0.3 short of the
    // marker but not pass it.
    EXPECT_NEAR(viewEdge(1), find("DoleDesno").position().x, 0.3f);
    EXPECT_LE(viewEdge(1), find("DoleDesno").position().x + 0.001f);
}

TEST(MapCamera, APopupHoldsTheMapStill) {
    MapGame game;
    game.open();
    driver::tap("Level1");
    game.awaitPopup(kMissionPopup);
    const Vec3 before = Camera::main().object().position();
    game.run("drag 1200 300 200 500 0.2\nwait 1");
    pinch(game, 200, 20, 10);
    EXPECT_EQ(Camera::main().object().position(), before);
    EXPECT_EQ(Camera::main().size, 7);
}

TEST(MapCamera, APinchZoomsWithinLimitsAndAnUncoveredEdgeSlidesBack) {
    MapGame game;
    game.open();
    // The gap grows from 100 to 1000, far more than needed, so the size stops at its lower limit.
    pinch(game, 100, 30, 30);
    EXPECT_EQ(Camera::main().size, 4);
    game.wait(1);
    pinch(game, 1000, -30, 30);
    EXPECT_EQ(Camera::main().size, 11);
    // Zooming out has uncovered more than one unit left of the map, which starts at x 0.
    EXPECT_LT(viewEdge(0), -1);
    game.wait(1);
    EXPECT_NEAR(viewEdge(0), 0, 0.01f);
    game.run("expect tappable Level1 true");
}

TEST(MapTaps, AreShortAndStayNearThePress) {
    // A tap survives 0.25 seconds or 70 pixels, but not 0.4 seconds or 85 pixels.
    const struct {
        float held;
        float travel;
        bool taps;
    } cases[] = {{0.25f, 0, true}, {0.4f, 0, false}, {0.1f, -70, true}, {0.1f, -85, false}};
    MapGame game;
    game.open();
    for (const auto& gesture : cases) {
        // Reloading the map clears the popup that the case before may have opened.
        game.goTo(kMapScenes[0]);
        const Vec2 card = *driver::screenPosition(find("Level1"));
        driver::press(card);
        driver::move(card + Vec2(gesture.travel, 0));
        game.wait(gesture.held);
        driver::release();
        EXPECT_EQ(KameraMovement::makniPopup == kMissionPopup, gesture.taps)
            << gesture.held << " s, " << gesture.travel;
    }
}

}  // namespace
}  // namespace menus
