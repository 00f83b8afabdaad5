/*
 * Feeds raw pointer, touch and text events and reads the pointer's state one frame at a time.
 * Events may arrive faster than frames, so the letters returned by pointerOver() show how they are
 * spread out over the frames that follow.
 */
#include <gmock/gmock.h>

#include "support/test_game.h"

using namespace platform;

namespace {

/// One letter a frame: pressed, held, released or idle.
std::string pointerOver(TestGame& game, int frames) {
    std::string states;
    for (int i = 0; i < frames; ++i) {
        game.frames();
        states += input().pressed() ? 'P' : input().held() ? 'h' : input().released() ? 'R' : '.';
    }
    return states;
}

TEST(Input, TapsFasterThanTheFramesAreAllSeen) {
    TestGame game;
    for (const bool down : {true, false, true, false}) input().feedPointerButton({5, 5}, down);
    // At most one change is shown in a frame, so four events fed at once take four frames.
    EXPECT_EQ(pointerOver(game, 5), "PRPR.");
}

TEST(Input, TheFirstFingerIsThePointer) {
    TestGame game;
    input().feedTouch(7, Touch::Phase::Began, {10, 10});
    EXPECT_EQ(pointerOver(game, 2), "Ph");
    input().feedTouch(8, Touch::Phase::Began, {500, 500});
    input().feedTouch(7, Touch::Phase::Moved, {30, 10});
    EXPECT_EQ(pointerOver(game, 1), "h");
    EXPECT_EQ(input().pointer(), Vec2(30, 10));
    ASSERT_EQ(input().touches().size(), 2u);
    // Finger 7 went from x = 10 to 30 within the frame.
    EXPECT_EQ(input().touches()[0].movement, Vec2(20, 0));
    input().feedTouch(8, Touch::Phase::Ended, {500, 500});
    // The second finger's lift does not release the pointer, which belongs to finger 7.
    EXPECT_EQ(pointerOver(game, 2), "hh");
    EXPECT_EQ(input().touches().at(0).phase, Touch::Phase::Stationary);
    input().feedTouch(7, Touch::Phase::Ended, {30, 10});
    EXPECT_EQ(pointerOver(game, 2), "R.");
    EXPECT_TRUE(input().touches().empty());
}

TEST(Input, LosingTheFocusLetsGoOfThePointer) {
    TestGame testGame;
    input().feedPointerButton({5, 5}, true);
    testGame.frames();
    game().setFocused(false);
    testGame.frames(2);
    EXPECT_FALSE(input().held());
}

TEST(Input, TextEntryCountsCharactersAndEndsWithEnter) {
    TestGame game;
    input().beginTextEntry(3);
    // The limit counts characters, not bytes: añ好 fits and x is dropped. Backspace then takes 好
    // away whole, and Enter closes the entry before "late" arrives.
    input().feedText("añ好x");
    input().feedKey(Key::Backspace, true);
    input().feedKey(Key::Enter, true);
    input().feedText("late");
    game.frames(2);
    EXPECT_EQ(input().enteredText(), "añ");
    EXPECT_FALSE(input().enteringText());
}

}  // namespace
