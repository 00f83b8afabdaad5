/*
 * Picks the language from the stored preference at creation, then fills the inherited static
 * strings from its resource. The choice has to come first, because loading reads `chosenLanguage`.
 */
#include "level/texts/language_manager.h"

#include "level/progress/stored_value.h"

namespace level {

void LanguageManager::onCreate() {
    persistAs(object(), "LanguageManager");
    if (const std::optional<std::string> code = storedText("choosenLanguage")) {
        // `storedText` has dealt with values that are not text; this catches text that is no known
        // code, and English stays chosen.
        if (languageNumber(*code) != 0) {
            chosenLanguage = *code;
        } else {
            // Copies before the removal, since it reads the value from this key.
            setAside("choosenLanguage");
            prefs().remove("choosenLanguage");
        }
    }
    RefreshTexts();
    logDebug("Chosen Languafe iz Language Mangaer: {}", chosenLanguage);
}

void LanguageManager::RefreshTexts() {
    // By position in the resource; two positions are unused.
    // clang-format off
    static constexpr std::string* kTexts[] = {
        &Collect, &LogIn, &Free, &Coins, &Music, &Sound, &Language, &Settings, &ResetProgress, &ResetTutorials,
        &LogOut, &Leaderboard, &InviteAndEarn, &InviteFriendsAndEarn, &FreeCoins, &Shop, &Customize, &PowerUps,
        &WatchVideo, &Banana, &DoubleCoins, &CoinsMagnet, &Shield, &New, &Preview, &Buy, &Equip, &Unequip,
        &ShareAndEarn, &PostAndEarn, &TellAndEarn, &LogInAndEarn, &Level, &Mission, &Invite, &BonusLevel, &Unlock,
        &No, &Yes, &NoVideo, &NotEnoughBananas, &Loading, &Tip, &Tips, &ComingSoon, &TapScreenToStart, &Pause,
        &KeepPlaying, &LevelFailed, &LevelCompleted, &RateThisGame, &DoYouLikeOurGame, &Cancel, &Rate,
        &Congratulations, &NewLevelsComingSoon, &TutorialTapJump, &TutorialGlide, &TutorialSwipe, &NoInternet,
        &CheckInternet, &HowWouldYouRate, &Downloading, &Maintenance, &BeBackSoon, &Ok, &Reward, &DailyReward, &Day,
        &Play, &Corvella, &SavannaIsland, &JungleIsland, &TempleIsland, &VolcanoIsland, &Completed, &Share, &FollowUs,
        &LoadingTip1, &LoadingTip2, &LoadingTip3, nullptr, nullptr, &FrozenIsland, &SavesFailing, &SavesWorking};
    // clang-format on

    const std::optional<XmlElement> root = loadTranslated("xmls/inGameText/Language", std::size(kTexts));
    // The strings then keep what they held: English at first, later the last language that loaded.
    if (!root) return;
    logDebug("Ukupno ima {} xml elemenata", root->children.size());
    for (size_t i = 0; i < std::size(kTexts); ++i) {
        // The index is in range because `loadTranslated` was asked for at least as many children
        // as the table has entries. Null entries skip a child but still take up its position.
        if (kTexts[i]) *kTexts[i] = root->children[i].text;
    }
}

}  // namespace level
