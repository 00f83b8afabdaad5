#pragma once

#include "frontend/menus/map/level_map.h"
#include "support/whole_game.h"

namespace menus {

/// A saved game, by what the maps make of it.
struct Saved {
    int won = 0;    ///< Levels, counted over all worlds; the next one is open.
    int stars = 3;  ///< Of each.
    int standsOn = 1;
    int bananas = 0;
    std::string powerUps = "0#0#0";  ///< Double coins, magnets, shields.
};

/// A game that boots from a saved state into a level map or the overview.
class MapGame : public WholeGame {
public:
    /// Further preferences can be set until `open`.
    explicit MapGame(const Saved& saved = {}, GameOptions options = {});

    /// Boots into a scene and waits for its door to open.
    void open(std::string_view scene = kMapScenes[0]);

    /// Changes the scene and waits for its door to open.
    void goTo(std::string_view scene);

    /// Stores what winning that bonus level (from 1) leaves behind, as if the game had been quit at once.
    void winBonus(int world, int bonus);

    /// Scrolls the map to an object and taps it.
    void tapOnMap(std::string_view name);

    /// Waits for that popup to be up and at rest.
    void awaitPopup(KameraMovement::PopupState state);
};

/// The object name of the running map's chest with that number.
std::string chestName(int bonus);

bool figureStandsAt(std::string_view pathPoint);

inline const std::string& textOf(std::string_view path) {
    return find(path).get<TextLabel>().text;
}

}  // namespace menus
