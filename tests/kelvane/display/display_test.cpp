/*
 * Loads small scenes written as text, drives the clock and the counts, and reads the displays back
 * from the pictures their sprites hold. The slot helpers work as a set: slotNames writes the
 * references for a component's attribute, slotObjects the objects they refer to, sprites looks
 * those objects up after loading, and shown turns their pictures back into digits. Prefix and
 * count must agree across them. The clock's fields and the control flag are static, so tests set
 * them without holding an object, and a value set in one place is still there for the code that
 * runs next.
 */
#include <gmock/gmock.h>

#include "kelvane/core/display/dravik_hud.h"
#include "kelvane/core/display/hud.h"
#include "kelvane/core/display/ombrant_hud.h"
#include "kelvane/core/display/tamsk_hud.h"
#include "kelvane/core/display/timer.h"
#include "kelvane/core/game_manager.h"
#include "kelvane/core/main_component.h"
#include "support/test_game.h"

namespace kelvane {
namespace {

// The place in the list is the digit itself. Counter takes the list as its picture table and shown
// searches it, so the order from 0 to 9 must hold for both.
std::vector<Image> digitPictures() {
    std::vector<Image> digits;
    for (int digit = 0; digit < 10; ++digit) digits.push_back(Image::named("digits/" + std::to_string(digit)));
    return digits;
}

/// The digit each slot shows, slot 0 first; -1 for a slot that shows no digit.
std::vector<int> shown(const HudCommon::Slots& slots) {
    const std::vector<Image> digits = digitPictures();
    std::vector<int> result;
    for (const Ref<Sprite>& slot : slots) {
        // The distance from the start of the list is the digit: a slot holding "digits/7" is found
        // at index 7.
        const auto found = std::ranges::find(digits, slot->image);
        result.push_back(found == digits.end() ? -1 : static_cast<int>(found - digits.begin()));
    }
    return result;
}

/// Objects named PREFIX0 to PREFIXn-1 with a sprite each, as the scene's text for them.
std::string slotObjects(std::string_view prefix, int count) {
    std::string objects;
    for (int i = 0; i < count; ++i) objects += fmt::format(R"(<object name="{}{}"><Sprite/></object>)", prefix, i);
    return objects;
}

// Builds the attribute text that lists the objects slotObjects makes, so ("S", 2) gives "S0, S1".
// The separator goes before each name but the first.
std::string slotNames(std::string_view prefix, int count) {
    std::string names;
    for (int i = 0; i < count; ++i) names += fmt::format("{}{}{}", i ? ", " : "", prefix, i);
    return names;
}

// Looks the slots up by name, so the scene must be loaded first. The result runs from slot 0
// upwards, the order in which shown reports.
HudCommon::Slots sprites(std::string_view prefix, int count) {
    HudCommon::Slots slots;
    for (int i = 0; i < count; ++i) slots.emplace_back(find(fmt::format("{}{}", prefix, i)).get<Sprite>());
    return slots;
}

TEST(StageTimer, DerivesItsFieldsFromTheElapsedTime) {
    struct Case {
        float elapsed;
        int minutes, seconds, hundredths, seconds3;
        std::string_view text;
    };
    // 75.5 splits into 1 minute, 15 seconds and 50 hundredths, while the three-digit field keeps
    // the whole 75 seconds. At 999.5 that field is expected to read 0, though minutes and seconds
    // still come from 999 = 16 * 60 + 39. The last case checks that 59.99 is cut and not rounded
    // up to a minute.
    for (const Case& c : {Case{0, 0, 0, 0, 0, "00:00.00"}, Case{75.5f, 1, 15, 50, 75, "01:15.50"},
                          Case{999.5f, 16, 39, 50, 0, "16:39.50"}, Case{59.99f, 0, 59, 99, 59, "00:59.99"}}) {
        Timer::show(c.elapsed);
        EXPECT_EQ(Timer::minutesRound, c.minutes) << c.elapsed;
        EXPECT_EQ(Timer::secondsRound, c.seconds) << c.elapsed;
        EXPECT_EQ(Timer::fractionRound, c.hundredths) << c.elapsed;
        EXPECT_EQ(Timer::secondsRound3Digits, c.seconds3) << c.elapsed;
        EXPECT_EQ(DravikHud::timeText(Timer::minutesRound, Timer::secondsRound, Timer::fractionRound), c.text);
    }
}

TEST(StageTimer, StartsFromZeroAndIsHeldUntilTheHeroMayMove) {
    // Leaves a time other than zero in the static fields, so the zeros read after loading show
    // that a new clock resets them.
    Timer::show(75.5f);
    Main::canControl = false;
    TestGame game(registryOf<Timer>());
    game.load(R"(<object name="Clock"><Timer/></object>)");
    EXPECT_EQ(Timer::displayTimer, 0);
    EXPECT_EQ(Timer::secondsRound, 0);
    game.wait(2);
    EXPECT_EQ(Timer::displayTimer, 0);
    Main::canControl = true;
    game.wait(1.5f);
    // No frame runs after this, so the time checked below is what the wait left behind.
    Main::canControl = false;
    // It counts from the last of the resets that the frames before the first completion started: three frames on.
    EXPECT_NEAR(Timer::displayTimer, 1.5f - 3 * kFrameTime, kFrameTime / 2);
    EXPECT_EQ(Timer::secondsRound, 1);
}

// The slots run from right to left: slot 0 is the rightmost place. With three slots "1234" is cut
// to "123", which puts 3 in slot 0, 2 in slot 1 and 1 in slot 2.
TEST(DigitCounter, ShowsTheFirstDigitsOfTheNumberFromTheLastSlot) {
    TestGame game;
    game.load(slotObjects("D", 9));
    const std::vector<Image> digits = digitPictures();
    struct Case {
        std::string_view number;
        int slots;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"007", 3, {7, 0, 0}},   // 7 rings read as 007
        {"1234", 3, {3, 2, 1}},  // too many digits: the first three, 123
        {"05", 2, {5, 0}},       //
        {"00012345", 8, {5, 4, 3, 2, 1, 0, 0, 0}},
        {"0a5", 3, {5, -1, -1}},  // a stray character leaves the rest as they were
    };
    for (const Case& c : cases) {
        const HudCommon::Slots slots = sprites("D", c.slots);
        // Clearing the pictures first makes a slot that Counter leaves alone read as -1. In "0a5"
        // slot 0 gets the 5, then the stray letter ends the work, so slot 2 stays empty although
        // its character is a 0.
        for (const Ref<Sprite>& slot : slots) slot->image = {};
        HudCommon::Counter(c.number, digits, slots);
        EXPECT_EQ(shown(slots), c.expected) << c.number;
    }
    // Eight slots are filled in the cases above, but with nine the counter draws nothing, even
    // though there is a digit for each slot.
    const HudCommon::Slots nine = sprites("D", 9);
    for (const Ref<Sprite>& slot : nine) slot->image = {};
    HudCommon::Counter("123456789", digits, nine);
    EXPECT_EQ(shown(nine), std::vector<int>(9, -1));
    // A negative count is shown as zero, padded to the width asked for.
    EXPECT_EQ(HudCommon::padded(-4, 3), "000");
}

TEST(DigitCounter, RedStarsFillFromTheFirstSlot) {
    TestGame game;
    game.load(slotObjects("S", 5));
    const HudCommon::Slots stars = sprites("S", 5);
    const Image gray = Image::named("icons/star_empty"), red = Image::named("icons/star_full");
    HudCommon::RedStars(3, stars, gray, red);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(stars[i]->image, i < 3 ? red : gray) << i;
    // Six stars do not fit five slots, and the call leaves the slots as they were. Both pictures
    // passed are the red one, so a write to the last slot would show, yet it keeps the gray from
    // the call before.
    HudCommon::RedStars(6, stars, red, red);
    EXPECT_EQ(stars[4]->image, gray);
}

/// The standard display over a game manager and the clock.
std::string hudScene() {
    std::string digits;
    for (int digit = 0; digit < 10; ++digit) digits += fmt::format("{}digits/{}", digit ? ", " : "", digit);
    // The braces are filled in order: the first eight take the attribute lists and the last seven
    // the objects. A new group of slots needs its names and its objects added at matching places,
    // with the same prefix and count.
    return fmt::format(R"(<object name="Manager"><GameManager/></object>
        <object name="Clock"><Timer/></object>
        <object name="Display">
          <Hud numbersWhiteBlue="{}" rings="{}" lives="{}" minutes="{}" seconds="{}" hundredths="{}"
               redStarSlots="{}" grayStar="icons/star_empty" redStar="icons/star_full" clockPointer="Pointer"
               redRingCounterHud="{}"/>
          <object name="Pointer"/>
          {}{}{}{}{}{}{}
        </object>)",
                       digits, slotNames("R", 3), slotNames("L", 2), slotNames("M", 2), slotNames("S", 2),
                       slotNames("H", 2), slotNames("Star", 5), slotNames("Red", 3), slotObjects("R", 3),
                       slotObjects("L", 2), slotObjects("M", 2), slotObjects("S", 2), slotObjects("H", 2),
                       slotObjects("Star", 5), slotObjects("Red", 3));
}

