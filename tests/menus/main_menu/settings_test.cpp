/*
 * Works the settings panel, the language list, the two resets and the leaderboard rows, and checks
 * that the screen agrees with the preferences and with the static fields of StagesParser and
 * LanguageManager. Preferences written before open() test what the scene reads at its start.
 * Fields of StagesParser assigned after it stand for play that has happened since, which a reset
 * has to undo in memory as well as in storage.
 */
#include "frontend/menus/main_menu/main_scene.h"
#include "level/texts/label_box.h"
#include "level/texts/language_manager.h"
#include "level/texts/text_effects.h"
#include "menus/main_menu/menu_game.h"

namespace menus {
namespace {

// The image name serves as the number of the language: "4" after the fourth row was chosen, "0"
// while none has been.
std::string flag() {
    return std::string(findTagged("Zastava").get<Sprite>().image.name());
}

// Collects every marked row instead of stopping at the first, so a mark left behind on an earlier
// choice shows up as a second number. Rows are named from 1.
std::vector<int> markedLanguages() {
    std::vector<int> marked;
    for (int number = 1; number <= std::ssize(kLanguageCodes); ++number) {
        if (MenuGame::shows(fmt::format("Language Tabs/{}/Shop Tab Element Selected", number)))
            marked.push_back(number);
    }
    return marked;
}

TEST(Settings, BackFromTheLanguagesLeadsWhereTheyWereOpenedFrom) {
    MenuGame menu;
    menu.open();
    // Two ways into the same list: through the settings, where back returns to their rows, and
    // through the flag, where back returns to the home screen.
    menu.tap("ButtonSettings");
    menu.tap("1 Language");
    EXPECT_FALSE(menu.tappable("2 Music"));
    menu.pressBack();
    EXPECT_TRUE(menu.tappable("2 Music"));
    EXPECT_FALSE(menu.tappable("Language Tabs/2"));
    menu.pressBack();

    menu.tap("Zastava");
    EXPECT_TRUE(menu.tappable("Language Tabs/2"));
    EXPECT_FALSE(menu.tappable("2 Music"));
    menu.pressBack();
    EXPECT_TRUE(menu.tappable("Play"));
}

TEST(Settings, TheBackKeyWaitsForTheLoadingOverlay) {
    MenuGame menu;
    menu.open();
    menu.tap("ButtonSettings");
    // The overlay is switched on by hand, with nothing loading, so only its being active can hold
    // the back key off.
    find("Loading Buffer HOLDER").child(0).setActive(true);
    menu.pressBack();
    EXPECT_TRUE(menu.tappable("2 Music"));
}

TEST(Settings, ShowTheStoredSwitchesFromTheStart) {
    MenuGame menu;
    prefs().setInt("soundOn", 1);
    // The mark on a row means that the switch is off: with music at 0 the music row is marked, and
    // with sound at 1 the sound row is not.
    prefs().setInt("musicOn", 0);
    menu.open();
    EXPECT_FALSE(menu.sounds("BackgroundMusic_Menu"));
    EXPECT_TRUE(tryFind("ButtonMusic/Off"));
    EXPECT_TRUE(menu.shows("2 Music/Shop Tab Element Selected"));
    EXPECT_FALSE(menu.shows("3 Sound/Shop Tab Element Selected"));

    menu.tap("ButtonSettings");
    // One tap on the row has to start the music, clear its mark and update the button on the home
    // screen together.
    menu.tap("2 Music");
    EXPECT_TRUE(menu.sounds("BackgroundMusic_Menu"));
    EXPECT_FALSE(tryFind("ButtonMusic/Off"));
    EXPECT_FALSE(menu.shows("2 Music/Shop Tab Element Selected"));
}

TEST(Settings, ASwipeThatEndsOnTheRowItBeganOnResetsNothing) {
    MenuGame menu;
    prefs().setInt("TotalPoints", 700);
    menu.open();
    menu.tap("ButtonSettings");
    const Vec2 row = *driver::findTapPoint("4 Reset Progres");
    driver::drag(row, row + Vec2(0, 40), 0.2f);
    // Without this the test would prove nothing: had the finger left the row, no reset would be
    // expected anyway.
    ASSERT_EQ(driver::objectAt(row + Vec2(0, 40))->name(), "4 Reset Progres");
    EXPECT_EQ(prefs().getInt("TotalPoints"), 700);
}

TEST(Languages, OnlyTheChosenRowIsMarkedAndItsTextsAndTipsAreLoaded) {
    MenuGame menu;
    menu.open();
    EXPECT_EQ(flag(), "0");
    menu.tap("Zastava");
    EXPECT_THAT(markedLanguages(), testing::IsEmpty());

    menu.tap("Language Tabs/3");
    EXPECT_THAT(markedLanguages(), testing::ElementsAre(3));
    // A copy, because the next choice replaces the tips.
    const std::vector<std::string> spanishTips = StagesParser::LoadingPoruke;
    menu.tap("Language Tabs/4");
    // Choosing the current language again must neither unmark its row nor add its tips a second
    // time, which the size comparison below would reveal.
    menu.tap("Language Tabs/4");
    EXPECT_THAT(markedLanguages(), testing::ElementsAre(4));
    EXPECT_EQ(flag(), "4");
    EXPECT_EQ(prefs().getText("choosenLanguage"), "_ru");
    EXPECT_EQ(menu.text("TextLanguage"), "Язык");
    EXPECT_EQ(StagesParser::LoadingPoruke.size(), spanishTips.size());
    EXPECT_NE(StagesParser::LoadingPoruke, spanishTips);
}

TEST(Languages, EveryLabelFitsItsBoxInEveryLanguage) {
    MenuGame menu;
    prefs().setFloat("VremeBrojaca", 0);
    menu.open();
    for (int number = 1; number <= std::ssize(kLanguageCodes); ++number) {
        // Called directly so that changing the language needs no panel to be open and no wait
        // between languages.
        find("Main Camera").get<MainScene>().PromeniZastavu(number);
        for (const char* root : {"Home Scena Interface", "Panels"}) {
            find(root).forTree([&](const Object& object) {
                if (!object.tryGet<TextMeshEffects>()) return;
                TextLabel& label = object.get<TextLabel>();
                EXPECT_FALSE(LabelBox(label).tooWide(1.01f)) << object.path() << ": " << label.text;
            });
        }
    }
}

TEST(Languages, OneThatWasSetElsewhereIsShownButNotMarked) {
    MenuGame menu;
    menu.open();
    // Changes the language behind the menu's back and then asks it to redraw. The flag and the
    // texts follow, but the choice is not stored and no row is marked.
    LanguageManager::chosenLanguage = "_de";
    find("Main Camera").send("PromeniZastavuNaOsnovuImena");
    EXPECT_EQ(flag(), "11");
    EXPECT_EQ(menu.text("TextLanguage"), "Sprache");
    EXPECT_EQ(prefs().getInt("JezikPromenjen"), 1);
    EXPECT_NE(prefs().getText("choosenLanguage"), "_de");
    EXPECT_THAT(markedLanguages(), testing::IsEmpty());
}

TEST(Resets, ProgressLosesItsStarsAndWorldsButNotTheBelongings) {
    MenuGame menu;
    prefs().setInt("TotalMoney", 900);
    menu.open();
    // Each world has 66 levels, so 70 slots fill the first world and the first four levels of the
    // second. Both then have records to lose.
    for (int slot = 0; slot < 70; ++slot) StagesParser::setRecord(slot, 3, 100);
    StagesParser::RecountTotalStars();
    StagesParser::addPoints(7000);
    StagesParser::storeFigureStage(1, 4);
    StagesParser::unlockedWorlds[1] = true;
    StagesParser::lastUnlockedWorldIndex = 1;

    menu.tap("ButtonSettings");
    menu.tap("4 Reset Progres");
    // Each entry is level, stars and points. Level 1 is left open with 0 stars, and the others
    // shown here are locked with -1.
    EXPECT_THAT(prefs().getText("AllLevels"), testing::StartsWith("1#0#0_2#-1#0_3#-1#0_"));
    EXPECT_EQ(StagesParser::currentStarsNEW, 0);
    EXPECT_EQ(StagesParser::SetsInGame[0].GetStarOnStage(0), 0);
    EXPECT_EQ(StagesParser::SetsInGame[1].GetStarOnStage(2), -1);
    EXPECT_THAT(StagesParser::unlockedWorlds, testing::ElementsAre(true, false, false, false, false, false));
    EXPECT_EQ(StagesParser::lastUnlockedWorldIndex, 0);
    EXPECT_EQ(prefs().getInt("TrenutniNivoNaOstrvu1"), 1);
    EXPECT_EQ(prefs().getInt("TotalPoints"), 0);
    EXPECT_EQ(prefs().getInt("TotalMoney"), 900);
    // This reset closes the panel by itself and has taken its overlay away by the end of the tap's
    // wait.
    EXPECT_FALSE(menu.tappable("4 Reset Progres"));
    EXPECT_FALSE(find("Loading Buffer HOLDER").child(0).active());
}

TEST(Resets, TutorialsLeadBackToLevelOneWhateverWasPlayedLast) {
    MenuGame menu;
    prefs().setText("OdgledaoTutorial", "1#1");
    menu.open();
    StagesParser::currSetIndex = 1;
    StagesParser::currStageIndex = 4;
    // Level 71 is the fifth of the second world: 66 + 4 + 1.
    StagesParser::currentLevel = 71;
    // Leaves the current scene as the one to load, so Play reaches the first world only if it sets
    // the target itself.
    StagesParser::nivoZaUcitavanje = scenes().currentIndex();

    menu.tap("ButtonSettings");
    menu.tap("5 Reset Tutorials");
    // Only the first field is cleared, and the second keeps its 1.
    EXPECT_EQ(prefs().getText("OdgledaoTutorial"), "0#1");
    // Unlike the progress reset, this one leaves the panel open, so it has to be closed before
    // Play can be tapped.
    menu.pressBack();
    menu.run("tap Play\nuntil-scene \"_World 1 Banana\" 6");
    EXPECT_EQ(StagesParser::currentLevel, 1);
    EXPECT_EQ(StagesParser::currSetIndex, 0);
    EXPECT_EQ(StagesParser::currStageIndex, 0);
}

TEST(Leaderboard, ItsRowsAreTouchedOnlyOnceTheyHaveAnInvitation) {
    MenuGame menu;
    menu.open();
    MainScene& screen = find("Main Camera").get<MainScene>();
    // With no invitation set yet, the call has to leave the rows as they are, so the mark on the
    // player's own row stays.
    screen.OcistiLeaderboard();
    EXPECT_TRUE(menu.shows("Friend/LeaderboardYou"));

    MainScene::LeaderBoardInvite = find("Leaderboard Scena/Social Invite");
    screen.OcistiLeaderboard();
    // The invitation has to get its translated text even while it is inactive, or it would appear
    // later in the wrong language.
    screen.PrevediTekstove();
    const Object& invitation = find("Friends Tabs/Row").child("Social Invite");
    EXPECT_FALSE(menu.shows("Friend/LeaderboardYou"));
    EXPECT_FALSE(invitation.active());
    EXPECT_EQ(replaceAll(invitation.child("Invite").get<TextLabel>().text, "\n", " "),
              LanguageManager::InviteFriendsAndEarn);
}

}  // namespace
}  // namespace menus
