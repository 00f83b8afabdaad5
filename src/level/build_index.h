#pragma once

/// Places in assets/scenes/build_list.xml.
namespace level {

inline constexpr int kMainMenuScene = 1;
inline constexpr int kLoadingScene = 2;
inline constexpr int kOverviewScene = 3;
inline constexpr int kFirstMapScene = 4;
inline constexpr int kFinalScene = 18;

/// The level map of a world counted from 0.
constexpr int mapScene(int world) {
    return kFirstMapScene + world;
}

}  // namespace level
