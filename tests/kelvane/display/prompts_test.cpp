/*
 * Checks two sets of button prompts: the row that spells out a trick's buttons, and the prompts
 * that gameplay shows and hides. The trick panel is driven through EventManager's static calls,
 * which reach the component while it is enabled, and the result is read from the row's sprites.
 * The gameplay prompts are reached through their static instance.
 */
#include <gmock/gmock.h>

#include "kelvane/core/display/gameplay_ui.h"
#include "kelvane/core/display/update_trick_buttons.h"
#include "kelvane/core/event_manager.h"
#include "support/test_game.h"

namespace kelvane {
namespace {

// The two picture lists run in parallel: place 3 is the drift icon when released and the red round
// when pressed. The row starts inactive, so opening it is the panel's own work.
constexpr std::string_view kTrickPanel = R"(
    <object name="Panel">
      <UpdateTrickButtons buttonsHolder="Row" buttons="Row/0, Row/1, Row/2, Row/3"
                          buttonsReleased="icons/jump, icons/strike, icons/crouch, icons/drift"
                          buttonsPressed="ui/round_green, ui/round_orange, ui/round_blue, ui/round_red"/>
      <object name="Row" active="false">
        <object name="0"><Sprite/></object><object name="1"><Sprite/></object>
        <object name="2"><Sprite/></object><object name="3"><Sprite/></object>
      </object>
    </object>)";

Object& row() {
    return find("Panel").child("Row");
}

Image slot(int index) {
    return row().child(std::to_string(index)).get<Sprite>().image;
}

TEST(TrickPrompts, OpenWithTheTricksButtonsLightEachPressAndCloseAtTheEnd) {
    TestGame game(registryOf<UpdateTrickButtons>());
    game.load(kTrickPanel);
    game.frames();
    EventManager::TrickPanelRainbowStart("0312");
    EXPECT_TRUE(row().active());
    // Each character of "0312" is a button number and its place is the slot, so slot 1 shows
    // button 3, the drift icon.
    const char* released[] = {"icons/jump", "icons/drift", "icons/strike", "icons/crouch"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(slot(i), Image::named(released[i])) << i;
    // The argument is the slot and not the button: slot 1 holds button 3, so it turns to picture 3
    // of the pressed list, the red one.
    EventManager::ButtonPressAction(1);
    EXPECT_EQ(slot(1), Image::named("ui/round_red"));
    EXPECT_EQ(slot(2), Image::named("icons/strike"));
    EventManager::ButtonPressAction(7);  // No such slot: nothing changes.
    EventManager::TrickPanelRainbowEnd();
    EXPECT_FALSE(row().active());
    // A disabled panel hears nothing.
    find("Panel").get<UpdateTrickButtons>().setEnabled(false);
    EventManager::TrickPanelRainbowStart("1111");
    EXPECT_FALSE(row().active());
}

TEST(ButtonPrompts, HidingTakesAwayEveryPrompt) {
    TestGame game(registryOf<GameplayUI>());
    game.load(R"(<object name="Prompts"><GameplayUI buttonA="A" buttonB="B" buttonX="X" buttonY="Y"
                                                   buttonShoulders="Shoulders" leftStick="Stick"/>
                   <object name="A"><Sprite/></object><object name="B"><Sprite/></object>
                   <object name="X"><Sprite/></object><object name="Y"><Sprite/></object>
                   <object name="Shoulders"/><object name="Stick"/></object>)");
    game.frames();
    ASSERT_TRUE(GameplayUI::instance);
    // A position other than zero lets the last check show that hiding also resets it.
    GameplayUI::instance->worldPosition = Vec3(4, 5, 6);
    GameplayUI::instance->HideButton();
    // The face buttons are hidden by switching off their sprites, while the shoulders and the
    // stick are hidden by making the whole object inactive.
    for (const char* face : {"A", "B", "X", "Y"}) EXPECT_FALSE(find(face).get<Sprite>().enabled()) << face;
    EXPECT_FALSE(find("Prompts").child("Shoulders").active());
    EXPECT_FALSE(find("Prompts").child("Stick").active());
    EXPECT_EQ(GameplayUI::instance->worldPosition, Vec3(0));
}

}  // namespace
}  // namespace kelvane
