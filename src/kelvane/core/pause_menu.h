#pragma once

#include <vector>

#include "kelvane/core/common.h"

namespace kelvane {

/// The panel that the game manager shows while the game is paused. It opens with its first entry marked; tapping an
/// entry resumes play or leaves for the fast hero's title menu.
class PauseMenu : public Behaviour {
public:
    static void describe(Type<PauseMenu>& type);

    /// Marks the entry at `index` yellow and the others white.
    void UpdateColors();

    static constexpr Color kMarked{1, 0.92156863f, 0.015686275f, 1};
    static constexpr std::string_view kMenuScene = "MainMenu";

    std::vector<Ref<Renderer>> menuItems;  ///< Texts or pictures.
    int index = 0;
    Ref<Camera> camera;  ///< That sees the panel, for its taps.

private:
    void onEnable() override;
    void onUpdate() override;

    std::string pressed_;
};

}  // namespace kelvane
