/*
 * Runs the home screen: it sets up the scene, turns taps into commands and leaves for the next
 * scene. A press notes the object under the pointer, and the release passes its name to dispatch
 * if it ends on the same object and was no swipe. Dispatch looks the name up in a table of
 * methods, then tries day cards and language numbers, and hands whatever is left to the outfit
 * shop. The open flags and the settings view, shared with the panels' methods, decide what Escape
 * does.
 */
#include "frontend/menus/main_menu/main_scene.h"

#include "frontend/menus/sound_switches.h"
#include "level/build_index.h"
#include "level/interface/door.h"
#include "level/loading/curtain.h"
#include "level/progress/progress_store.h"
#include "level/sound/sound_bank.h"
#include "level/texts/language_manager.h"

namespace menus {
namespace {

constexpr float kCurtainDelay = 0.25f;  ///< Seconds.
constexpr float kLeavingTime = 1.1f;    ///< Seconds.
constexpr float kPressedScale = 1.2f;

constexpr std::string_view kGrowingButtons[] = {"NekoDugme",         "ButtonSettings", "ButtonLeaderboard",
                                                "Custumization",     "FreeCoins",      "4 Reset Progres",
                                                "5 Reset Tutorials", "6 Log Out",      "Button_CheckOK"};

}  // namespace

// One row of the table in dispatch: an object's name, the method it runs and whether a click is
// heard. A null method makes a button that only clicks.
struct MainScene::Command {
    enum Click { kSilent, kClicks };

    std::string_view name;
    void (MainScene::*action)();

