#pragma once

#include "frontend/menus/ending/mail_sign_up.h"
#include "level/interface/picking.h"

namespace menus {

/// Congratulates the player on the last level.
class LastScene : public MailSignUp {
public:
    static void describe(Type<LastScene>& type) { MailSignUp::describe(type); }

private:
    void onStart() override;
    void onUpdate() override;
    void UkljuciPartikle() { partikli->setActive(true); }  ///< "Switch the particles on".
    void press();
    void release();
    void leave();
    void subscribe();

    Ref<Object> partikli;
    std::string clickedItem;
    PressFeedback feedback;
};

}  // namespace menus
