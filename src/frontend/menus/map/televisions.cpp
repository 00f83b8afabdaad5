// The televisions along the path, which offer coins for watching a video.

#include "frontend/menus/map/level_map.h"

namespace menus {
namespace {

/// "Television prices by world": the coins that a watched video pays.
constexpr std::array<int, kWorldCount> televizorCenePoSvetovima = {1000, 1000, 1000, 1000, 1000, 1000};

}  // namespace

void KameraMovement::hideWatchedTelevisions() {
    // The key counts worlds from 1, while `world()` counts from 0.
    for (const std::string& watched : split(prefs().getText(fmt::format("WatchVideoWorld{}", world() + 1)), '#')) {
        for (const Ref<Object>& television : Televizori) {
            // A stored "1#3" hides the televisions whose names end in 1 and 3. The length test
            // matters because each name ends with an empty piece, which would hide them all.
            if (watched.size() == 1 && television->name().ends_with(watched)) television->setActive(false);
        }
    }
}

void KameraMovement::tapTelevision(const std::string& name) {
    // The level is read from before the first dash and the television's number from the last
    // character, so a number has one digit: "14-tv2" gives 14 and 2.
    const auto level = parseInt(split(name, '-').front());
    const auto number = parseInt(name.substr(name.size() - 1));
    if (!level || !number) return logWarning("\"{}\" is not a television's name", name);
    // Names count levels from 1 and stages count from 0. The television needs at least one star on
    // its level.
    if (worldSet().GetStarOnStage(*level - 1) < 1 || !mapIsFree()) return;
    const int destination = GetWatchVideoIndex(*number);
    // `findPoint` has already logged the missing point.
    if (destination < 0) return;

    playSound(PlaySounds::Play_Button_GoBack);
    startWalk(Errand::Television, destination);
}

void KameraMovement::offerVideo() {
    setText(videoBoard().child("Coins/Coins Number"), StagesParser::currentMoney, Fit::Shrink);
    // Clears the message that an earlier `acceptVideo` left here.
    setText(videoBoard().child("NoVideo"), "");
    showVideoReward();
    openPopup(videoPopup, kVideoPopup);
}

void KameraMovement::acceptVideo() {
    playSound(PlaySounds::Play_Button_GoBack);
    makniPopup = kAwaitingVideo;
    setText(videoBoard().child("NoVideo"), LanguageManager::NoVideo, Fit::Shrink);
}

void KameraMovement::declineVideo() {
    playSound(PlaySounds::Play_Button_GoBack);
    closePopup(videoPopup);
    // A television that the player chose is the walk's end, so he stays there. One that stopped
    // him on the way lets the walk go on, with `prejasiTelevizor` set so that it does not stop him
    // again.
    const bool onTheWay = !std::exchange(televizorIzabrao, false);
    prejasiTelevizor = onTheWay;
    if (onTheWay) resumeWalk();
}

void KameraMovement::WatchVideoCallback(int value) {
    if (value != 1 || (makniPopup != kNoPopup && makniPopup != kShopVideo)) return;
    const bool inShop = makniPopup == kShopVideo;
    const int coins = inShop ? StagesParser::watchVideoReward : televizorCenePoSvetovima.at(world());
    // The shop has its own coin label, so the running count has to go to the one in view.
    const Object& counter =
        inShop ? frame.root().child("ShopHolder/Shop/Shop Interface/Coins") : frame.part("_TopLeft/Coins");
    StagesParser::addMoney(coins);
    startRoutine(StagesParser::moneyCounter(coins, counter.child("Coins Number").get<TextLabel>(), true));
    if (!inShop) StagesParser::ServerUpdate = 1;
}

void KameraMovement::showVideoReward() {
    setText(videoBoard().child("WatchVideoReward"), fmt::format("+{}", televizorCenePoSvetovima.at(world())),
            Fit::Fill);
}

Object& KameraMovement::videoBoard() const {
    return videoPopup.panel().child("AnimationHolder/WATCH VIDEO Popup");
}

}  // namespace menus