    /// The click follows the action, so that it is heard when sound is switched on and not when it is switched off.
    Click click = kClicks;
};

void MainScene::describe(Type<MainScene>& type) {
    type.field("SettingsObjects", &MainScene::SettingsObjects);
    type.operation("PrikaziSettings", &MainScene::PrikaziSettings);
    type.operation("AktivirajLeaderboard", &MainScene::AktivirajLeaderboard);
    type.operation("OcistiLeaderboard", &MainScene::OcistiLeaderboard);
    type.operation("PromeniZastavuNaOsnovuImena", &MainScene::PromeniZastavuNaOsnovuImena);
}

// The panels are looked up here, ahead of onStart, which can already translate texts on them
// through PromeniZastavu.
void MainScene::onCreate() {
    home = find("Home Scena Interface");
    settingsPanel = find("Settings i Language Scena");
    leaderboard = find("Leaderboard Scena");
    dailyPanel = find("DailyReward");
    coinsReward = find("CoinsReward");
}

void MainScene::onStart() {
    if (const Ref<Loading> curtain = Loading::Instance()) {
        startRoutine(curtain->UcitanaScena(Camera::main(), Loading::kOnMainMenu, kCurtainDelay));
    }
    // Without a stored choice the flag, the marks and the texts are left as the scene has them.
    if (prefs().has("JezikPromenjen")) PromeniZastavu(languageNumber(LanguageManager::chosenLanguage));
    playMusic(PlaySounds::Play_BackgroundMusic_Menu);
    showSwitches();
    shop::ShopManagerFull::AktivanTab = shop::kNoTab;
    // The exchange clears the flag as it reads it, so the shop's part runs once and not at each
    // return to the menu.
    if (std::exchange(StagesParser::obucenSeLogovaoNaDrugojSceni, false)) {
        StagesParser::Instance()->ShopDeoIzCompareScores();
    }
}

void MainScene::onUpdate() {
    if (input().released(Key::Escape)) goBack();
    if (input().pressed()) press();
    if (input().released()) release();
}

// Closes one thing at a time, in this order: settings, shop, leaderboard. Only with all three
// closed does Escape quit the game.
void MainScene::goBack() {
    if (SettingsOtvoren) {
        const bool waiting = find("Loading Buffer HOLDER").child(0).active();
        // While the waiting overlay is up, Escape cannot close the settings rows; the language
        // views can still be left.
        if (SettingState != SettingsView::Rows || !waiting) stepBackInSettings();
    } else if (shop::ShopManagerFull::otvorenShop) {
        outfitShop().SkloniShop();
    } else if (LeaderboardOtvoren) {
        closeLeaderboard();
    } else {
        quit();
    }
}

void MainScene::press() {
    const Ref<Object> pressed = pickObject();
    clickedItem = pressed ? pressed->name() : "";
    pressPoint = input().pointer();
    // Nothing under the pointer gives an empty name, which is not in the list, so the reference is
    // not followed when it is null.
    if (std::ranges::count(kGrowingButtons, clickedItem) > 0) feedback.press(*pressed, kPressedScale);
}

void MainScene::release() {
    // Comes before any check, so that the button regains its size even if the release turns out to
    // be a swipe or ends elsewhere.
    feedback.release();
    const std::string pressed = std::exchange(clickedItem, "");
    // Movement counts as a swipe only while the settings are open, where the lists are swiped.
    const bool swiped = SettingsOtvoren && swipedFrom(pressPoint);
    const Ref<Object> released = pickObject();
    if (!swiped && endsOnPressed(released, pressed, pressPoint)) dispatch(released->name());
}

void MainScene::dispatch(const std::string& name) {
    static constexpr Command kCommands[] = {
        {"Play", &MainScene::play},
        {"Exit Button", &MainScene::quit},
        {"FreeCoins", &MainScene::openFreeCoins},
        {"Custumization", &MainScene::openWardrobe},
        {"ButtonMusic", &MainScene::flip<toggleMusicWithChime>, Command::kSilent},
        {"ButtonSound", &MainScene::flip<toggleSoundWithChime>, Command::kSilent},
        {"ButtonSettings", &MainScene::openSettings, Command::kSilent},
        {"Zastava", &MainScene::openLanguagesFromFlag},
        {"BackButtonSettings", &MainScene::stepBackInSettings},
        {"BackButtonLeaderboard", &MainScene::closeLeaderboard},
        {"1 Language", &MainScene::openLanguagesFromRows},
        {"2 Music", &MainScene::flip<toggleMusic>},
        {"3 Sound", &MainScene::flip<toggleSound>},
        {"4 Reset Progres", &MainScene::tapResetProgress},
        {"5 Reset Tutorials", &MainScene::tapResetTutorials},
        {"ButtonCollect", &MainScene::tapCollect},
        {"Kovceg", &MainScene::collectChest},
        {"6 Log Out", nullptr},
        {"Social Invite", nullptr},
        {"NekoDugme", nullptr},
    };
    constexpr std::string_view kDayPrefix = "Day ";

    // The whole name has to match, and the table goes first, so a listed name such as "1 Language"
    // never reaches the number parsing below.
    if (const auto* command = std::ranges::find(kCommands, name, &Command::name); command != std::end(kCommands)) {
        if (command->action) (this->*command->action)();
        if (command->click == Command::kClicks) playSound(PlaySounds::Play_Button_OpenLevel);
    } else if (name.starts_with(kDayPrefix)) {
        // Only the character after the prefix is read: "Day 6 - Magic Box" gives 6. If it is no
        // digit the day becomes 0, which collectDay turns down.
        collectDay(parseInt(name.substr(kDayPrefix.size(), 1)).value_or(0));
        playSound(PlaySounds::Play_Button_OpenLevel);
    } else if (const std::optional<int> language = parseInt(name)) {
        // Language rows are named by their bare number, so "3" chooses language 3.
        chooseLanguage(*language);
    } else {
        outfitShop().tap(name);
    }
}

void MainScene::play() {
    // The timers are stored while this scene is still there; the load follows after kLeavingTime.
    storeTimers();
    closeDoor(find(kDoorPath));
    startRoutine(otvoriSledeciNivo());
    setEnabled(false);  // Nothing more is tapped while the door closes.
}

Routine MainScene::otvoriSledeciNivo() {
    co_await seconds(kLeavingTime);
    // Until the tutorial has been seen, play leads through the loading scene; afterwards it leads
    // to the first map, with set 0 and world 1 as the same place counted from 0 and from 1.
    if (StagesParser::odgledaoTutorial == 0) {
        StagesParser::loadingTip = 1;
        scenes().load(kLoadingScene);
    } else {
        StagesParser::currSetIndex = 0;
        StagesParser::currentWorld = 1;
        StagesParser::vratioSeNaSvaOstrva = true;
        scenes().load(mapScene(0));
    }
}

void MainScene::quit() {
    game().requestQuit();
}

}  // namespace menus
