/*
 * Holds two behaviours that share no state: one schedules a single scene load when it starts, the
 * other reacts to each press by changing or hiding a text.
 */
#include "level/loading/loading_scenes.h"

#include "level/build_index.h"
#include "level/texts/text_effects.h"

namespace level {
namespace {

constexpr float kPause = 3;  ///< Seconds.

constexpr const char* kJokes[] = {
    "Stop Clicking!!\nIm Loading!!!",
    "Leave me Alone!!!\nIm Loading!!! ",
    "I wont load any faster\nno matter how much you click!",
    "I don't think this is\nour island anymore!",
    "Nothing to see here,\nonly bananas loading!",
};
constexpr int kDraws = 16;  ///< Two for each joke; the rest end the joking.

}  // namespace

void LoadingScreen::onStart() {
    callLater(kPause, [] { scenes().load(kMainMenuScene); });
}

void LoadingManager::onUpdate() {
    if (!input().pressed()) return;
    const Object& text = find("text");
    text.get<ClipPlayer>().stop();

    // Halving gives each joke two draws: 0 and 1 make the first, 8 and 9 the fifth. From 10 on the
    // label is switched off.
    const int joke = randomInt(0, kDraws) / 2;
    if (joke >= std::ssize(kJokes)) return text.get<TextLabel>().setEnabled(false);
    setText(text, kJokes[joke]);
    text.get<ClipPlayer>().play();
}

}  // namespace level
