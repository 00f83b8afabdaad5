/*
 * Writes a saved state into the preferences, boots the game from them and drives it to a scene, an
 * object or a popup. The constructor stores the preferences and open boots afterwards, so a test
 * can add its own in between. The chest and figure lookups search the running scene and need an
 * open map.
 */
#include "map_game.h"

#include <gtest/gtest.h>

namespace menus {
namespace {

constexpr float kDoorTime = 1.2f;  ///< Seconds.

}  // namespace

MapGame::MapGame(const Saved& saved, GameOptions options) : WholeGame(std::move(options)) {
    std::vector<std::string> records;
    for (int slot = 0; slot < kLevelCount; ++slot) {
        // A nonzero multiple of kStagesPerWorld opens nothing, so the next world's first level
        // stays at -1. With won = 3 inside a world and 3 stars, the records run 3#3#0, 4#0#0,
        // 5#-1#0.
        const bool open = slot == saved.won && (slot == 0 || slot % kStagesPerWorld != 0);
        records.push_back(fmt::format("{}#{}#0", slot + 1, slot < saved.won ? saved.stars : open ? 0 : -1));
    }
    prefs().setText("AllLevels", join(records, "_"));
    prefs().setText("OdgledaoTutorial", "2#1");
    prefs().setText("PowerUps", saved.powerUps);
    prefs().setInt("TotalBananas", saved.bananas);
    for (int world = 0; world < kWorldCount; ++world) {
        prefs().setInt(fmt::format("TrenutniNivoNaOstrvu{}", world), saved.standsOn);
    }
}

void MapGame::open(std::string_view scene) {
    run(fmt::format("boot \"{}\"", scene));
    wait(kDoorTime);
}

void MapGame::goTo(std::string_view scene) {
    run(fmt::format("load \"{}\"", scene));
    wait(kDoorTime);
}

void MapGame::winBonus(int world, int bonus) {
    // The map must run first, because chestName reads the chest's name from the scene.
    open(kMapScenes[world]);
    prefs().setText(fmt::format("UnrewardedChestWorld{}", world + 1), chestName(bonus));
    StagesParser::storeBonusState(world, bonus, BonusState::Completed);
}

void MapGame::tapOnMap(std::string_view name) {
    const Camera& camera = Camera::main();
    const float margin = camera.halfExtents().x;
    // Keeps the view between x = 0 and DoleDesno. With a margin of 5, an object at x = 2 leaves
    // the camera at 5, off centre but with the object in view.
    camera.object().setX(clamp(find(name).position().x, margin, find("DoleDesno").position().x - margin));
    driver::tap(name);
}

void MapGame::awaitPopup(KameraMovement::PopupState state) {
    // A failed ASSERT leaves this helper but not the calling test, which goes on to its next line.
    ASSERT_TRUE(driver::waitUntil([state] { return KameraMovement::makniPopup == state; }, 20)) << "popup " << state;
    wait(0.6f);
}

std::string chestName(int bonus) {
    return find("Chests").child(bonus - 1).name();
}

bool figureStandsAt(std::string_view pathPoint) {
    return glm::distance(find("HolderMajmun").position(), find("Path").child(pathPoint).position()) < 0.01f;
}

}  // namespace menus