TEST(StandardHud, ShowsTheCountsAndTheTime) {
    TestGame game(registryOf<GameManager, Timer, Hud>());
    game.load(hudScene());
    game.frames();
    struct Case {
        int rings, lives, stars;
        std::vector<int> ringDigits, lifeDigits;
    };
    // 1234 rings in three slots show as 123 and so read {3, 2, 1}, while 12 lives fit their two
    // slots and read {2, 1}. The last case returns to zero after larger values, so old digits must
    // be overwritten.
    for (const Case& c :
         {Case{7, 3, 2, {7, 0, 0}, {3, 0}}, Case{1234, 12, 5, {3, 2, 1}, {2, 1}}, Case{0, 0, 0, {0, 0, 0}, {0, 0}}}) {
        GameManager::instance->rings = c.rings;
        GameManager::instance->lives = c.lives;
        GameManager::instance->redStars = c.stars;
        Timer::start = true;
        game.frames();
        Timer::start = false;
        EXPECT_EQ(shown(sprites("R", 3)), c.ringDigits) << c.rings;
        EXPECT_EQ(shown(sprites("L", 2)), c.lifeDigits) << c.lives;
        const HudCommon::Slots stars = sprites("Star", 5);
        // Counts the red pictures wherever they stand; the filling order has its own test above.
        EXPECT_EQ(std::ranges::count(stars, Image::named("icons/star_full"), &Sprite::image), c.stars);
        // Hidden while rings are held; pulsing red at none.
        const Color red = find("Red0").get<Sprite>().color;
        // Transparent black has both alpha and red at 0 and counts as hidden. Either one above 0
        // counts as showing, so the check does not depend on the point the pulse has reached.
        EXPECT_EQ(red.a > 0 || red.r > 0, c.rings == 0) << c.rings;
    }
}

