#pragma once

#include "level/interface/picking.h"
#include "level/interface/popup.h"
#include "level/neighbours.h"
#include "level/texts/text_effects.h"

namespace level {

/// The running level, on "_GameManager" of the prefab level/interface: its counters and head-up display, every tap on
/// the interface, pausing, the result, and the way out.
class Manage : public Behaviour {
public:
    static void describe(Type<Manage>& type);
    static Ref<Manage> Instance() { return cachedOrFound(instance); }

    // This run's counters.
    static inline int points = 0;
    static inline int coinsCollected = 0;  ///< Banked only by a win.
    static inline int bananas = 0;         ///< Likewise.
    static inline int robot_walkKilled = 0, robot_flyKilled = 0, robot_rollKilled = 0;
    static inline int gorillasKilled = 0, fly_GorillasKilled = 0;
    static inline int koplje_GorillasKilled = 0;  ///< Spear gorillas.
    static inline int barrelsSmashed = 0;
    static inline int redDiamonds = 0, blueDiamonds = 0, greenDiamonds = 0;

    static inline Ref<TextLabel> pointsText;
    static inline Ref<TextMeshEffects> pointsEffects;
    static inline bool pauseEnabled = false;

    /// Raises and shows the score. A win settles the score, so add points before the event that may win.
    static void addPoints(int amount);

    /// Raises and shows the coins, and reports them to the coin mission.
    static void addCoins(int amount);

    /// Counts one enemy, barrel or diamond of a colour, and reports it to its mission; a diamond also to that for
    /// diamonds of any colour. A flying or spear gorilla is counted as a `Gorilla` by a call of its own.
    static void count(MissionKind kind);

    /// What one coin counts for.
    int coinValue() const { return PowerUp_doubleCoins ? 2 : 1; }

    void setPauseButtonEnabled(bool enabled) const;

    // The first of a win and a failure decides the level.
    void ShowWinScreen();
    void showFailedScreen();  ///< Restarts the level.
    void ShowKeepPlayingScreen();

    bool won() const { return hasWon; }

    /// Offers the three power-up cards for a few seconds.
    Routine showPickPowers();

    int starsGained = 0;
    Ref<TextLabel> coinsCollectedText;
    bool PowerUp_doubleCoins = false;
    float aktivnoVreme = 0;    ///< Active time: seconds of play.
    int keepPlayingCount = 1;  ///< The next revive's price in bananas. The offer is made only while it is 0.

private:
    /// What the back key does.
    enum class PopupState { None = 0, Rate = 1, KeepPlaying = 4 };

    struct TapCommand {
        std::string_view name;
        void (Manage::*run)();
        bool shrinks = true;  ///< While it is held.
    };
    static const TapCommand* findCommand(std::string_view name);

    // level_manager.cpp: start, clock and counters.
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void writeTexts();
    void fitDisplayToScreen();
    void startPlay();
    void dismissStartPrompt();
    void runClock();
    void CoinAdded();
    void RemoveFog();
    bool decided() const { return hasWon || leaving; }

    // taps.cpp
    void readKeys();
    void readPointer();
    void tap(Object& tapped);
    void closeTutorial(Object& tapped);
    void confirm();

    // power_cards.cpp
    void takeCard(PowerUp powerUp);
    bool& cardTaken(PowerUp powerUp);
    void DisappearPickPowers();
    void pustiAnimacijuBlinkanja();  ///< "Play the blinking animation" of the magnet's icon.
    void UgasiMagnet();              ///< "Switch the magnet off".

    // pause.cpp: the pause popup and the keep-playing offer.
    void togglePause();
    bool neDozvoliPauzu() const { return !pausePopup.isLowered(); }  ///< "Do not allow a pause".
    void resumePlay();
    void closePausePopup();
    void revive();
    void buyBanana();
    void closeRatePopup();
    Object& offer() const;
    void showAffordable() const;
    Routine animateButton(std::string_view button, std::string_view clip);
    Routine backToMenu();
    Routine restartLevel();
    Routine unPause();

    // exits.cpp
    void leaveFromPause();
    void restart();
    void mapAfterFailure();
    void homeAfterFailure();
    void mapAfterWin();
    void nextAfterWin();
    void restartAfterWin();
    void leaveFor(int buildIndex);
    Routine closeDoorAndPlay();

    // win_screen.cpp
    void openWinPopup();
    void settleScore();
    void giveStar(int star);
    void storeResult();
    Routine waitForStars();
    Routine waitForStars1();
    Routine WaitForSave();
    void OpaliPartikle();  ///< "Fire the particles".
    void UnlockWorld(int world);

    static inline Ref<Manage> instance;

    // Set by the scene.
    Ref<Object> cardHolder;
    std::vector<Ref<Object>> cards;  ///< By `PowerUp`.
    Ref<Object> coinMagnet;

    Ref<Camera> guiCamera;
    Ref<Object> goScreen;  ///< The start prompt's text.
    Ref<Object> winHolder;
    Ref<Object> loseHolder;
    Popup pausePopup, keepPlayingPopup, ratePopup;
    PopupState makniPopup = PopupState::None;  ///< "Take the popup away".

    glm::ivec2 fittedScreen{0};  ///< The screen size that the display is laid out for.
    bool threeMissions = false;

    std::string clickedItem;
    Vec2 pressPoint{0};
    PressFeedback pressedButton;

    bool pocniVreme = false;  ///< "Start the time": play has started.
    bool measureTime = true;
    size_t povecanaTezina = 0;  ///< "Raised difficulty": how often.
    /// "Bought": that card has been taken.
    bool kupljenDoubleCoins = false, kupljenMagnet = false, kupljenShield = false;
    bool hasWon = false;
    bool leaving = false;      ///< The door is closing.
    int pointsForDisplay = 0;  ///< The score that is shown and rated; `points` may hold the stored best instead.
    int pointsToBank = 0;      ///< What a new best adds to the stored total, once the result is stored.
};

}  // namespace level
