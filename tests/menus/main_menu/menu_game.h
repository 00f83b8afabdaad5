#pragma once

#include <gmock/gmock.h>

#include "frontend/menus/common.h"
#include "level/progress/progress_store.h"
#include "level/sound/sound_bank.h"
#include "support/whole_game.h"

namespace menus {

/// The whole game, to be opened on one of its menus.
class MenuGame : public WholeGame {
public:
    /// Boots to that scene and lets its panels slide in.
    void open(std::string_view scene = "MainScene") {
        run(fmt::format("boot \"{0}\"\nuntil-scene \"{0}\"\nwait 1.2", scene));
    }

    /// Taps a button, and waits until what it opens or closes has come to rest.
    void tap(std::string_view button) { run(fmt::format("tap \"{}\"\nwait 1.2", button)); }
    void pressBack() { run("key Escape\nwait 1.2"); }

    /// Presses on one object and releases on another.
    static void slide(std::string_view from, std::string_view to) {
        driver::drag(driver::findTapPoint(from).value(), driver::findTapPoint(to).value(), 0.1f);
        driver::runFrames(1);
    }

    static bool tappable(std::string_view object) { return driver::findTapPoint(object).has_value(); }
    static bool shows(std::string_view object) { return find(object).get<Renderer>().enabled(); }
    static bool sounds(std::string_view source) { return find(source).get<AudioSource>().isPlaying(); }
    static std::string text(std::string_view label) { return replaceAll(find(label).get<TextLabel>().text, "\n", " "); }
};

}  // namespace menus
