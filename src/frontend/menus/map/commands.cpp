// What a tap on an object, and the back key, do on a level map.

#include "frontend/menus/map/level_map.h"
#include "frontend/shop/card_shop.h"
#include "frontend/shop/shop.h"

namespace menus {
namespace {

enum class Match { Whole, Start, Anywhere };

// "LevelX" fits Start with "Level", while "tvtv" may stand at any place in a name for Anywhere.
bool matches(std::string_view name, Match match, std::string_view pattern) {
    return match == Match::Whole   ? name == pattern
           : match == Match::Start ? name.starts_with(pattern)
                                   : contains(name, pattern);
}

}  // namespace

// The first entry that fits the name decides, so the order counts where patterns overlap: a name
// that starts with "Level" goes to tapCard even if it also contains "tvtv".
void KameraMovement::runCommand(const std::string& name) {
    struct Command {
        Match match;
        std::string_view pattern;
        std::function<void()> run;
        const Popup* popup = nullptr;  ///< A button of this popup acts only while it is open.
    };
    using enum Match;
    // The functions capture `name` by reference. That holds because the table lives no longer than
    // this call.
    const Command commands[] = {
        {Start, "Level", [&] { tapCard(name); }},
        {Whole, "HouseShop", [&] { openCardShop(shop::ShopManager::OpenShopCard()); }},
        {Whole, "HolderShipFreeCoins", [&] { openCardShop(shop::ShopManager::OpenFreeCoinsCard()); }},
        {Whole, "ButtonBackToWorlds", [&] { UcitajOstrvo("MainScene"); }},
        {Start, "Kovceg", [&] { tapChest(name); }},
        {Whole, "Button_UnlockBonusYES", [&] { payForGate(); }, &unlockPopup},
        {Whole, "Button_UnlockBonusNO", [&] { closePopup(unlockPopup); }, &unlockPopup},
        {Anywhere, "tvtv", [&] { tapTelevision(name); }},
        {Whole, "Button_WatchVideoYES", [&] { acceptVideo(); }, &videoPopup},
        {Whole, "Button_WatchVideoNO", [&] { declineVideo(); }, &videoPopup},
        {Whole, "Button_MissionCancel", [&] { cancelMission(); }, &missionPopup},
        {Whole, "Button_MissionPlay", [&] { playMission(); }, &missionPopup},
        {Whole, "ShopKucica", [&] { tapShopButton(); }},
        {Whole, "BankInApp", [&] { openShop(shop::kBananaTab); }},
        {Whole, "Bananas", [&] { openShop(shop::kBananaTab); }},
        {Whole, "Coins", [&] { openShop(shop::kFreeCoinsTab); }},
        {Whole, "FreeCoins", [&] { openShop(shop::kFreeCoinsTab); }},
        {Whole, "Button_CollectReward", [&] { collectReward(); }, &rewardPopup},
    };
    for (const Command& command : commands) {
        if (!matches(name, command.match, command.pattern)) continue;
        // A button of a closed popup is still a match, so the tap is dropped here and does not go
        // on to the shop.
        if (!command.popup || command.popup->isOpen()) command.run();
        return;
    }
    // Names that fit no entry are left to the shop.
    tapInShop(name);
}

// The state set by openPopup and closePopup selects the action. kShopTutorial has no case, so the
// back key does nothing in it.
void KameraMovement::goBack() {
    switch (makniPopup) {
        case kNoPopup:
            // Leads to "All Maps", unlike ButtonBackToWorlds, which leads to "MainScene".
            return UcitajOstrvo("All Maps");
        case kMissionPopup:
            return cancelMission();
        case kUnlockPopup:
            playSound(PlaySounds::Play_Button_GoBack);
            return closePopup(unlockPopup);
        case kEmptyPopup:
            return playSound(PlaySounds::Play_Button_GoBack);
        case kVideoPopup:
            playSound(PlaySounds::Play_Button_GoBack);
            return closePopup(videoPopup);
        case kShop:
            return closeShop(PlaySounds::Play_Button_GoBack);
        case kRewardPopup:
            // The reward cannot be declined: going back collects it just as the button does.
            return collectReward();
        case kShopVideo:
            makniPopup = kNoPopup;
            return;
        case kAwaitingVideo:
            // Only the state changes: the next press of the back key then closes the video popup.
            makniPopup = kVideoPopup;
            return;
    }
}

}  // namespace menus
