/*
 * Boots the game into the overview of all worlds with different progress and checks what it shows
 * and where it leads. The saved state decides which worlds are locked, scripted taps, drags and
 * keys act on the strip, and the scene reached or the camera's position gives the result. Worlds
 * count from 0 in object names and from 1 in StagesParser::currentWorld.
 */
#include <gtest/gtest.h>

#include "map_game.h"

namespace menus {
namespace {

TEST(Overview, AWorldNeedsBothTheStarsAndTheLastLevelBeforeIt) {
    const struct {
        Saved saved;
        // The lock asks for 133 stars. 66 levels with 3 stars give 198, with 2 stars 132, one
        // short; 65 levels with 3 stars give 195, which is enough, but the last level is missing.
        bool opens;
    } cases[] = {{{.won = 66, .stars = 3}, true}, {{.won = 66, .stars = 2}, false}, {{.won = 65, .stars = 3}, false}};
    for (const auto& progress : cases) {
        isolated([&] {
            MapGame game(progress.saved);
            game.open("All Maps");
            EXPECT_EQ(textOf("0/LevelsHolder/LevelValue"), outOf(progress.saved.won, 66));
            EXPECT_EQ(textOf("0/TotalStars/Stars Number"), outOf(progress.saved.won * progress.saved.stars, 198));
            EXPECT_EQ(!tryFind("HolderClouds1"), progress.opens);
            game.run("tap AllWorlds_holder/1\nwait 1.3");
            game.run(progress.opens ? "expect scene \"_Mapa 2 Savanna\"" : "expect scene \"All Maps\"");
            EXPECT_EQ(StagesParser::currentWorld, progress.opens ? 2 : 1);
        });
    }
}

TEST(Overview, OnlyTheNextLockNamesTheLevelToWin) {
    MapGame game;
    game.open("All Maps");
    game.run(R"(
        expect text "HolderClouds1/CloudsMove/AllMapsKatanac/Stars Number" 133
        expect active "HolderClouds1/CloudsMove/AllMapsKatanac/Level Number" true
        expect active "HolderClouds2/CloudsMove/AllMapsKatanac/Level Number" false)");
}

TEST(Overview, TheCloudsOfANewWorldPartOnce) {
    MapGame game({.won = 66});
    game.open();
    // Set after the boot and before goTo, which changes the scene without booting again, so the
    // overview finds the flag set. Index 1 is the second world.
    StagesParser::openedButNotPlayed[1] = true;
    game.goTo("All Maps");
    // The clouds are still closed when the door has opened, and they part within 2 seconds.
    // Loading the scene again must show no clouds, as the parting is not repeated.
    game.run(R"(
        expect active HolderClouds1/CloudsMove/Left true
        expect active 1/LevelsHolder false
        until active 1/LevelsHolder true within 2
        expect active HolderClouds1/CloudsMove/Left false
        load "All Maps"
        expect active HolderClouds1 false)");
}

TEST(Overview, ADragScrollsTheStripAndIsNoTap) {
    MapGame game;
    game.open("All Maps");
    const float before = Camera::main().object().position().x;
    const Vec2 island = *driver::screenPosition(find("AllWorlds_holder/0"));
    driver::press(island);
    driver::move(island - Vec2(90, 0));
    // The camera moves against the pointer: 90 pixels to the left are 1.5 units to the right, at
    // 60 pixels a unit.
    EXPECT_NEAR(Camera::main().object().position().x, before + 1.5f, 0.001f);
    // The press began on an island, so a release taken for a tap would have left this scene.
    game.run("release\nwait 2\nexpect scene \"All Maps\"");

    // Each drag covers 900 pixels, or 15 units at that scale; five of them are meant to run into
    // the right end, where the view's edge must stop.
    for (int i = 0; i < 5; ++i) game.run("drag 1200 60 300 60 0.2\nwait 1");
    game.run("expect visible \"Coming Soon\" true");
    EXPECT_LE(Camera::main().viewportToWorld({1, 0, 0}).x, find("Right End").position().x + 0.001f);
}

TEST(Overview, TheBackKeyAndTheButtonLeadToTheMenuAtOnce) {
    MapGame game;
    game.open("All Maps");
    game.run("key Escape\nexpect scene MainScene\nload \"All Maps\"\ntap ButtonBackToMenu\nexpect scene MainScene");
}

}  // namespace
}  // namespace menus
