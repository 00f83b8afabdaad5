#pragma once

#include "frontend/menus/legacy/sprite_menu.h"

namespace menus {

/// A main menu with holders of buttons in its corners and a strip of flags. Whatever is under a release acts. A flag is
/// only remembered: it does not change the language.
class MainMenuManageFull : public SpriteMenu {
public:
    static inline bool LanguagesAktivan = false;  ///< The strip of flags is open.

    bool LeaderBoardAktivan = false;
    int BrojZastave = 0;  ///< "Flag number": the one stored when the menu opened, or 0.

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void act(const Object& button);
    void showFlag(int number) const;
    void chooseFlag(int number);
    void setStripOpen(bool open);
    Routine PrikaziZastave();     ///< "Show the flags", once the strip is out.
    Routine otvoriSledeciNivo();  ///< "Open the next level".

    Ref<ClipPlayer> Languages;    ///< Slides the strip.
    Ref<Object> Zastave;          ///< The flags on it.
    Ref<Sprite> TrenutnaZastava;  ///< The current flag.
    Ref<Object> TextJezik;        ///< Its language's letters.
};

}  // namespace menus
