#pragma once

#include "frontend/menus/map/map_frame.h"

namespace menus {

/// The controller of "All Maps": the six worlds as islands on a strip that scrolls sideways. Clouds hide the locked
/// ones, and a tap on an open one leads to its level map.
class AllMapsManageFull : public Behaviour {
public:
    static void describe(Type<AllMapsManageFull>& type);

    static inline int makniPopup = 0;  ///< "Remove the popup": 1 while one is up.

    /// Redraws everything from the progress store.
    void RefreshScene();

    /// "Write the number of levels": shows a world's progress, which its clouds have hidden.
    void IspisiBrojLevela(int index);

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    void InitWorlds();
    void openWorld(int index);
    void showLocks();
    void changeLanguage();

    // "Switch the islet on" and "off": the line of a lock that names the level to win.
    void UpaliOstrvce(int index) { showLockDetails(index, true); }
    void UgasiOstrvce(int index) { showLockDetails(index, false); }
    void showLockDetails(int index, bool shown);

    Routine AnimacijaOblakaOstrvo(int index);  ///< "The island's cloud animation".
    void UcitajOstrvo(int index);              ///< "Load the island".
    void leaveForMenu();

    void measureBounds();
    void scroll();
    void moveCameraTo(float x) const;

    Object& island(int index) const { return worlds->child(std::to_string(index)); }
    Object& clouds(int index) const { return worlds->child(fmt::format("HolderClouds{}", index)); }
    Object& lock(int index) const { return clouds(index).child("CloudsMove/AllMapsKatanac"); }

    Ref<Object> levo, desno;  ///< Left and right: the strip's ends.

    Ref<Object> worlds;
    MapFrame frame;
    TapGesture gesture{40};
    PressFeedback pressedButton;

    float viewSize = 0;      ///< The camera's size on screens as wide as 16:9 or wider.
    float levaGranica = 0;   ///< Left bound.
    float desnaGranica = 0;  ///< Right bound.
    float startX = 0;        ///< The pointer in the drag's previous frame.
    float pomerajX = 0;      ///< Displacement: the last drag frame's step, and then the glide's speed.
    bool moved = false;      ///< This press has dragged the strip.
    bool released = false;   ///< The strip glides.
    bool bounce = false;     ///< The glide has yet to meet an end.
};

/// Hands the closing event of a world's cloud clip on to the overview, with that world's number.
class OpeningClouds : public Behaviour {
public:
    static void describe(Type<OpeningClouds>& type);

private:
    void IspisiBrojLevela() { overview->IspisiBrojLevela(world); }

    Ref<AllMapsManageFull> overview;
    int world = 0;
};

}  // namespace menus
