/*
 * Drives the card shop through scripted pointer and key input and checks dragging, tapping,
 * opening, closing and its survival of a scene load. The fixture boots the scene and waits 1.5
 * seconds before a test begins. Results are read from the static fields of ShopManager, from
 * object positions and from the log.
 */
#include "frontend/shop/card_shop.h"

#include "support/whole_game.h"

using namespace shop;

namespace {

struct CardShop : WholeGame {
    explicit CardShop(glm::ivec2 size = {1280, 720}) : WholeGame({.screenSize = size}) {
        run("boot card_shop\nwait 1.5");
    }

    int taps(std::string_view pack) const {
        return static_cast<int>(std::ranges::count_if(log(), [&](const auto& line) { return line.ends_with(pack); }));
    }
};

TEST(CardShop, DragsOnlyARowThatDoesNotFit) {
    const struct {
        int width;
        bool freeCoins, moves;
    } rows[] = {{960, true, true}, {1280, true, false}, {1280, false, true}};
    for (const auto& each : rows) {
        isolated([&] {
            CardShop game({each.width, 720});
            if (each.freeCoins) game.run("tap ShopHeaderOff\nwait 1");
            const Object& row = find(each.freeCoins ? "HolderFreeCoinsCard" : "HolderShopCard");
            game.run("press 600 350\nmove 500 350");
            // The pointer goes 100 pixels to the left. A row that is too wide follows by 2 units,
            // while one that fits stays at desnaGranica.
            EXPECT_NEAR(ShopManager::desnaGranica - row.position().x, each.moves ? 2 : 0, 1e-3f) << each.width;
            // Leaves only the lambda, so the loop goes on with the next row.
            if (!each.moves) return;

            game.run("move -900 350\nframes 1\nmove -910 350\nrelease\nwait 2");
            EXPECT_NEAR(row.position().x, ShopManager::levaGranica, 0.6f) << "it bounces back from the end";
        });
    }
}

TEST(CardShop, ATapIsShortAndStill) {
    CardShop game;
    // The first press strays 60 pixels and the second stays still but lasts half a second, so
    // neither is a tap. The real tap below shows that a purchase would have been logged.
    game.run("press 600 350\nmove 660 350\nrelease\nwait 2\npress 600 350\nwait 0.5\nrelease");
    EXPECT_EQ(game.taps("Sta: Medium"), 0);
    game.run("tap Card2_BuyMedium");
    EXPECT_EQ(game.taps("Sta: Medium"), 1);
}

TEST(CardShop, OpensAndClosesWhileTimeStandsStill) {
    CardShop game;
    game.run("key Escape\nwait 1\nsend \"Card Shop\" VideoNotAvailable");
    ASSERT_FALSE(ShopManager::otvorenShop);

    // Anything that counted scaled time would now stand still, so the shop has to open and close
    // on unscaled time. The last checks pin the closing between 0.7 and 1 second after the tap.
    setTimeScale(0);
    ShopManager::freeCoinsPreparation_Paused();
    game.run("send \"Card Shop\" FreeCoinsCardPaused\nframes 4");
    EXPECT_FALSE(driver::findTapPoint("Card3_FC_WatchVideo")) << "the row is still on its way";
    game.run("wait 1\nexpect active Card3_FC_WatchVideo/HolderCard true\ntap HolderBack\nwait 0.7");
    EXPECT_TRUE(ShopManager::otvorenShop);
    game.wait(0.3f);
    EXPECT_FALSE(ShopManager::otvorenShop);
}

TEST(CardShop, OutlivesItsSceneOnceAndFitsAnotherCamera) {
    CardShop game;
    // Loading the scene again brings a second ShopManager, of which only one may remain.
    game.run("load card_shop\nwait 1");
    EXPECT_EQ(findComponents<ShopManager>().size(), 1u);

    game.load(R"(<object tag="MainCamera" position="40 0 -10"><Camera size="10"/></object>)");
    ShopManager::RescaleShop();
    EXPECT_NEAR(ShopManager::desnaGranica, Camera::main().viewportToWorld(Vec3(0)).x + 7, 1e-3f);
}

}  // namespace
