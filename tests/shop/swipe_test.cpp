/*
 * Plays pointer gestures against small scenes made from text, to check how swipe lists choose,
 * ease and place their items. Three tests use a bare SwipeControlShop and compare currentValue,
 * the item chosen, with smoothValue, which eases towards it over the frames. The other two put
 * rows under a holder, switch it on and compare the rows' positions. SwipeControlShop's on-off
 * flag is class-wide and outlasts a scene load, so loadController sets it each time.
 */
#include "frontend/shop/shop.h"
#include "support/whole_game.h"

using namespace shop;

namespace {

/// Five rows, 2 apart, with their mark at y = 0.
std::string list(std::string_view holder) {
    // fmt turns the doubled braces into single ones, which leaves "Row {i}" for the repeat to fill
    // in.
    return fmt::format(R"(<object name="List"><{} obj="./*" minXPos="8" maxXPos="16"/>
        <repeat with="i" from="0" to="4"><object name="Row {{i}}" position="3 50"/></repeat></object>)",
                       holder);
}

Vec3 row(int index) {
    return find("List").child(index).position();
}

/// Drags by that many pixels, and rests before letting go.
void dragAndRest(Vec2 from, float pixels) {
    driver::press(from);
    // The first move covers the whole distance and the other seven repeat its end, so that no
    // speed is left to carry the list on.
    for (int frame = 0; frame < 8; ++frame) driver::move(from + Vec2(0, pixels));
    driver::release();
}

/// A bare controller of seven items, 128 pixels apart, with item 3 selected.
SwipeControlShop& loadController(WholeGame& game, std::string_view more = "") {
    game.load(fmt::format(R"(<object name="List"><SwipeControlShop partWidth="128" maxValue="6" startValue="3"
        currentValue="3" mouseRect="0 0 600 720" {}/></object>)",
                          more));
    SwipeControlShop::controlEnabled = false;
    game.wait(0.3f);
    SwipeControlShop::controlEnabled = true;
    return find("List").get<SwipeControlShop>();
}

TEST(SwipeControl, SettlesOnTheItemThatADragOrATapChooses) {
    // From item 3, a drag of p pixels aims at 3 - p / 128, held within 0 to 6, and halves go to
    // the even item: -77 gives 3.6 and so 4, while 192 gives 1.5 and 64 gives 2.5, which both end
    // at 2. The drag from x = 700 begins outside mouseRect, which is 600 wide.
    const struct {
        const char* what;
        float x, pixels;
        int selection;
    } gestures[] = {
        {"0.6 of an item down", 100, -77, 4},  {"0.6 up", 100, 77, 2},
        {"0.15 is too short", 100, -19, 3},    {"1.5 goes to the even item", 100, 192, 2},
        {"and so does 2.5", 100, 64, 2},       {"past the end", 100, -2000, 6},
        {"past the start", 100, 2000, 0},      {"begun outside", 700, -300, 3},
        {"a tap on the left half", 100, 4, 2}, {"a tap on the right half", 400, 4, 4},
    };
    WholeGame game;
    for (const auto& gesture : gestures) {
        const SwipeControl& control = loadController(game);
        dragAndRest({gesture.x, 360}, gesture.pixels);
        EXPECT_EQ(control.currentValue, gesture.selection) << gesture.what;
        EXPECT_TRUE(control.smoothValue >= -0.12f && control.smoothValue <= 6.12f) << gesture.what;
        game.wait(3);
        EXPECT_NEAR(control.smoothValue, gesture.selection, 0.01f) << gesture.what;
    }
}

TEST(SwipeControl, AFlingCarriesOnAndThePointerCanBeMapped) {
    WholeGame game;
    const SwipeControl* control = &loadController(game);
    // These 160 pixels are 1.25 items, so with a rest they would aim at 4.25 and choose 4; the
    // speed at release adds the fifth.
    driver::drag({100, 500}, {100, 340}, 0.05f);
    EXPECT_EQ(control->currentValue, 5) << "the finger itself went 1.25 items";

    // The matrix doubles y, so 256 pixels of the pointer count as 128 in the list: one item
    // instead of two.
    control = &loadController(game, R"(matrix="1 0 0 0  0 2 0 0  0 0 1 0  0 0 0 1")");
    dragAndRest({100, 600}, -256);
    EXPECT_EQ(control->currentValue, 4);
}

TEST(SwipeControl, EasesWhilePausedOrLockedButNotWhileSwitchedOff) {
    WholeGame game;
    SwipeControlShop& control = loadController(game, R"(allowInput="false")");
    EXPECT_THAT(game.log(), testing::Contains(testing::HasSubstr("because allowInput is disabled!")));
    dragAndRest({100, 360}, -300);
    EXPECT_EQ(control.smoothValue, 3);

    // Frames still run at time scale 0, so the list arrives only if its easing does not use scaled
    // time.
    setTimeScale(0);
    control.currentValue = 5;
    game.wait(3);
    EXPECT_NEAR(control.smoothValue, 5, 0.01f);

    // The two classes have separate flags: switching the other one on must not move this list,
    // which stays at 5 although item 0 is now chosen.
    SwipeControlShop::controlEnabled = false;
    SwipeControlFreeCoins::controlEnabled = true;
    control.currentValue = 0;
    game.wait(1);
    EXPECT_NEAR(control.smoothValue, 5, 0.01f);
}

TEST(SwipeHolder, StartsAtItsFirstRowAndFollowsTheShopOffTheMainMenu) {
    // The scene's build index decides the mark: for the shirts it goes from (-11, 0) under 1 to
    // (-33.5, -94.2) under 4.
    const struct {
        const char* holder;
        int scene, rowAtMark;
        Vec2 mark;
    } lists[] = {
        {"ObjShop", 1, 0, {3, 0}},
        {"ObjPowerUps", 4, 0, {3, -94.2f}},
        {"ObjLanguages", 4, 1, {3, 0}},
        {"ObjCustomizationShirts", 1, 0, {-11, 0}},
        {"ObjCustomizationShirts", 4, 0, {-33.5f, -94.2f}},
    };
    WholeGame game;
    for (const auto& each : lists) {
        SCOPED_TRACE(each.holder);
        game.load(list(each.holder), each.scene);
        game.frames(2);
        EXPECT_EQ(row(0).y, 50) << "a new holder starts switched off";
        find("List").send("switchList", true);
        game.frames();
        EXPECT_NEAR(glm::distance(Vec2(row(each.rowAtMark)), each.mark), 0, 1e-3f);
        EXPECT_NEAR(row(3).y - row(4).y, 2, 1e-3f);
    }
}

TEST(SwipeHolder, TheCarouselBulgesAndReportsAndTakesOnlyTheLeftHalf) {
    WholeGame game;
    game.load(list("ObjCustomization"), 1);
    ObjCustomization::switchList(true);
    game.frames();
    const float twoRows = static_cast<float>(screenSize().x) / 2;

    dragAndRest({900, 700}, -twoRows);
    EXPECT_EQ(ShopManagerFull::AktivanItemSesir, 0);
    dragAndRest({100, 700}, -twoRows);
    game.wait(3);
    EXPECT_EQ(ShopManagerFull::AktivanItemSesir, 2);
    EXPECT_NEAR(glm::distance(Vec2(row(2)), Vec2(-11, 8)), 0, 0.01f);
    // Two rows past the selected one, 2 apart, is 4 lower; the bulge adds the 1 to the left.
    EXPECT_NEAR(glm::distance(Vec2(row(4)), Vec2(-12, 4)), 0, 0.01f);
}

}  // namespace
