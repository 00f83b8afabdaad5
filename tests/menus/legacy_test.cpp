/*
 * Drives the older menus and their widgets through taps, drags, touches and keys, and checks the
 * scene, the images and the stored switches that result. Each test opens one scene by name in a
 * fresh MenuGame, and whatever a scene reads while it opens, such as a preference or the screen
 * size, is set before that. Objects are found by name and held by reference, so positions and
 * colours can be read again after further frames have run.
 */
#include "frontend/menus/legacy/ornaments.h"
#include "frontend/menus/legacy/widgets.h"
#include "frontend/shop/card_shop.h"
#include "level/build_index.h"
#include "menus/main_menu/menu_game.h"

namespace menus {
namespace {

using testing::Contains;

std::string imageOf(std::string_view object) {
    // Returns a copy, so an image can still be compared by name after the object has changed to
    // another one.
    return std::string(find(object).get<Sprite>().image.name());
}

TEST(IslandScreen, ATapOnALevelOnlyReportsItAndASwipeFromItMovesTheView) {
    MenuGame menu;
    menu.open("Worlds");
    const Object& camera = find("Main Camera");
    const Vec3 start = camera.position();
    menu.tap("Level3");
    EXPECT_THAT(menu.log(), Contains("Level 3"));
    // Compared exactly: a tap must not shift the view even slightly.
    EXPECT_EQ(camera.position(), start);

    const Vec2 level = *driver::findTapPoint("Level3");
    driver::drag(level, level + Vec2(-160, -160), 0.1f);
    // The drag is 160 pixels long on both axes, but the view moves 5 units across and just 1
    // vertically, so each axis has its own expectation.
    EXPECT_NEAR(camera.position().x, start.x + 5, 1e-4);
    EXPECT_NEAR(camera.position().y, start.y + 1, 1e-4);
}

TEST(PinchZoom, StepsOutForClosingFingersAndInForAnyOtherMovementOfBoth) {
    // The sizes fit steps of 4 kept between 5 and 10: 9 would go to 13 and stops at 10, and 6
    // would go to 2 and stops at 5. In the third row one finger rests, and the size stays as it
    // is.
    const struct {
        int left, right;  // Pixels that each finger moves to the right.
        float size;
    } frames[] = {{2, -2, 9}, {9, -9, 10}, {0, 30, 10}, {1, -2, 6}, {-9, 9, 5}};
    MenuGame menu;
    menu.open("pinch_zoom");
    menu.run("touch 1 down 400 300\ntouch 2 down 800 300\nframes 1");
    int left = 400;
    int right = 800;
    for (const auto& frame : frames) {
        // The sum keeps the finger's place from row to row. A finger that rests sends no event at
        // all, and the frame runs after both moves so that they arrive together.
        if (frame.left != 0) menu.run(fmt::format("touch 1 move {} 300", left += frame.left));
        menu.run(fmt::format("touch 2 move {} 300\nframes 1", right += frame.right));
        EXPECT_EQ(Camera::main().size, frame.size) << frame.left << ", " << frame.right;
    }
}

TEST(Splash, TheLogoSoundsAndTwirlsOnce) {
    MenuGame menu;
    // The jingle must still be silent when the scene appears and be heard 0.2 seconds later.
    menu.run("boot splash\nuntil-scene splash\nexpect playing Jingle false\nwait 0.2\nexpect playing Jingle true");
    EXPECT_FALSE(RotateLogo::animationDone);
    menu.wait(2);
    EXPECT_TRUE(RotateLogo::animationDone);
    // Without its collider the logo cannot be hit again, so the twirl happens once.
    EXPECT_FALSE(find("Logo").get<Collider3D>().enabled());
}

TEST(Splash, TheHeroHopsAgainAndAgainButNeverInTheAir) {
    MenuGame menu;
    menu.open("splash");
    const Body2D& body = find("Hopper").get<Body2D>();
    int hops = 0;
    for (int frame = 0; frame < 20 * kFramesPerSecond; ++frame) {
        const float speed = body.velocity.y;
        // Taken before the frame runs, so it is the height from which a hop starts.
        const float height = body.object().position().y - find("Footer").position().y;
        menu.frames();
        // A hop is a jump in upward speed of at least 1 within a frame. Landing does not count:
        // from -6 to 0 the limit is max(-6, 0) + 1 = 1, and 0 stays below it.
        if (body.velocity.y < std::max(speed, 0.0f) + 1) continue;
        ++hops;
        EXPECT_LT(height, 0.3f);
    }
    EXPECT_GT(hops, 10);
}

TEST(DockedMenu, TheButtonUnderTheReleaseActs) {
    MenuGame menu;
    menu.open("docked_menu");
    menu.pressBack();
    // In this menu the back key does not quit, so the request checked at the end must come from
    // the exit button.
    EXPECT_FALSE(game().quitRequested());
    menu.slide("ButtonFreeCoins", "ButtonExit");
    EXPECT_EQ(find("ButtonFreeCoins").localScale().x, 1);
    EXPECT_TRUE(game().quitRequested());
}

TEST(DockedMenu, ASwitchThatStartedOffLooksOnOnceItIsOn) {
    MenuGame menu;
    prefs().setInt("soundOn", 0);
    menu.open("docked_menu");
    EXPECT_EQ(imageOf("SoundMain"), imageOf("SoundOff"));
    menu.tap("SoundMain");
    EXPECT_EQ(prefs().getInt("soundOn"), 1);
    // The image shown at the start is the one for off. The switch must not take it for its normal
    // image and show it again once it is on.
    EXPECT_NE(imageOf("SoundMain"), imageOf("SoundOff"));
    EXPECT_FALSE(menu.shows("SoundMain/Icon/Off"));
}

TEST(OlderMenus, PlayLeadsABeginnerToTheLoadingSceneAndOthersToTheOverview) {
    const struct {
        const char *scene, *button;
        bool beginner;
        int next;
    } plays[] = {{"docked_menu", "PlayMainFly", true, kLoadingScene},
                 {"docked_menu", "PlayMainFly", false, kOverviewScene},
                 {"corner_menu", "MainPlayButton", true, kLoadingScene},
                 {"corner_menu", "MainPlayButton", false, kOverviewScene},
                 {"mesh_menu", "Main Endless", true, kOverviewScene}};
    for (const auto& play : plays) {
        isolated([&] {
            MenuGame menu;
            // This preference marks a player who is past the tutorial, and it has to be stored
            // before the menu opens. In mesh_menu even a beginner goes to the overview.
            if (!play.beginner) prefs().setText("OdgledaoTutorial", "2#1");
            menu.open(play.scene);
            menu.tap(play.button);
            EXPECT_EQ(scenes().currentIndex(), play.next) << play.scene;
        });
    }
}

TEST(CornerMenu, AStripThatIsClosedAtOnceShowsNoFlags) {
    MenuGame menu;
    menu.open("corner_menu");
    // The second tap comes while the strip is still opening. After the wait the closing must have
    // won and the flags must be inactive.
    menu.run("tap ButtonLanguage\ntap ButtonLanguage\nwait 1\nexpect active Zastave false");
}

TEST(CornerMenu, ItsArrowsBringTheFlagsAtBothEndsIntoANarrowView) {
    MenuGame menu;
    // Set before the scene opens, so the menu lays itself out for the narrow view.
    game().setScreenSize({960, 720});
    menu.open("corner_menu");
    menu.tap("ButtonLanguage");
    // Far more taps than needed: the strip has to stop at its end and not run on, with the
    // outermost flag still in reach.
    for (int i = 0; i < 20; ++i) driver::tap("MainLanguageSlideLevo");
    EXPECT_NEAR(find("Zastave").position().x, find("MainLanguageSlideLevo").position().x - 9, 0.5f);
    EXPECT_TRUE(menu.tappable("Flag14"));
    for (int i = 0; i < 20; ++i) driver::tap("MainLanguageSlideDesno");
    EXPECT_NEAR(find("Zastave").position().x, find("MainLanguageSlideDesno").position().x - 3.5f, 0.5f);
    EXPECT_TRUE(menu.tappable("Flag1"));
}

TEST(CornerMenu, OneBackKeyClosesTheCardShopAndTheNextQuits) {
    MenuGame menu;
    menu.open("corner_menu");
    menu.tap("ButtonFreeCoins");
    EXPECT_TRUE(shop::ShopManager::otvorenShop);
    menu.pressBack();
    // One press closes the shop and must not reach the menu behind it as well, which would quit
    // the game.
    EXPECT_FALSE(shop::ShopManager::otvorenShop);
    menu.run("expect quit false\nkey Escape\nexpect quit true");
}

TEST(MeshMenu, ASwitchChangesItsMeshAndNothingElse) {
    MenuGame menu;
    menu.open("mesh_menu");
    const Object& button = find("ButtonSound");
    driver::tap("ButtonSound");
    // Pointers are compared, so this holds only if the button uses the very mesh that the name
    // resolves to.
    EXPECT_EQ(button.get<MeshRenderer>().mesh, static_cast<const Mesh*>(parseAs<MeshRef>("menu_buttons/SoundOff")));
    EXPECT_FALSE(button.get<ClipPlayer>().isPlaying());
    // The button's picture and its clip change, but the sound switch itself stays on after both
    // taps.
    EXPECT_TRUE(PlaySounds::soundOn);
    driver::tap("ButtonSound");
    EXPECT_EQ(button.get<MeshRenderer>().mesh, static_cast<const Mesh*>(parseAs<MeshRef>("menu_buttons/SoundOn")));
    EXPECT_TRUE(button.get<ClipPlayer>().isPlaying());
}

TEST(Widgets, AHeldButtonShrinksAndDarkensUnlessItIsThePlayersName) {
    MenuGame menu;
    menu.open("widgets");
    // The same factor applies to the size and to the colour: 0.8 for an ordinary button and 1 for
    // the name, which shows no reaction. The alpha stays at 1 for both.
    for (const auto& [name, held] : {std::pair("Magnet Row", 0.8f), std::pair("PlayerName", 1.0f)}) {
        const Object& button = find(name);
        driver::press(*driver::findTapPoint(name));
        EXPECT_FLOAT_EQ(button.localScale().x, held);
        EXPECT_FLOAT_EQ(button.get<Sprite>().color.g, held);
        EXPECT_EQ(button.get<Sprite>().color.a, 1);
        driver::release();
        EXPECT_EQ(button.localScale().x, 1);
        EXPECT_EQ(button.get<Sprite>().color, kWhite);
    }
}

TEST(Widgets, AFadeTakesTwoHundredFramesAndStopsJustShortOfNothing) {
    MenuGame menu;
    menu.open("widgets");
    const Color& color = find("Hint").get<TextLabel>().color;
    menu.run("key Q\nframes 100");
    // At 0.005 a frame, 100 frames take away half. The tolerance is worth three frames.
    EXPECT_NEAR(color.a, 0.5f, 0.015f);
    menu.frames(120);
    // After 220 frames the fade is over, and what remains is above zero but no more than about one
    // step.
    EXPECT_THAT(color.a, testing::AllOf(testing::Gt(0), testing::Lt(0.006f)));
}

TEST(Widgets, ARowIsIndentedByItsHeightOnlyWhileTheListScrolls) {
    const struct { float y, indent; } rows[] = {{0.25f, 0.25f}, {1, 0}, {-2.5f, 0.5f}, {-2.6f, 0}};
    MenuGame menu;
    menu.open("widgets");
    Object& row = find("Coins Row");
    // Read before the row is moved, as the place from which each indent is measured.
    const float margin = row.position().x;
    for (const auto& [y, indent] : rows) {
        // The indent follows the height a frame later, so a frame has to run before it is
        // measured.
        row.setY(y);
        menu.frames();
        EXPECT_NEAR(row.position().x - margin, indent, 1e-5) << y;
    }
    // With scrolling locked, the row must return to its margin even though its height changes
    // again.
    find("List").get<VerticalScroll>().canScroll = false;
    row.setY(-1);
    menu.frames();
    EXPECT_NEAR(row.position().x, margin, 1e-5);
}

}  // namespace
}  // namespace menus
