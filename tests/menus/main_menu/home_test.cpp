/*
 * Boots the whole game on MainScene, works its buttons and the back key, and compares the stored
 * preferences, the static game state and which objects can be reached. Preferences set before
 * open() are in place when the scene starts, while static fields are assigned after it.
 * MenuGame::tap and pressBack wait 1.2 seconds for panels to come to rest, so tests that look at a
 * held button or a closing door use driver calls or raw scripts instead.
 */
#include "frontend/shop/shop.h"
#include "level/build_index.h"
#include "menus/main_menu/menu_game.h"

namespace menus {
namespace {

TEST(MainMenu, PlayLeadsABeginnerToTheFirstTip) {
    MenuGame menu;
    menu.open();
    // The scene has to be unchanged one second after the tap and replaced within another 0.2,
    // which pins both ends of the delay.
    menu.run("tap Play\nwait 1\nexpect scene MainScene\nuntil-scene LoadingScene 0.2");
    EXPECT_EQ(StagesParser::loadingTip, 1);
    // Matching to the second works only because the game runs on a clock that the test harness
    // controls.
    EXPECT_EQ(prefs().getText("VremeQuit"), "2026-03-01T10:00:01");
    EXPECT_NEAR(prefs().getFloat("VremeBrojaca"), 10799, 1);
}

TEST(MainMenu, PlayMakesTheFirstWorldCurrent) {
    MenuGame menu;
    prefs().setText("OdgledaoTutorial", "2#1");
    menu.open();
    // Values that Play has to overwrite. The set index counts from 0 and the world from 1, so the
    // first world is 0 in one and 1 in the other.
    StagesParser::currSetIndex = 3;
    StagesParser::currentWorld = 4;
    menu.run("tap Play\nwait 1.5");
    EXPECT_EQ(scenes().currentIndex(), mapScene(0));
    EXPECT_EQ(StagesParser::currSetIndex, 0);
    EXPECT_EQ(StagesParser::currentWorld, 1);
}

TEST(MainMenu, TakesNoInputWhileItsDoorCloses) {
    MenuGame menu;
    menu.open();
    // The button and the key are both tried straight after Play, and quit is checked last, so that
    // a request made late in the transition would show too.
    menu.run("tap Play\npoke \"Exit Button\"\nkey Escape\nuntil-scene LoadingScene 2\nexpect quit false");
}

TEST(MainMenu, AReleaseOnAnotherButtonOnlyUndoesThePress) {
    MenuGame menu;
    menu.open();
    // Pressed without a release, which menu.tap could not do, to see the button grow to 1.2.
    driver::press(*driver::findTapPoint("ButtonSettings"));
    EXPECT_FLOAT_EQ(find("ButtonSettings").localScale().x, 1.2f);
    driver::move(*driver::findTapPoint("Exit Button"));
    driver::release();
    menu.wait(1);
    EXPECT_EQ(find("ButtonSettings").localScale().x, 1);
    EXPECT_FALSE(game().quitRequested());
    EXPECT_FALSE(menu.tappable("2 Music"));
}

TEST(MainMenu, TheBackKeyClosesTheSettingsThenTheShopThenTheGame) {
    MenuGame menu;
    menu.open();
    menu.tap("FreeCoins");
    // Opens the settings by message on top of the shop, since the open shop covers the home
    // buttons. Each back key then takes away one layer, the settings first.
    find("Main Camera").send("PrikaziSettings");
    menu.pressBack();
    EXPECT_TRUE(shop::ShopManagerFull::otvorenShop);
    menu.pressBack();
    EXPECT_FALSE(shop::ShopManagerFull::otvorenShop);
    EXPECT_FALSE(game().quitRequested());
    menu.run("key Escape\nexpect quit true");
}

TEST(MainMenu, OpenPanelsCoverTheHomeScreenAndClosedOnesAreOutOfReach) {
    // Two panels with two entrances each: the first two rows share one closer, the last two the
    // other.
    const struct {
        const char *opener, *content, *closer;
    } panels[] = {{"ButtonSettings", "4 Reset Progres", "BackButtonSettings"},
                  {"Zastava", "Language Tabs/3", "BackButtonSettings"},
                  {"Custumization", "ClearAll", "ButtonBackShop"},
                  {"FreeCoins", "ButtonPowerUps", "ButtonBackShop"}};
    // One 4:3 and one 20:9 screen. The size is set before open(), so the scene starts with it.
    for (const glm::ivec2 size : {glm::ivec2(960, 720), glm::ivec2(1600, 720)}) {
        isolated([&] {
            MenuGame menu;
            game().setScreenSize(size);
            menu.open();
            for (const auto& panel : panels) {
                SCOPED_TRACE(fmt::format("{} at {} pixels", panel.opener, size.x));
                menu.tap(panel.opener);
                EXPECT_TRUE(menu.tappable(panel.content));
                for (const char* home : {"Play", "Exit Button", "ButtonSound", "Custumization"}) {
                    EXPECT_FALSE(menu.tappable(home)) << home;
                }
                menu.tap(panel.closer);
                EXPECT_FALSE(menu.tappable(panel.content));
            }
        });
    }
}

TEST(MainMenu, ItsSwitchesChimeOnlyWhenSwitchedOn) {
    MenuGame menu;
    menu.open();
    // Taps in this script are not followed by a wait, so a chime that began with the tap is still
    // playing when it is checked.
    menu.run(R"(
        expect playing BackgroundMusic_Menu true
        tap ButtonMusic
        expect pref musicOn 0
        expect playing BackgroundMusic_Menu false
        expect playing Button_MusicOn false
        tap ButtonMusic
        expect pref musicOn 1
        expect playing BackgroundMusic_Menu true
        expect playing Button_MusicOn true
        tap ButtonSound
        expect pref soundOn 0
        expect playing Button_SoundOn false
        tap ButtonSound
        expect pref soundOn 1
        expect playing Button_SoundOn true
        expect playing Button_OpenLevel false)");
}

TEST(MainMenu, ClearAllLosesItsMarkOnRelease) {
    MenuGame menu;
    menu.open();
    menu.tap("Custumization");
    driver::press(*driver::findTapPoint("ClearAll"));
    EXPECT_TRUE(menu.shows("ClearAll/ClearAll_Selected"));
    driver::release();
    EXPECT_FALSE(menu.shows("ClearAll/ClearAll_Selected"));
}

}  // namespace
}  // namespace menus
