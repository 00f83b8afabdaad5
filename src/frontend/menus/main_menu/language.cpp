// Choosing a language on the main menu, and showing the menu in it.

#include "frontend/menus/main_menu/main_scene.h"
#include "frontend/menus/main_menu/reward_days.h"
#include "level/progress/progress_store.h"
#include "level/texts/language_manager.h"
#include "level/texts/text_effects.h"

namespace menus {
namespace {

constexpr size_t kInviteRows = 10;

// Numbers count from 1, so 0, which stands for no choice, is refused.
bool isLanguage(int number) {
    return number >= 1 && number <= std::ssize(kLanguageCodes);
}

Sprite& flag() {
    return findTagged("Zastava").get<Sprite>();
}

void showFlag(int number) {
    flag().image = Image::find(fmt::format("Zastave/{}", number));
}

// Once this key exists, onStart applies the chosen language at each start and PromeniZastavu marks
// its row.
void storeThatLanguageWasChosen() {
    prefs().setInt("JezikPromenjen", 1);
    prefs().save();
}

}  // namespace

void MainScene::chooseLanguage(int number) {
    // Has to come before PromeniZastavu, which looks for this key to decide whether the new row
    // gets its mark.
    storeThatLanguageWasChosen();
    PromeniZastavu(number);
    StagesParser::ServerUpdate = 1;
}

void MainScene::PromeniZastavu(int BrojZastave) {
    showFlag(BrojZastave);
    // The old mark goes before the new one is set; the other way round, choosing the same language
    // twice would leave its row unmarked.
    markLanguage(selectedLanguage, false);
    markLanguage(BrojZastave, prefs().has("JezikPromenjen"));
    selectedLanguage = BrojZastave;

    // Number 3 reads index 2. A number outside the list keeps the language as it was, and that one
    // is stored again.
    if (isLanguage(BrojZastave)) LanguageManager::chosenLanguage = kLanguageCodes[BrojZastave - 1];
    prefs().setText("choosenLanguage", LanguageManager::chosenLanguage);
    prefs().save();
    applyLanguage();
}

void MainScene::PromeniZastavuNaOsnovuImena() {
    const std::string& code = LanguageManager::chosenLanguage;
    // A language that differs from the one before counts as chosen by the player, so it is stored
    // as such and the flag follows it.
    if (StagesParser::languageBefore != code) {
        StagesParser::jezikPromenjen = 1;
        storeThatLanguageWasChosen();
    }
    const bool showsGlobe = flag().image.name() == "0";
    // While image "0" is shown and nothing has changed, English leaves it in place; any other
    // language replaces it with its own flag.
    if (StagesParser::jezikPromenjen != 0 || (showsGlobe && code != kEnglish)) showFlag(languageNumber(code));
    applyLanguage();
}

void MainScene::markLanguage(int number, bool marked) {
    const std::string path = fmt::format("Language Tabs/{}/Shop Tab Element Selected", number);
    // A number that has no row is passed over, so callers need not check it first.
    if (const Ref<Object> mark = settingsPanel->tryChild(path)) mark->get<Renderer>().setEnabled(marked);
}

void MainScene::applyLanguage() {
    // The texts are refreshed first, because PrevediTekstove copies them from LanguageManager into
    // the labels.
    LanguageManager::RefreshTexts();
    PrevediTekstove();
    StagesParser::reloadTips();
}

void MainScene::checkLanguageChange() {
    // Item names are renewed only if the language differs from the one noted when the list was
    // opened. Noting the new one makes a second call do nothing.
    if (jezikPreUlaskaUPromenuJezika == LanguageManager::chosenLanguage) return;
    jezikPreUlaskaUPromenuJezika = LanguageManager::chosenLanguage;
    outfitShop().RefresujImenaItema();
}

void MainScene::PrevediTekstove() {
    using Texts = LanguageManager;
    const Object& rows = settingsPanel->child("Settings Tabs");
    // The pairs hold references, not copies: each label and text must outlive the loop below,
    // which is the table's only use.
    const std::pair<const Object&, const std::string&> labels[] = {
        {find("FreeCoins/CoinsText"), Texts::Coins},
        {find("FreeCoins/Free"), Texts::Free},
        {find("Kovceg/Text/Collect"), Texts::Collect},
        {home->child("Social HOLDER LogIn/ButtonSocial/Log in"), Texts::LogIn},
        {dailyPanel->child("ButtonCollect/Text"), Texts::Collect},
        {dailyPanel->child("Zid Header Shop/Text"), Texts::DailyReward},
        {find("TextLanguage"), Texts::Language},
        {find("TextSettings"), Texts::Settings},
        {find("TextLeaderboard"), Texts::Leaderboard},
        {leaderboard->child("Social Invite/Text/Invite And Earn"), Texts::InviteAndEarn},
        {rows.child("1 Language/Text/Text"), Texts::Language},
        {rows.child("2 Music/Text/Text"), Texts::Music},
        {rows.child("3 Sound/Text/Text"), Texts::Sound},
        {rows.child("4 Reset Progres/Text/Text"), Texts::ResetProgress},
        {rows.child("5 Reset Tutorials/Text/Text"), Texts::ResetTutorials},
        {rows.child("6 Log Out/Text/Text"), Texts::LogOut},
    };
    for (const auto& [label, text] : labels) setText(label, text, Fit::Fill);
    outfitShop().translate();

    for (int day = 1; day <= kMysteryBoxDay; ++day) {
        setText(dayCard(*dailyPanel, day).child(0).child("Text/Day"), fmt::format("{} {}", Texts::Day, day), Fit::Fill);
    }

    const std::vector<Object*> friends = leaderboardRows();
    // Stops at whichever ends first, the rows or the limit: 4 rows give 4 passes, 25 rows give 10.
    // With no leaderboard the list is empty and nothing is done.
    for (size_t i = 0; i < std::min(friends.size(), kInviteRows); ++i) {
        Object& invite = friends[i]->child("Social Invite");
        // The invite's own switch is remembered, so that one which was hidden is hidden again
        // after its text is set.
        const bool shown = invite.activeSelf();
        invite.setActive(true);
        setText(invite.child("Invite"), Texts::InviteFriendsAndEarn, Fit::Fill);
        invite.setActive(shown);
    }
}

}  // namespace menus
