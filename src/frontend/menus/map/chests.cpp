// Bonus chests: the gate, the way into the bonus level, and the opening after it.

#include "frontend/menus/map/level_map.h"
#include "level/missions/mission_manager.h"

namespace menus {
namespace {

constexpr float kOpeningTime = 4.15f;  ///< Seconds from the chest's first rattle to the reward popup.
constexpr Vec3 kBlockerScale{200, 130, 1};

/// Holds the name of the world's chest whose bonus level was entered last, until its reward is given. A chest that is
/// won and still named there opens whenever the map does, however the player left in between.
std::string unrewardedChestKey(int world) {
    // The index counts from 0 and the key from 1, so world 0 is stored under
    // "UnrewardedChestWorld1". Changing the format would lose track of chests already waiting.
    return fmt::format("UnrewardedChestWorld{}", world + 1);
}

void showGate(const Object& chest, bool open) {
    chest.child("GateClosed").get<Renderer>().setEnabled(!open);
    chest.child("GateOpen").get<Renderer>().setEnabled(open);
}

void setChestTappable(const Object& chest, bool tappable) {
    chest.forEach<Collider3D>([tappable](Collider3D& collider) { collider.setEnabled(tappable); });
}

// The last child of the steps is the place at the chest. Both the figure's position and the test
// in returnToChest rely on it, so a chest needs at least one step.
Vec3 placeBeside(const Object& chest) {
    return chest.child("Koraci do kovcega").children().back()->position();
}

}  // namespace

void KameraMovement::drawChests() {
    for (const Ref<Object>& chest : BonusNivoi) {
        const auto name = ChestName::parse(chest->name());
        if (!name) continue;
        const BonusState state = StagesParser::bonusState(world(), name->bonus);
        showGate(*chest, state != BonusState::Closed);
        if (state != BonusState::Completed) continue;

        // The outer "Kovceg Zatvoren" carries the animator and holds both pictures, one of which
        // has the same name as itself.
        const Object& coffer = chest->child("Kovceg Zatvoren");
        coffer.child("Kovceg Otvoren").get<Renderer>().setEnabled(true);
        coffer.child("Kovceg Zatvoren").get<Renderer>().setEnabled(false);
        // The clip's name has two spaces in the middle, and the lookup needs it exactly so.
        coffer.get<Animator>().play("Kovceg  Otvoren Idle");
        // A completed chest can no longer be tapped. Its reward does not depend on a tap, because
        // returnToChest finds the chest by its stored name.
        setChestTappable(*chest, false);
    }
}

Ref<Object> KameraMovement::pronadjiKovceg(std::string_view name) const {
    const auto chest = std::ranges::find(BonusNivoi, name, [](const Ref<Object>& each) { return each->name(); });
    return chest != BonusNivoi.end() ? *chest : Ref<Object>();
}

void KameraMovement::tapChest(const std::string& name) {
    const auto tapped = ChestName::parse(name);
    const Ref<Object> chest = pronadjiKovceg(name);
    if (!tapped || !chest || !mapIsFree()) return;
    setText(unlockPopup.panel().child("AnimationHolder/Unlock Bonus Level Popup/Text/Number of Bananas"),
            tapped->price);
    // The card after the chest's level must be open too: a chest after level 10 is refused while
    // 10 is the last open card, and accepted from 11 on.
    if (tapped->level >= zadnjiOtkljucanNivo_proveraZaBonus || GetMapLevelIndex(tapped->level) < 0) return;

    stopWalk();
    // payForGate reads the name back from here once the player has agreed to the price.
    StagesParser::bonusName = name;
    StagesParser::bonusID = tapped->bonus;
    if (StagesParser::bonusState(world(), tapped->bonus) == BonusState::Closed) {
        openPopup(unlockPopup, kUnlockPopup);
    } else {
        goToChest(*chest, *tapped);
    }
}

void KameraMovement::payForGate() {
    closePopup(unlockPopup);
    // value() throws on a malformed name; tapChest stores only names that it has parsed.
    const ChestName name = ChestName::parse(StagesParser::bonusName).value();
    // Too few bananas, such as 3 for a gate of 5, change nothing but play the counter's clip. The
    // popup is closed by then.
    if (StagesParser::currentBananas < name.price) return frame.bananaCounter().get<ClipPlayer>().play();

    // The gate's save takes the bananas along, so that neither is ever stored without the other.
    StagesParser::currentBananas -= name.price;
    prefs().setInt("TotalBananas", StagesParser::currentBananas);
    StagesParser::storeBonusState(world(), name.bonus, BonusState::Opened);
    StagesParser::ServerUpdate = 1;
    frame.showCounters();
    goToChest(*pronadjiKovceg(StagesParser::bonusName), name);
}

void KameraMovement::goToChest(Object& chest, const ChestName& name) {
    playSound(PlaySounds::Play_Button_GoBack);
    trenutniKovceg = chest;
    showGate(chest, true);
    // The walk aims at the point of the level before the chest, not at the chest itself.
    startWalk(Errand::Chest, GetMapLevelIndex(name.level));
}

Routine KameraMovement::enterBonusLevel() {
    kovcegNaPocetku = trenutniKovceg;
    // returnToChest compares this position with the place beside the chest to recognise a player
    // who comes back from the bonus level.
    StagesParser::pozicijaMajmuncetaNaMapi = holderMajmun->position();
    // A popup can open during the slide, so the wait after it holds the entry back until the map
    // is free again. It also holds while the map is being left.
    co_await view.slideTo(holderMajmun->position());
    while (!mapIsFree()) co_await nextFrame();

    kretanjeDoKovcega = false;
    StagesParser::bonusLevel = true;
    // Stored before the scene changes, so the chest is still known if the game is closed during
    // the bonus level.
    prefs().setText(unrewardedChestKey(world()), trenutniKovceg->name());
    prefs().save();
    startRoutine(closeDoorAndPlay());
    // Still runs before the scene changes, because closeDoorAndPlay waits for the door before it
    // loads anything.
    MissionManager::OdrediMisiju(StagesParser::currentLevel - 1, true);
}

bool KameraMovement::returnToChest() {
    StagesParser::dodatnaProveraIzasaoIzBonusa = false;
    // The position is cleared at once, so unless it is set again below, standsAtChest is false
    // from here on.
    const Vec3 leftAt = std::exchange(StagesParser::pozicijaMajmuncetaNaMapi, Vec3(0));
    const Ref<Object> chest = pronadjiKovceg(prefs().getText(unrewardedChestKey(world())));
    const auto name = chest ? ChestName::parse(chest->name()) : std::nullopt;
    if (!name) return false;

    const bool won = StagesParser::bonusState(world(), name->bonus) == BonusState::Completed;
    const bool cameBackHere = nearlyEqual(leftAt, placeBeside(*chest));
    // An unwon chest keeps the figure only if it was left from that very spot. After a trip to
    // another map UcitajOstrvo has zeroed the position, and placeFigure puts the figure at a level
    // instead.
    if (!won && !cameBackHere) return false;

    kovcegNaPocetku = chest;
    monkeyCurrentLevelIndex = std::max(0, GetMapLevelIndex(name->level));
    // Set again so that standsAtChest holds, and so that a refresh finds the figure at this chest
    // once more.
    StagesParser::pozicijaMajmuncetaNaMapi = placeBeside(*chest);
    holderMajmun->setPosition(placeBeside(*chest));
    // Comes after drawChests, which InitLevels has run, so the opening clip replaces the idle one
    // of an opened chest.
    if (won) openChest(*chest, name->bonus);
    return true;
}

void KameraMovement::openChest(Object& chest, int bonus) {
    chest.child("Kovceg Zatvoren").get<Animator>().play("Kovceg Otvaranje");
    playSound(PlaySounds::Play_Otvaranje_Kovcega);
    // No popup is open during the animation and mapIsFree stays true, so the enlarged blocker has
    // to cover the map until the reward is collected.
    rewardBlocker().setLocalScale(kBlockerScale);
    StagesParser::bonusID = bonus;
    // A refresh can start the opening again; without this the popup would be called twice.
    cancelCalls(&KameraMovement::PozoviRewardPopup);
    callLater(kOpeningTime, &KameraMovement::PozoviRewardPopup);
}

void KameraMovement::PozoviRewardPopup() {
    // The reward is chosen when the popup appears, hence by the stocks of that moment.
    reward.PodesiReward(world(), StagesParser::bonusID);
    reward.show(rewardPopup.panel().child("AnimationHolder/RewardCollectPopup"));
    openPopup(rewardPopup, kRewardPopup);
}

void KameraMovement::collectReward() {
    cancelCalls(&KameraMovement::PozoviRewardPopup);  // A refresh may have begun the opening again.
    prefs().remove(unrewardedChestKey(world()));      // Saved together with the reward.
    reward.DodeliNagrade();
    playSound(PlaySounds::Play_Button_GoBack);
    closePopup(rewardPopup);
    rewardBlocker().setLocalScale(Vec3(0));
}

Object& KameraMovement::rewardBlocker() const {
    return rewardPopup.panel().child("PomocniColliderKodOtvaranjaKovcega");
}

}  // namespace menus
