/*
 * Runs a menu where the release does the work: onUpdate() picks the object under it and act()
 * chooses by that object's name. onCreate() docks the corners and looks up what the other methods
 * use, so it has to come before onStart() shows the stored flag. The strip of flags has its state
 * in `LanguagesAktivan`, which setStripOpen() sets and the delayed PrikaziZastave() reads again. A
 * chosen flag is shown, closes the strip and goes into the preferences.
 */
#include "frontend/menus/legacy/corner_menu.h"

#include "frontend/menus/legacy/docking.h"
#include "frontend/menus/sound_switches.h"
#include "frontend/shop/card_shop.h"
#include "level/build_index.h"
#include "level/interface/picking.h"
#include "level/progress/progress_store.h"
#include "level/sound/sound_bank.h"
#include "level/texts/text_effects.h"

namespace menus {
namespace {

constexpr float kHolderZ = -0.05f;

constexpr std::string_view kStripClip = "MainLanguageFlagsShow";
constexpr float kHidingSpeed = -1.5f;
constexpr float kFlagDelay = 0.5f;  ///< Seconds.
constexpr float kSlideStep = 0.5f;

// How far left of an arrow the flags stand when that arrow stops moving them.
constexpr float kLeftArrowReach = 9;
constexpr float kRightArrowReach = 3.5f;

/// "Language text": the letters of each flag, from flag 1.
constexpr std::string_view JezikTekst[] = {"RU", "GR", "CH",  "ENG", "ESP", "SRB", "SVD",
                                           "IT", "FR", "POR", "AR",  "CRO", "KO",  "JPN"};

constexpr std::string_view kChimingButtons[] = {"MainButtonLeaderboard",
                                                "MainButtonResetProgress",
                                                "MainButtonResetTutorial",
                                                "MainLeaderboardArrow",
                                                "ButtonLanguage",
                                                "ButtonFreeCoins",
                                                "ButtonShop",
                                                "ButtonNews"};

// Flags count from 1 to 14, so the 0 that stands for no stored flag is refused.
bool isFlag(int number) {
    return number >= 1 && number <= std::ssize(JezikTekst);
}

}  // namespace

void MainMenuManageFull::onCreate() {
    // "Gornji", "donji": upper, lower. "Levi", "desni": left, right. "Ugao": corner.
    dock("HolderGornjiDesniUgaoDugmici", kTopRight, kHolderZ);
    dock("HolderGornjiLeviUgaoDugmici", kTopLeft, kHolderZ);
    dock("HolderDonjiDesniUgaoDugmici", kBottomRight, kHolderZ);
    dock("HolderDonjiLeviUgaoDugmici", kBottomLeft, kHolderZ);

    dugmeMuzika = Switch("ButtonMusic", "ButtonMusicOff");
    dugmeSound = Switch("ButtonSound", "ButtonSoundOff");
    Languages = find("HolderLanguageFlagsMove").get<ClipPlayer>();
    TrenutnaZastava = find("TrenutniJezik").get<Sprite>();
    TextJezik = find("Text2letters");
    Zastave = find("Zastave");
    Zastave->setActive(false);
    // Static, so it outlives this menu and may still be true from the last time; the strip starts
    // closed.
    LanguagesAktivan = false;
}

void MainMenuManageFull::onStart() {
    find("RuvodiRedovar").get<Animator>().play("Idle Main Screen");
    startMusicAndShowSwitches();
    BrojZastave = prefs().getInt("LanguageFlag");
    // A stored number out of range is passed over, and the flag set in the scene stays.
    if (isFlag(BrojZastave)) showFlag(BrojZastave);
}

void MainMenuManageFull::onUpdate() {
    // While the card shop is open, the back key is its own.
    if (input().released(Key::Escape) && !shop::ShopManager::otvorenShop) game().requestQuit();
    if (!input().released()) return;
    if (const Ref<Object> released = pickObject()) act(*released);
}

void MainMenuManageFull::act(const Object& button) {
    constexpr std::string_view kFlagPrefix = "Flag";
    const std::string& name = button.name();
    const float flagsLeftOfButton = button.position().x - Zastave->position().x;
    if (std::ranges::count(kChimingButtons, name) > 0) playSound(PlaySounds::Play_Button_SoundOn);

    if (name == "ButtonMusic") {
        toggleMusicWithChime();
        dugmeMuzika.showFace(PlaySounds::musicOn);
    } else if (name == "ButtonSound") {
        toggleSoundWithChime();
        dugmeSound.showFace(PlaySounds::soundOn);
    } else if (name == "MainLeaderboardArrow") {
        LeaderBoardAktivan = !LeaderBoardAktivan;
    } else if (name == "ButtonLanguage") {
        setStripOpen(!LanguagesAktivan);
    } else if (name == "MainPlayButton") {
        playSound(PlaySounds::Play_Button_Play);
        startRoutine(otvoriSledeciNivo());
    } else if (name == "MainLanguageSlideLevo") {
        // With the arrow at 4 and the flags at -4.5 the gap is 8.5, so they move to -5; the gap is
        // then 9 and they stop.
        if (flagsLeftOfButton < kLeftArrowReach) Zastave->setX(Zastave->position().x - kSlideStep);
    } else if (name == "MainLanguageSlideDesno") {
        if (flagsLeftOfButton > kRightArrowReach) Zastave->setX(Zastave->position().x + kSlideStep);
    } else if (name.starts_with(kFlagPrefix)) {
        // "Flag12" gives 12; a name with no number gives 0, which chooseFlag() ignores.
        chooseFlag(parseInt(name.substr(kFlagPrefix.size())).value_or(0));
    } else {
        // Takes each name not matched above, so a new button needs its branch before this one.
        openShop(name);
    }
}

// The number must pass isFlag() first, as both callers see to, because it indexes the letters.
// Flag 4 takes its picture from "Flag4Referenca" and shows "ENG".
void MainMenuManageFull::showFlag(int number) const {
    TrenutnaZastava->image = find(fmt::format("Flag{}Referenca", number)).get<Sprite>().image;
    setText(*TextJezik, std::string(JezikTekst[number - 1]));
}

void MainMenuManageFull::chooseFlag(int number) {
    if (!isFlag(number)) return;
    showFlag(number);
    setStripOpen(false);
    prefs().setInt("LanguageFlag", number);
    prefs().save();
}

void MainMenuManageFull::setStripOpen(bool open) {
    LanguagesAktivan = open;
    // One clip serves both ways: played backwards, at one and a half times the speed, it closes
    // the strip.
    Languages->setClipSpeed(kStripClip, open ? 1 : kHidingSpeed);
    Languages->play(kStripClip);
    // Hidden at once either way; when opening, they come back after half a second, once the strip
    // has had time to slide out.
    Zastave->setActive(false);
    if (open) startRoutine(PrikaziZastave());
}

Routine MainMenuManageFull::PrikaziZastave() {
    co_await seconds(kFlagDelay);
    Zastave->setActive(LanguagesAktivan);  // The strip may have been closed again meanwhile.
}

Routine MainMenuManageFull::otvoriSledeciNivo() {
    co_await nextFrame();
    // A zero here sends the player through the loading scene with tip 1, any other value straight
    // to the overview.
    const bool beginner = StagesParser::odgledaoTutorial == 0;
    if (beginner) StagesParser::loadingTip = 1;
    scenes().load(beginner ? kLoadingScene : kOverviewScene);
}

}  // namespace menus
