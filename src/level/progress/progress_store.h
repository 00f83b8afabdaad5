#pragma once

#include "level/neighbours.h"
#include "level/progress/records.h"
#include "level/progress/world_set.h"

namespace level {

/// The player's progress and belongings, and the cursors that say what is played next. Everybody reads and writes the
/// fields directly; whoever changes a stored one calls its `store...` operation, which also saves.
class StagesParser : public Behaviour {
public:
    static void describe(Type<StagesParser>& type);
    static Ref<StagesParser> Instance() { return cachedOrFound(instance); }

    // Levels and worlds.

    static inline std::array<std::string, kLevelCount> allLevels;  ///< See `LevelRecord`.
    static inline std::array<int, kLevelCount> StarsPoNivoima{};   ///< Stars by level.
    static inline std::vector<Set> SetsInGame;
    static inline int totalSets = kWorldCount;
    static inline int totalStars = 0;       ///< Stars that can be had.
    static inline int currentStarsNEW = 0;  ///< Stars held.
    /// "Highest level on the island": its last stage won, from 1, or 0.
    static inline std::array<int, kWorldCount> maxLevelNaOstrvu{};
    static inline std::array<bool, kWorldCount> unlockedWorlds{true};
    static inline std::array<bool, kWorldCount> openedButNotPlayed{};  ///< The overview has yet to show it opening.
    static inline int lastUnlockedWorldIndex = 0;
    static inline bool isJustOpened = false;  ///< The last result opened a world.
    /// "Not the required stars, back to the levels": the last result opened no world.
    static inline bool NemaRequiredStars_VratiULevele = false;
    static inline int zadnjiOtkljucanNivo = 0;  ///< "Last unlocked level": the stage, from 1, for the map to animate.

    static LevelRecord record(int slot) { return LevelRecord::parse(allLevels.at(slot), slot); }
    static void setRecord(int slot, int stars, int points);
    static void storeLevels();

    /// Opens a level, in memory, if it is locked, and tells whether it was.
    static bool openLevel(int slot);

    /// Whether the stars suffice for a world (from 0) and the last level of the one before it is won.
    static bool worldEarned(int world);

    /// Whether the cursors stand on the level that ends the game.
    static bool atLastLevel();

    static void RecountTotalStars();

    /// Stores the level records and figure positions of a new install, and closes all worlds but one.
    static void resetLevels();

    // Bonus levels.

    static inline std::string bonusLevels;  ///< See `BonusRecords`.
    static inline bool bonusLevel = false;  ///< The level being played is one.
    static inline int bonusID = 0;          ///< From 1 to 4.
    static inline std::string bonusName;

    static BonusState bonusState(int world, int id) { return BonusRecords::parse(bonusLevels).at(world, id); }
    static void storeBonusState(int world, int id, BonusState state);

    // Cursors.

    static inline int currSetIndex = 0;    ///< The world, from 0.
    static inline int currentWorld = 1;    ///< The world, from 1.
    static inline int currStageIndex = 0;  ///< The stage within the world, from 0.
    static inline int currentLevel = 1;    ///< The level's number over all worlds.
    /// "Current level on the island": the stage, from 1, where the map's figure stands.
    static inline std::array<int, kWorldCount> trenutniNivoNaOstrvu{1, 1, 1, 1, 1, 1};
    static inline int nivoZaUcitavanje = 0;  ///< "Level to load": a build index.
    static inline int worldToFocus = 0;
    static inline Vec3 pozicijaMajmuncetaNaMapi{0};  ///< "The little monkey's position on the map".
    static inline bool bossStage = false;
    static inline bool dodatnaProveraIzasaoIzBonusa = false;  ///< A bonus level was left from its pause popup.
    static inline bool vratioSeNaSvaOstrva = false;           ///< "Came back to all the islands".
    static inline bool nemojDaAnimirasZvezdice = false;       ///< "Do not animate the stars".

    /// Sets and stores an entry of `trenutniNivoNaOstrvu`.
    static void storeFigureStage(int world, int stageNumber);

    // Currencies and power-ups. Prices and rewards are in coins.

