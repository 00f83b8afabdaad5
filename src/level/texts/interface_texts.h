/*
 * Holds the interface's words as static strings, which `LanguageManager::RefreshTexts` overwrites
 * in place. That method pairs them with the children of a translated resource by position, through
 * its own table of pointers, so the order of declaration here does not affect loading.
 * `LanguageManager` inherits the struct, and both names reach the same strings. A new text needs a
 * string here and an entry in that table at its position in the resource.
 */
#pragma once

#include <string>

namespace level {

/// The interface's texts in the chosen language, in the order of their resource. They start out in English.
struct InterfaceTexts {
    // Child 0 of the resource. From here to `LoadingTip3`, child 80, the table follows the order
    // of these declarations.
    static inline std::string Collect = "Collect";
    static inline std::string LogIn = "Log In";
    static inline std::string Free = "Free";
    static inline std::string Coins = "Coins";
    static inline std::string Music = "Music";
    static inline std::string Sound = "Sound";
    static inline std::string Language = "Language";
    static inline std::string Settings = "Settings";
    static inline std::string ResetProgress = "Reset Progress";
    static inline std::string ResetTutorials = "Reset Tutorials";
    static inline std::string LogOut = "Log Out";
    static inline std::string Leaderboard = "Leaderboard";
    static inline std::string InviteAndEarn = "Invite and earn";
    static inline std::string InviteFriendsAndEarn = "Invite friends and earn";
    static inline std::string FreeCoins = "Free Coins";
    static inline std::string Shop = "Shop";
    static inline std::string Customize = "Customize";
    static inline std::string PowerUps = "Power-Ups";
    static inline std::string WatchVideo = "Watch Video";
    static inline std::string Banana = "Banana";
    static inline std::string DoubleCoins = "Double Coins";
    static inline std::string CoinsMagnet = "Coins Magnet";
    static inline std::string Shield = "Shield";
    static inline std::string New = "New";
    static inline std::string Preview = "Preview";
    static inline std::string Buy = "Buy";
    static inline std::string Equip = "Equip";
    static inline std::string Unequip = "Unequip";
    static inline std::string ShareAndEarn = "Share and earn";
    static inline std::string PostAndEarn = "Post and earn";
    static inline std::string TellAndEarn = "Tell a friend and earn";
    // A phrase of its own, child 31, not built from `LogIn`, so a change to one has to be made in
    // the other too.
    static inline std::string LogInAndEarn = "Log In and earn";
    static inline std::string Level = "Level";
    static inline std::string Mission = "Mission";
    static inline std::string Invite = "Invite";
    static inline std::string BonusLevel = "Bonus Level";
    static inline std::string Unlock = "Unlock";
    // Child 37, with `Yes` after it as child 38. Loading checks how many children there are, not
    // what they say, so two swapped entries would show the wrong words without any error.
    static inline std::string No = "No";
    static inline std::string Yes = "Yes";
    static inline std::string NoVideo = "No videos available, please try again later";
    static inline std::string NotEnoughBananas = "Not enough bananas";
    static inline std::string Loading = "Loading";
    static inline std::string Tip = "Tip";
    static inline std::string Tips = "Tips";
    static inline std::string ComingSoon = "Coming Soon";
    // The English text is a single word, not the sentence that the name suggests.
    static inline std::string TapScreenToStart = "Start!";
    static inline std::string Pause = "Pause";
    static inline std::string KeepPlaying = "Keep Playing";
    static inline std::string LevelFailed = "Level Failed";
    static inline std::string LevelCompleted = "Level Completed";
    static inline std::string RateThisGame = "Rate this game";
    static inline std::string DoYouLikeOurGame = "Do you like our game?";
    static inline std::string Cancel = "Cancel";
    static inline std::string Rate = "Rate";
    static inline std::string Congratulations = "Congratulations!";
    static inline std::string NewLevelsComingSoon = "New levels coming soon!";
    // The line break is part of the text. A translation replaces the whole string, so its rows
    // depend on the breaks in the resource.
    static inline std::string TutorialTapJump = "1-TAP anywhere to JUMP\n2-TAP and HOLD to JUMP HIGHER";
    static inline std::string TutorialGlide = "When in the AIR you can TAP and HOLD to GLIDE slowly to the ground";
    static inline std::string TutorialSwipe = "SWIPE DOWN at great heights to perform a deadly super drop!";
    static inline std::string NoInternet = "No internet";
    static inline std::string CheckInternet = "Check your internet connection";
    static inline std::string HowWouldYouRate = "How would you rate our game?";
    // The dots belong to the text, unlike in `Loading`.
    static inline std::string Downloading = "Downloading...";
    static inline std::string Maintenance = "Maintenance";
    static inline std::string BeBackSoon = "We'll be back soon";
    static inline std::string Ok = "OK";
    static inline std::string Reward = "Reward";
    static inline std::string DailyReward = "Daily Reward";
    static inline std::string Day = "Day";
    static inline std::string Play = "Play";
    static inline std::string Corvella = "Corvella";
    // The four islands from here on are children 71 to 74, but `FrozenIsland` is child 83, so an
    // island's text cannot be found by adding its number to a fixed position.
    static inline std::string SavannaIsland = "Savanna Island";
    static inline std::string JungleIsland = "Jungle Island";
    static inline std::string TempleIsland = "Temple Island";
    static inline std::string VolcanoIsland = "Volcano Island";
    static inline std::string Completed = "Completed";
    static inline std::string Share = "Share";
    static inline std::string FollowUs = "Follow us";
    static inline std::string LoadingTip1 = "Don't miss Tips and Tricks in the Loading Screen, they can be useful.";
    static inline std::string LoadingTip2 = "Want to keep playing? Spend one of your bananas to continue running.";
    static inline std::string LoadingTip3 = "Jump on enemies' heads to knock'em out.";
    // Child 83, not 81: the table has two null entries after `LoadingTip3`. Without them this
    // string would receive child 81, and the two below would be wrong as well.
    static inline std::string FrozenIsland = "Frozen Island";
    static inline std::string SavesFailing = "Your progress can't be saved right now. We'll keep trying.";
    // Child 85, the last, so a resource needs at least 86 children. A shorter one is rejected as a
    // whole, even if only this text is lacking.
    static inline std::string SavesWorking = "Your progress is being saved again.";
};

}  // namespace level
