#pragma once

#include "frontend/menus/map/chest_name.h"
#include "frontend/menus/map/chest_reward.h"
#include "frontend/menus/map/map_camera.h"
#include "frontend/menus/map/map_frame.h"
#include "level/interface/popup.h"

namespace menus {

/// "Camera movement": the controller of a world's level map, which shows `StagesParser::currSetIndex`. It draws the
/// cards, walks the figure to what is tapped, runs the popups and sends the player into a level.
class KameraMovement : public Behaviour {
public:
    enum PopupState {
        kNoPopup,
        kMissionPopup,
        kUnlockPopup,
        kEmptyPopup,  ///< Nothing enters it.
        kVideoPopup,
        kShop,
        kShopTutorial,  ///< Nothing enters it.
        kRewardPopup,
        kShopVideo,  ///< Nothing enters it.
        kAwaitingVideo,
    };

    static void describe(Type<KameraMovement>& type);

    static inline int makniPopup = kNoPopup;  ///< "Remove the popup": which one the back key would close.

    /// Redraws everything from the progress store, or leaves when the world is no longer open.
    void RefreshScene();

    /// For a video service to call with 1 when a video has been watched.
    void WatchVideoCallback(int value);

    /// "Show him the customising": shows the shop tutorial's pointer.
    Routine PokaziMuCustomize();

    Routine PlayAndWaitForAnimation(bool load, int buildIndex);
    void UvecavajBrojac();  ///< "Raise the counter".

private:
    enum class Errand { Level, Chest, Television };

    // level_map.cpp
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override { skipMapBehindShop(); }
    void changeLanguage();
    /// "A small delay before the shop's part of comparing scores is called".
    void MaliDelayPreNegoDaSePozoveCompareScoresShopDeo();
    void openPopup(Popup& popup, PopupState state);
    void closePopup(Popup& popup);
    bool mapIsFree() const;
    void UcitajOstrvo(std::string scene);  ///< "Load the island": leaves the map for that scene.
    Routine closeDoorAndPlay();
    static int world() { return StagesParser::currSetIndex; }
    static Set& worldSet() { return StagesParser::SetsInGame.at(world()); }

    // commands.cpp
    void runCommand(const std::string& name);
    void goBack();

    // cards.cpp
    void InitLevels();
    void drawCard(int level, int stars, bool bursting);
    void placeFigure();
    void tapCard(const std::string& name);
    void chooseLevel(int level);
    void cancelMission();
    void playMission();
    void ocistiMisije();  ///< "Clear the missions".
    Object& missionBoard() const;

    // walk.cpp. An index into the path is -1 for a point that it does not have.
    int GetMapLevelIndex(int level) const;
    int GetWatchVideoIndex(int television) const;
    void startWalk(Errand errand, int destination);
    void resumeWalk();
    void stopWalk();
    void standStill();
    Routine KretanjeMajmunceta();  ///< "The little monkey's movement".
    Routine followPath(float brzina);
    Routine walkTo(Vec3 point, float brzina);
    Routine walkChestSteps(Ref<Object> chest, bool towardsChest, float brzina);
    void stepTowards(Vec3 point, float brzina);
    static bool standsAtChest() { return !nearlyEqual(StagesParser::pozicijaMajmuncetaNaMapi, Vec3(0)); }

    // chests.cpp
    void drawChests();
    Ref<Object> pronadjiKovceg(std::string_view name) const;  ///< "Find the chest".
    void tapChest(const std::string& name);
    void payForGate();
    void goToChest(Object& chest, const ChestName& name);
    Routine enterBonusLevel();
    bool returnToChest();
    void openChest(Object& chest, int bonus);
    void PozoviRewardPopup();  ///< "Call the reward popup".
    void collectReward();
    Object& rewardBlocker() const;

    // televisions.cpp
    void hideWatchedTelevisions();
    void tapTelevision(const std::string& name);
    void offerVideo();
    void acceptVideo();
    void declineVideo();
    void showVideoReward();
    Object& videoBoard() const;

    // shop.cpp
    static bool cardShopIsOpen();
    void openCardShop(Routine opening);
    void openShop(int tab);
    void tapShopButton();
    void closeShop(void (*sound)());
    void skipMapBehindShop() const;  ///< The shop fills the screen, so the map need not be drawn.
    void tapInShop(const std::string& name);
    void continueShopTutorial();
    void endShopTutorial();
    void prebaciStrelicuNaItem();  ///< "Move the arrow to the item".

    // Set by the scene.
    Ref<Object> doleLevo, doleDesno, goreLevo, goreDesno;  ///< The corners, as in `MapCamera`.
    Ref<Object> izmedjneTacke;                             ///< "Points in between": the path, in walking order.
    std::vector<Ref<Object>> BonusNivoi;                   ///< Bonus levels: the chests.
    std::vector<Ref<Object>> Televizori;                   ///< Televisions; a name ends in its number.
    Ref<Object> TutorialShopPrefab;

    MapFrame frame;
    MapCamera view;
    TapGesture gesture{80};
    PressFeedback pressedButton;
    Popup missionPopup, unlockPopup, videoPopup, rewardPopup;
    ChestReward reward;
    Ref<Object> TutorialShop;
    bool leaving = false;  ///< The door is closing: nothing else may be chosen any more.

    int zadnjiOtkljucanNivo_proveraZaBonus = 0;  ///< The last open card: chests after it are out of reach.
    int levelName = 0;                           ///< The level that the figure is sent to.
    int angleIndex = 0;

    Ref<Object> holderMajmun;  ///< "Monkey holder": what moves.
    Ref<Object> majmun;        ///< The monkey: what turns.
    int monkeyCurrentLevelIndex = 0;
    int monkeyDestinationLevelIndex = 0;
    bool kretanjeDoKovcega = false;  ///< The walk leads to a chest.
    Ref<Object> trenutniKovceg;      ///< "Current chest": that chest.
    Ref<Object> kovcegNaPocetku;     ///< "Chest at the start": the one where the figure stands.
    bool televizorNaMapi = false;    ///< The walk ends at a television.
    bool televizorIzabrao = false;   ///< That television was tapped, not just met.
    bool prejasiTelevizor = false;   ///< "Ride past the television".
};

}  // namespace menus
