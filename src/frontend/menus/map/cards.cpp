// The level cards and the mission popup.

#include "frontend/menus/map/level_map.h"
#include "level/missions/mission_manager.h"

namespace menus {
namespace {

constexpr int kMissionRows = 3;

// In the popup's units.
constexpr float kMissionRowsMiddle = -0.1f;
constexpr float kMissionRowGap = 0.07f;
// Index 0 is a single row, so the lookup in arrangeMissionRows uses the count minus one.
constexpr std::array<float, kMissionRows> kMissionRowHeights = {1.9f, 1.35f, 0.95f};  ///< By the number of rows.
constexpr float kLargestMissionIcon = 1.1f;
constexpr float kMissionIconShare = 0.86f;  ///< Of its row's height.

constexpr int kSecondLevelTip = 3;

/// Shares the popup's room among the first `count` rows, and hides the plates of the others.
void arrangeMissionRows(const Object& board, int count) {
    // A count of 0 is treated as 1, since it would otherwise index before the array. The upper
    // bound is the caller's duty: chooseLevel clamps to kMissionRows.
    const float height = kMissionRowHeights[std::max(count, 1) - 1];
    for (int row = 1; row <= kMissionRows; ++row) {
        Object& plate = board.child(fmt::format("Mission Icons/Mission {}", row));
        plate.get<Sprite>().setEnabled(row <= count);
        plate.get<Sprite>().setSize({plate.get<Sprite>().size().x, height});
        // The cap matters when rows are tall. One row gives 1.9 * 0.86 = 1.634, which is cut to
        // 1.1, while three rows give 0.95 * 0.86 = 0.817 and stay below it.
        const Vec2 iconSize(std::min(height * kMissionIconShare, kLargestMissionIcon));
        for (Object* icon : plate.children()) icon->get<Sprite>().setSize(iconSize);

        // Centres the shown rows on kMissionRowsMiddle, with row 1 on top. For three rows the step
        // is 0.95 + 0.07 = 1.02, so they land at 0.92, -0.1 and -1.12; for two they land at 0.61
        // and -0.81.
        const float y = kMissionRowsMiddle + (height + kMissionRowGap) * static_cast<float>(count + 1 - 2 * row) / 2;
        for (Object* part : {&plate, &board.child(fmt::format("Text/Mission {}", row))}) {
            part->setLocalPosition({part->localPosition().x, y, part->localPosition().z});
        }
    }
}

}  // namespace

void KameraMovement::InitLevels() {
    // Taking the marker clears it, so a card bursts open once and a later RefreshScene draws it as
    // an ordinary open card.
    const int justOpened = std::exchange(StagesParser::zadnjiOtkljucanNivo, 0);
    Set& set = worldSet();
    // The total is rebuilt from the records because RefreshScene runs this again on the same Set.
    set.currentStarsInStageNEW = 0;
    for (int level = 1; level <= set.stagesOnSet; ++level) {
        const int stars = StagesParser::record(levelSlot(world(), level - 1)).stars;
        set.SetStarOnStage(level - 1, stars);
        // kLocked is a marker and not a number of stars, so it must stay out of the total. With 3
        // and 2 stars on levels 1 and 2 and the rest locked, the total is 5 and the last open card
        // is 2, which tapChest compares with a chest's level.
        if (stars != LevelRecord::kLocked) {
            set.currentStarsInStageNEW += stars;
            zadnjiOtkljucanNivo_proveraZaBonus = level;
        }
        // The marker can be left over from another world, where this card is locked or long won.
        drawCard(level, stars, level == justOpened && stars == LevelRecord::kOpen && !standsAtChest());
    }
    frame.showStars(set.currentStarsInStageNEW, set.stagesOnSet * kMaxStars);
    drawChests();
}

void KameraMovement::drawCard(int level, int stars, bool bursting) {
    const Ref<Object> card = tryFind(fmt::format("LevelsWorld{0}/Level{1}/Level{1}Move", world(), level));
    // A card missing from the scene is only skipped in the drawing; InitLevels has already counted
    // its stars.
    if (!card) return logWarning("The map has no card for level {}", level);

    const bool locked = stars == LevelRecord::kLocked;
    Animator& animator = card->get<Animator>();
    animator.setEnabled(stars == LevelRecord::kOpen);
    // The burst starts from the card as the scene holds it, so its image, lock and number are left
    // untouched here.
    if (bursting) {
        animator.play("KatanacExplosion");
        playSound(PlaySounds::Play_OtkljucavanjeNivoa);
        return;
    }
    // Images are borrowed from reference objects in the scene, for example "RefCardStar2" for a
    // level won with two stars.
    card->get<Sprite>().image = find(locked ? "RefCardClose" : fmt::format("RefCardStar{}", stars)).get<Sprite>().image;
    card->child("Katanac").setActive(locked);
    const Object& number = card->child("TextNumberLevel");
    // The number is made of two labels, a parent and its first child, which must carry the same
    // text.
    number.get<TextLabel>().text = number.child(0).get<TextLabel>().text = locked ? "" : std::to_string(level);
    if (stars == LevelRecord::kOpen) animator.play("NewLevelLoop");
}

// Must follow InitLevels, whose star total it reads. When returnToChest gives true, it has already
// put the figure beside a chest and only the view is left to set.
void KameraMovement::placeFigure() {
    if (!returnToChest()) {
        // Without a star in this world the stored level is not consulted and the figure starts at
        // level 1.
        const int level = worldSet().currentStarsInStageNEW > 0 ? StagesParser::trenutniNivoNaOstrvu.at(world()) : 1;
        // GetMapLevelIndex gives -1 for a level without a point on the path, and the figure then
        // stands at the first point.
        monkeyCurrentLevelIndex = std::max(0, GetMapLevelIndex(level));
        holderMajmun->setPosition(izmedjneTacke->child(monkeyCurrentLevelIndex).position());
    }
    view.show(holderMajmun->position());
}

void KameraMovement::tapCard(const std::string& name) {
    // std::size counts the literal's terminating zero, hence the minus one: "Level12" leaves "12".
    // Text that is not a number becomes 0 and is turned away by the range check.
    const int level = parseInt(name.substr(std::size("Level") - 1)).value_or(0);
    if (level < 1 || level > worldSet().stagesOnSet) return;
    if (StagesParser::StarsPoNivoima[levelSlot(world(), level - 1)] == LevelRecord::kLocked) return;
    playSound(PlaySounds::Play_Button_OpenLevel);
    const int destination = GetMapLevelIndex(level);
    if (!mapIsFree() || destination < 0) return;

    levelName = level;
    // A chest shares the path index of the level before it, so the index alone cannot tell a
    // figure at the card from one beside the chest. From the chest it still has to walk.
    if (destination == monkeyCurrentLevelIndex && !standsAtChest()) {
        stopWalk();
        chooseLevel(level);
    } else {
        startWalk(Errand::Level, destination);
    }
}

void KameraMovement::chooseLevel(int level) {
    StagesParser::bonusLevel = false;
    StagesParser::currStageIndex = level - 1;
    // Slots count from 0 and currentLevel from 1, which is why the slot is taken back as
    // currentLevel - 1 for OdrediMisiju.
    StagesParser::currentLevel = levelSlot(world(), level - 1) + 1;
    StagesParser::nivoZaUcitavanje = mapScene(world());
    // Clearing comes first, so that no icon or text of the level chosen before remains in a row
    // that this one does not fill.
    ocistiMisije();
    MissionManager::OdrediMisiju(StagesParser::currentLevel - 1, true);
    // NumberOfQuests is read only after OdrediMisiju has run for this level, and is cut to the
    // rows that the popup has.
    arrangeMissionRows(missionBoard(), std::min(MissionManager::NumberOfQuests, kMissionRows));
    openPopup(missionPopup, kMissionPopup);
}

void KameraMovement::cancelMission() {
    playSound(PlaySounds::Play_Button_GoBack);
    closePopup(missionPopup);
    ocistiMisije();
    prejasiTelevizor = false;
}

void KameraMovement::playMission() {
    playSound(PlaySounds::Play_Button_GoBack);
    if (StagesParser::odgledaoTutorial == 1 && StagesParser::currentLevel == 2)
        StagesParser::loadingTip = kSecondLevelTip;
    startRoutine(closeDoorAndPlay());
}

// Turns off the icons' renderers and empties the texts; the plates behind them are left to
// arrangeMissionRows.
void KameraMovement::ocistiMisije() {
    for (int row = 1; row <= kMissionRows; ++row) {
        for (const Object* icon : missionBoard().child(fmt::format("Mission Icons/Mission {}", row)).children()) {
            icon->get<Renderer>().setEnabled(false);
        }
        setText(missionBoard().child(fmt::format("Text/Mission {}", row)), "");
    }
}

Object& KameraMovement::missionBoard() const {
    return missionPopup.panel().child("AnimationHolder/Popup za Mission HOLDER/Popup za Mission");
}

}  // namespace menus