TEST(StandardHud, TheClockPointerTurnsOnceAMinute) {
    TestGame game(registryOf<GameManager, Timer, Hud>());
    game.load(hudScene());
    Timer::start = true;
    // The extra 0.2 s keeps the clock past 15 whole seconds even if the first frames do not count.
    game.wait(15.2f);
    Timer::start = false;
    EXPECT_EQ(Timer::secondsRound, 15);
    EXPECT_EQ(shown(sprites("S", 2)), (std::vector<int>{5, 1}));
    // 15 of 60 seconds is 90 degrees, which turns up into +x. A hand at 15.2 s would stand at 91.2
    // degrees, where x is about 0.9998, so the tolerance accepts a hand that moves smoothly as
    // well as one that steps by seconds.
    const Vec3 hand = find("Pointer").rotation() * kUp;
    EXPECT_NEAR(hand.x, 1, 1e-3f);  // A quarter turn clockwise.
}

}  // namespace
}  // namespace kelvane

namespace kelvane {
namespace {

std::string digitNames() {
    std::string names;
    for (int digit = 0; digit < 10; ++digit) names += fmt::format("{}digits/{}", digit ? ", " : "", digit);
    return names;
}

// This display takes lives and animals from the save data, where the standard one is tested
// through the manager's own fields. Its seconds fill three slots from the clock's three-digit
// field.
TEST(OtherHuds, TheSavedCountsAndTheThreeDigitSeconds) {
    TestGame game(registryOf<GameManager, Timer, TamskHud>());
    game.load(fmt::format(R"(<object name="Manager"><GameManager/></object><object name="Clock"><Timer/></object>
        <object name="Display"><TamskHud digits="{}" rings="{}" lives="{}" seconds="{}" animals="{}"/>{}{}{}{}</object>)",
                          digitNames(), slotNames("R", 3), slotNames("L", 2), slotNames("S", 3), slotNames("A", 4),
                          slotObjects("R", 3), slotObjects("L", 2), slotObjects("S", 3), slotObjects("A", 4)));
    game.frames();
    GameManager::instance->saveData.lives = 4;
    GameManager::instance->saveData.animalsFree = 321;
    // 999.5 must show 000, as that field falls to 0 there, and 75.5 shows 075, which reads {5, 7,
    // 0} from slot 0.
    for (const auto& [elapsed, digits] : {std::pair{999.5f, std::vector<int>{0, 0, 0}}, {75.5f, {5, 7, 0}}}) {
        Timer::show(elapsed);
        game.frames();  // The clock is held, so the values stay as shown.
        EXPECT_EQ(shown(sprites("S", 3)), digits) << elapsed;
    }
    EXPECT_EQ(shown(sprites("L", 2)), (std::vector<int>{4, 0}));
    // 321 is padded to the four slots as 0321.
    EXPECT_EQ(shown(sprites("A", 4)), (std::vector<int>{1, 2, 3, 0}));
    // No ring held: the ring digits flush toward red.
    game.wait(0.3f);
    const Color tint = find("R0").get<Sprite>().color;
    EXPECT_EQ(tint.r, 1);
    EXPECT_LT(tint.g, 1);
}

TEST(OtherHuds, TheRingIconBlinksAtZeroAndStopsOnYellow) {
    TestGame game(registryOf<GameManager, OmbrantHud>());
    game.load(R"(<object name="Manager"><GameManager/></object>
        <object name="Display"><OmbrantHud ringIcon="Icon" ringsYellow="hud/ring" ringsRed="icons/star_full"/>
          <object name="Icon"><Sprite image="hud/ring"/></object></object>)");
    game.frames();
    // This is a reference to the live sprite, so each later read sees the picture of that moment.
    const Sprite& icon = find("Icon").get<Sprite>();
    const Image yellow = Image::named("hud/ring");
    int changes = 0;
    Image last = icon.image;
    // Running one frame at a time and comparing with the frame before counts each switch once,
    // whichever of the two pictures comes first.
    for (int frame = 0; frame < kFramesPerSecond; ++frame) {
        game.frames();
        if (icon.image != last) ++changes;
        last = icon.image;
    }
    EXPECT_EQ(changes, kFramesPerSecond / 7);  // More than 0.1 s apart: every seventh frame.
    // With a ring in hand the icon must be yellow by the next frame, even if the blink had stopped
    // on red.
    GameManager::instance->rings = 1;
    game.frames();
    EXPECT_EQ(icon.image, yellow);
}

}  // namespace
}  // namespace kelvane
