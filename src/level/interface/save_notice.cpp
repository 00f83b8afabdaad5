/*
 * Runs on two frame counters: one measures an unbroken failure to save, the other runs the
 * banner's showing down to nothing.
 */
#include "level/interface/save_notice.h"

#include "level/texts/language_manager.h"
#include "level/texts/text_effects.h"

namespace level {

void SaveNotice::onCreate() {
    persistAs(object(), "SaveNotice");
}

void SaveNotice::onUpdate() {
    if (prefs().failing()) {
        // Testing for equality shows the notice once in each unbroken failure, at its 60th frame.
        if (++failingFrames == kMomentFrames) {
            told = true;
            show(LanguageManager::SavesFailing);
        }
    } else {
        failingFrames = 0;
        if (std::exchange(told, false)) show(LanguageManager::SavesWorking);
    }

    if (framesLeft == 0) return;
    --framesLeft;
    const int framesShown = kShownFrames - framesLeft;
    // The nearer end of the showing sets the alpha: 3 frames after the start, or 3 before the end,
    // it is 3 / 15 = 0.2.
    banner->alpha = std::min(1.0f, static_cast<float>(std::min(framesShown, framesLeft)) / kFadeFrames);
    if (framesLeft == 0) camera->setEnabled(false);
}

void SaveNotice::show(std::string words) {
    camera->setEnabled(true);
    banner->alpha = 0;
    setText(*text, std::move(words), Fit::Shrink);
    framesLeft = kShownFrames;
}

}  // namespace level
