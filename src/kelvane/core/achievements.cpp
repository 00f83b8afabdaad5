/*
 * Eases a banner's anchor offset toward a target: showing or hiding it only changes that target,
 * and the per-frame update does the moving. Showing also fills the texts and starts a routine that
 * later sets the hidden target again.
 */
#include "kelvane/core/achievements.h"

#include <algorithm>

namespace kelvane {

const std::array<Achievement, 3>& Achievements::achievements() {
    // The rows must keep the order of the ids: getCheckpoint, 2, picks the last one.
    static const std::array<Achievement, 3> table{{
        {"Welcome to Kelvane!", "Bem vindo a Kelvane!", "Started the game", "Iniciou o jogo"},
        {"Ah! One extra life!", "Ah! Uma vida extra!", "Collected 100 Rings", "Coletou 100 Rings"},
        {"Die Without Fear!", "Die Without Fear!", "Get the first Checkpoint", "Get the first Checkpoint"},
    }};
    return table;
}

void AchievementUI::describe(Type<AchievementUI>& type) {
    type.field("autoHideTime", &AchievementUI::autoHideTime);
    type.field("achievement", &AchievementUI::achievement);
    type.field("achievementUnlocked", &AchievementUI::achievementUnlocked);
    type.field("achievementReason", &AchievementUI::achievementReason);
    type.field("achievementName", &AchievementUI::achievementName);
    type.field("show", &AchievementUI::show);
    type.field("hide", &AchievementUI::hide);
    type.operation("Hide", &AchievementUI::Hide);
}

void AchievementUI::onCreate() {
    // Starting at the hidden offset keeps the banner from sliding on the first frames.
    target = hide;
    if (achievement) achievement->offset = target;
}

void AchievementUI::onUpdate() {
    if (!achievement) return;
    // Closes a share of the remaining gap: a frame of 0.02 s gives a fifth, so from -64 to 64 the
    // first step is 25.6. The clamp keeps a frame longer than 0.1 s from overshooting.
    achievement->offset += (target - achievement->offset) * std::clamp(deltaTime() * 10, 0.0f, 1.0f);
}

void AchievementUI::Show(const Achievement& unlocked, LanguageType language) {
    const bool english = language == LanguageType::English;
    if (achievementUnlocked) achievementUnlocked->text = english ? "achievement unlocked" : "conquista desbloqueada";
    if (achievementReason) achievementReason->text = english ? unlocked.reasonEn : unlocked.reasonPt;
    if (achievementName) achievementName->text = english ? unlocked.achievmentEn : unlocked.achievmentPt;
    target = show;
    startRoutine(hideLater());
}

Routine AchievementUI::hideLater() {
    co_await seconds(autoHideTime);
    target = hide;
}

}  // namespace kelvane
