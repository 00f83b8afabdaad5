#pragma once

#include "level/texts/interface_texts.h"
#include "level/texts/languages.h"

namespace level {

/// The chosen language, and the interface's texts in it: `LanguageManager::Collect` and so on.
class LanguageManager : public Behaviour, public InterfaceTexts {
public:
    static inline std::string chosenLanguage{kEnglish};  ///< One of `kLanguageCodes`.
    static inline bool hasWhiteSpaces = true;

    /// Reads the texts of `chosenLanguage`.
    static void RefreshTexts();

    // Older ways of fitting a text; screens use `setText`.

    /// Breaks a text into rows of fewer than `rowLimit` characters.
    static std::string SplitTextIntoRows(std::string_view text, int rowLimit);
    static std::string SplitInHalf(std::string text) { return text; }
    static void AdjustFontSize(TextLabel& toAdjust, bool rowSplit);

    /// Fits a text slowly enough to watch.
    static Routine helpfunk(Ref<TextLabel> toAdjust);

private:
    void onCreate() override;
};

}  // namespace level
