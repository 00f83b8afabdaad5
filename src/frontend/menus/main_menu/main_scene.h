#pragma once

#include "frontend/menus/common.h"
#include "frontend/shop/shop.h"
#include "frontend/shop/swipe_lists.h"
#include "level/interface/picking.h"

namespace menus {

/// The home screen and its panels. A tap is a press and a release on the same object, whose name is the command.
/// Commands do not ask which panel is open: an open panel stops rays, and a closed one waits out of view.
class MainScene : public Behaviour {
public:
    static void describe(Type<MainScene>& type);

    // Nothing assigns these: there is no service to log in to.
    static inline Ref<Object> LeaderBoardInvite;
    static inline Ref<Object> SocialLogIn;

    // Settings and leaderboard ("prikazi": show; "aktiviraj", "deaktiviraj": switch a swipe list on, off).

    void PrikaziSettings();
    void PrikaziJezike();  ///< "Show the languages".
    void AktivirajSettings() { shop::ObjSettingsTabs::switchList(true); }
    void DeaktivirajSettings() { shop::ObjSettingsTabs::switchList(false); }
    void AktivirajLanguages() { shop::ObjLanguages::switchList(true); }
    void DeaktivirajLanguages() { shop::ObjLanguages::switchList(false); }
    void AktivirajLeaderboard() { shop::ObjLeaderboard::switchList(true); }
    void DeaktivirajLeaderboard() { shop::ObjLeaderboard::switchList(false); }
    void OcistiLeaderboard();  ///< "Clean": hides the player's mark in every row.

    /// Back to the first level and the first world. Belongings, bonus chests and tutorials stay.
    void ResetProgress();
    void ResetTutorials();

    // Language.

    /// "Change the flag": chooses and stores the language with that number.
    void PromeniZastavu(int BrojZastave);

    /// "Change the flag by the name": brings flag and texts in line with a language that was set elsewhere.
    void PromeniZastavuNaOsnovuImena();
    void PrevediTekstove();  ///< "Translate the texts".

private:
    enum class SettingsView { Rows = 1, LanguagesFromRows, LanguagesFromFlag };

    /// Places in `SettingsObjects`.
    enum Row { kMusicRow = 1, kSoundRow, kResetProgressRow, kResetTutorialsRow };

    struct Command;

    // main_scene.cpp
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void goBack();
    void press();
    void release();
    void dispatch(const std::string& name);
    void play();
    Routine otvoriSledeciNivo();  ///< "Open the next level".
    void quit();
    void openFreeCoins() { outfitShop().open(shop::kFreeCoinsTab); }
    void openWardrobe() { outfitShop().open(shop::kCustomiseTab); }
    static shop::ShopManagerFull& outfitShop() { return *shop::ShopManagerFull::ShopObject; }

    // settings.cpp
    void openSettings();
    void openLanguagesFromFlag();
    void openLanguagesFromRows();
    void stepBackInSettings();
    void makeRoomForBackArrow();
    void bringBackHomeButtons();
    void closeLeaderboard();

    template <void (*toggle)()>
    void flip() {
        toggle();
        showSwitches();
    }

    void showSwitches();
    void tapResetProgress();
    void tapResetTutorials();
    void markDone(Row row);
    std::vector<Object*> leaderboardRows() const;

    // language.cpp
    void chooseLanguage(int number);
    void markLanguage(int number, bool marked);
    void applyLanguage();
    void checkLanguageChange();

    // rewards.cpp
    static void storeTimers();
    void tapCollect();
    void collectDay(int day);
    void showCoins();
    void DelayZaOdbrojavanje();  ///< Starts the count-up, after its delay.
    void SkloniCoinsReward();    ///< "Skloni": put away.
    void MysteryBox();
    void SkloniDailyRewardsPosleMysteryBox();
    void UgasiMysteryBox();  ///< "Ugasi": switch off.
    void collectChest();

    std::vector<Ref<Object>> SettingsObjects;  ///< The settings rows.
    std::vector<Ref<Object>> steppedAside;     ///< Home buttons hidden under the settings panel's back arrow.
    Ref<Object> home;
    Ref<Object> settingsPanel;
    Ref<Object> leaderboard;
    Ref<Object> dailyPanel;
    Ref<Object> coinsReward;

    bool SettingsOtvoren = false;  ///< "Otvoren": open.
    bool LeaderboardOtvoren = false;
    SettingsView SettingState = SettingsView::Rows;
    int selectedLanguage = 0;                  ///< The marked row's number; 0 for none.
    std::string jezikPreUlaskaUPromenuJezika;  ///< The language when the list was opened.
    int dailyReward = 0;                       ///< Coins of the day collected last.

    std::string clickedItem;
    Vec2 pressPoint{0};
    PressFeedback feedback;
};

}  // namespace menus
