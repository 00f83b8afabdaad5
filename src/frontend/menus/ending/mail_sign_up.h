#pragma once

#include "frontend/menus/common.h"

namespace menus {

/// A screen with a "Button_Subscribe" and the prefab menu/mail_form, where the player can join the mailing list.
class MailSignUp : public Behaviour {
public:
    static constexpr size_t kLongestAddress = 254;  ///< Characters.
    static constexpr size_t kLongestReply = 200;    ///< Characters shown.

    static void describe(Type<MailSignUp>& type) { type.field("invalidMail", &MailSignUp::invalidMail); }

    /// UTF-16, little-endian, with no byte-order mark: the form of the mail file and of the upload.
    static std::string GetBytes(std::string_view text);

    /// Saves the address and uploads it; the label "MAIL" then tells how that went.
    Routine postToServer();

protected:
    void openKeyboard();

    /// Once a frame. Opens the keyboard on a tap on the field, and refuses or posts an address once it is typed.
    void updateSignUp();

    Ref<Object> invalidMail;  ///< The notice for a refused address.

private:
    void onDisable() override;

    bool keyboard = false;  ///< It is open.
    std::string mail;
};

}  // namespace menus
