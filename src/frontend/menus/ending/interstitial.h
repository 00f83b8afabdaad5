#pragma once

#include "frontend/menus/ending/mail_sign_up.h"

namespace menus {

/// "Advert scene": offers the mailing list between two levels. The back key goes on.
class ScenaReklama : public MailSignUp {
private:
    void onStart() override;
    void onUpdate() override;
    void press();
    void goOn();

    std::string releasedItem;
};

}  // namespace menus
