#pragma once

#include <array>
#include <string>

#include "kelvane/core/records.h"

namespace kelvane {

/// An achievement's name and reason in the banner's two languages.
struct Achievement {
    std::string achievmentEn;
    std::string achievmentPt;
    std::string reasonEn;
    std::string reasonPt;
};

/// The three achievements; an id is an index into the table.
struct Achievements {
    static constexpr int startedTheGameId = 0;
    static constexpr int collected100Rings = 1;
    static constexpr int getCheckpoint = 2;

    static const std::array<Achievement, 3>& achievements();
};

/// The banner that slides up from the bottom of the screen to tell of an achievement, and away again after a while.
class AchievementUI : public Behaviour {
public:
    static void describe(Type<AchievementUI>& type);

    /// Fills the banner in the language, slides it in and hides it after `autoHideTime` seconds of game time.
    void Show(const Achievement& unlocked, LanguageType language);
    /// Slides it out at once.
    void Hide() { target = hide; }

    float autoHideTime = 5;  ///< Seconds.
    Ref<Anchor> achievement;
    Ref<TextLabel> achievementUnlocked;
    Ref<TextLabel> achievementReason;
    Ref<TextLabel> achievementName;
    Vec2 show{0, 64};   ///< The banner's offset from its anchor point while shown.
    Vec2 hide{0, -64};  ///< While hidden.
    Vec2 target{0};

private:
    void onCreate() override;
    void onUpdate() override;
    Routine hideLater();
};

}  // namespace kelvane
