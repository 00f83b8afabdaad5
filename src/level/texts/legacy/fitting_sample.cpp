/*
 * Fits the label on its own object once, at start, in the way that the scene's `way` field
 * selects. The five ways lead into three places: the refresh of the text effects, the row splitter
 * and the language manager's own methods.
 */
#include "level/texts/legacy/fitting_sample.h"

#include "level/texts/language_manager.h"
#include "level/texts/text_effects.h"
#include "level/texts/text_extensions.h"

namespace level {

void FittingSample::describe(Type<FittingSample>& type) {
    // The names follow the order of `Way`'s enumerators, so the two lists must change together.
    type.field("way", &FittingSample::way, {"Fill", "RowsByWidth", "RowsByCount", "Passes", "SlowPasses"});
    type.field("rowLimit", &FittingSample::rowLimit);
}

void FittingSample::onStart() {
    TextLabel& label = get<TextLabel>();
    switch (way) {
        case Way::Fill:
            return refreshText(label, Fit::Fill);
        case Way::RowsByWidth:
            return TextMeshExtensions::AdjustFontSplitRows(label, true);
        case Way::RowsByCount:
            // The splitter returns a new string and leaves the label alone, so the result has to
            // be written back here.
            return setText(label, LanguageManager::SplitTextIntoRows(label.text, rowLimit));
        case Way::Passes:
            return LanguageManager::AdjustFontSize(label, true);
        case Way::SlowPasses:
            return startRoutine(LanguageManager::helpfunk(label));
    }
}

}  // namespace level