    static inline int currentMoney = 0;
    static inline int currentBananas = 0;
    static inline int currentPoints = 0;  ///< The sum of the levels' best scores.
    static inline int bananaCost = 2000;
    static inline int powerup_doublecoins = 0;
    static inline int powerup_magnets = 0;
    static inline int powerup_shields = 0;
    static inline int cost_doublecoins = 250;
    static inline int cost_magnet = 100;
    static inline int cost_shield = 500;
    static inline int LoginReward = 1000;
    static inline int watchVideoReward = 1000;

    static int& stockOf(PowerUp powerUp);
    static int costOf(PowerUp powerUp);

    // These add an amount, negative to spend, and store the total.
    static void addMoney(int amount);
    static void addBananas(int amount);
    static void addPoints(int amount);

    static void storeMoney() { addMoney(0); }
    static void storePowerUps();
    /// Adds to a stock, which stops at the largest int as the shop's does, and stores the stocks.
    static void addPowerUps(PowerUp powerUp, int amount);

    /// Counts a label on by `kolicina` (the amount) in ten steps, then shows the coins held.
    static Routine moneyCounter(int kolicina, Ref<TextLabel> moneyText, bool hasOutline);

    // The outfit. An index of -1 is none.

    static inline int glava = -1;                             ///< Head: the hat.
    static inline int majica = -1;                            ///< The shirt.
    static inline int ledja = -1;                             ///< Back: the backpack.
    static inline Color bojaMajice = kWhite;                  ///< The shirt's colour.
    static inline bool imaUsi = true;                         ///< The ears show.
    static inline bool imaKosu = true;                        ///< The hair shows.
    static inline std::string svekupovineGlava;               ///< "All purchases": a "0#" or "1#" for each hat.
    static inline std::string svekupovineMajica;              ///< The same for shirts.
    static inline std::string svekupovineLedja;               ///< The same for backpacks.
    static inline bool obucenSeLogovaoNaDrugojSceni = false;  ///< Logged in elsewhere: the outfit is to be re-applied.

    /// "The shop's part of comparing scores": puts the outfit above on the shop and its figure.
    void ShopDeoIzCompareScores();

    // The first run, tips and language.

    static constexpr int kLastTutorialStage = 3;

    static inline int odgledaoTutorial = 0;                ///< "Has watched the tutorial": its stage, from 0.
    static inline int otvaraoShopNekad = 0;                ///< "Has ever opened the shop", from 0 to 2.
    static inline int loadingTip = -1;                     ///< A beginner's tip from 1 to 3, or else a random one.
    static inline std::vector<std::string> LoadingPoruke;  ///< Loading messages: the tips.
    static inline std::vector<int> RedniBrojSlike;         ///< The number of each tip's picture.
    static inline int jezikPromenjen = 0;                  ///< "Language changed": 1 once one was chosen.
    static inline std::string languageBefore;

    static void storeTutorial();

    /// "Load the loading messages": appends the chosen language's tips to the two lists.
    static void UcitajLoadingPoruke();

    /// Empties the two lists first.
    static void reloadTips();

    // State.

    static inline bool stagesLoaded = false;  ///< The boot scene may be left.
    static inline bool saving = false;        ///< A result has been stored.
    static inline bool internetOn = false;
    static inline int ServerUpdate = 0;  ///< 1 after a change of currencies, rewards or language.

    Routine checkInternetConnection();

    /// "Erase the progress on log-out". The timers and the tutorial stage are kept.
    void ObrisiProgresNaLogOut();

    /// "Switch the loading off": hides the waiting overlay.
    static void UgasiLoading();

    // The older form of progress: star counts in an XML file.

    void CallLoad() { startRoutine("LoadStages", LoadStages()); }
    void CallSave() { startRoutine("SaveStages", SaveStages()); }

private:
    void onCreate() override;
    static void loadBelongings();
    static void loadLevels();
    static void loadBonusLevels();
    static void loadWorlds();
    static void openEarnedWorlds();
    Routine LoadStages();
    Routine SaveStages();

    static inline Ref<StagesParser> instance;
    static inline std::vector<std::string> surplusLevels;  ///< Stored records beyond the last level.
};

}  // namespace level
